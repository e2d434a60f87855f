#include "platform/desktop/keyboard_mapper.hpp"

#include <algorithm>

#include "platform/input/input.hpp"
#include "platform/input/pointer_script.hpp"

namespace engine {
namespace {

// The way an arrow key points, on screen (y up) and as a swipe.
Vec2 arrowDirection(MappedKey key) {
  switch (key) {
    case MappedKey::Left: return {-1, 0};
    case MappedKey::Right: return {1, 0};
    case MappedKey::Up: return {0, 1};
    case MappedKey::Down: return {0, -1};
    default: return {0, 0};
  }
}

}  // namespace

void KeyboardMapper::keyDown(MappedKey key, double seconds, World& world, Input& input) {
  navigation_.refresh(world);
  if (key == MappedKey::Escape) {
    navigation_.pressBack();
  } else if (navigation_.screenShown()) {
    onScreen(key);
  } else {
    inRun(key, seconds, input);
  }
}

void KeyboardMapper::onScreen(MappedKey key) {
  switch (key) {
    case MappedKey::Space:
    case MappedKey::Enter: navigation_.pressMain(); break;
    case MappedKey::Left:
    case MappedKey::Right:
    case MappedKey::Up:
    case MappedKey::Down: navigation_.moveFocus(arrowDirection(key)); break;
    default: break;  // a double tap could land on whatever button sits at the centre
  }
}

void KeyboardMapper::inRun(MappedKey key, double seconds, Input& input) {
  switch (key) {
    case MappedKey::Left:
    case MappedKey::Right:
    case MappedKey::Up:
    case MappedKey::Down: {
      const Vec2 way = arrowDirection(key);
      swipe(input, way.x, way.y);
      break;
    }
    case MappedKey::Space: swipe(input, 0, 1); break;
    case MappedKey::Enter: navigation_.pressAction(); break;
    case MappedKey::Shift:
      if (seconds - lastShift_ <= mapping_.doublePressSeconds) {
        const Vec2 centre{input.screenWidth() * 0.5f, input.screenHeight() * 0.45f};
        const int afterFirst = queueTap(input, centre, busyFrames_);
        busyFrames_ = queueTap(input, centre, afterFirst);
        input.push({PointerEvent::Kind::Leave, {}, 0}, busyFrames_);
        lastShift_ = -1e9;  // a third press starts a new pair
      } else {
        lastShift_ = seconds;
      }
      break;
    default: break;
  }
}

void KeyboardMapper::frameDone() { busyFrames_ = std::max(busyFrames_ - 1, 0); }

void KeyboardMapper::swipe(Input& input, float dx, float dy) {
  const Vec2 screen{static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
  // Centred a little below the middle: vertical swipes then stay well below the top eighth.
  const Vec2 middle{screen.x * 0.5f, screen.y * 0.45f};
  const Vec2 travel{dx * screen.x * mapping_.swipeLength, dy * screen.y * mapping_.swipeLength};
  const Vec2 from = middle - travel * 0.5f;
  busyFrames_ = queueSwipe(input, from, from + travel, mapping_.swipeFrames, busyFrames_);
  // Nothing should stay hovered where the pretend finger lifted.
  input.push({PointerEvent::Kind::Leave, {}, 0}, busyFrames_);
}

}  // namespace engine
