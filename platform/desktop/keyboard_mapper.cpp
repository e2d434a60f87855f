#include "platform/desktop/keyboard_mapper.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_script.hpp"
#include "platform/ui/button.hpp"

namespace engine {

void KeyboardMapper::keyDown(MappedKey key, double seconds, World& world, Input& input) {
  switch (key) {
    case MappedKey::Left: swipe(input, -1, 0); break;
    case MappedKey::Right: swipe(input, 1, 0); break;
    case MappedKey::Up: swipe(input, 0, 1); break;
    case MappedKey::Down: swipe(input, 0, -1); break;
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
    case MappedKey::Pause: clickButton(world, mapping_.pauseButton); break;
    case MappedKey::Start: clickButton(world, mapping_.startButton); break;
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

bool KeyboardMapper::clickButton(World& world, const std::string& name) {
  GameObject* object = world.find(name);
  Button* button = object ? object->getComponent<Button>() : nullptr;
  return button && click(*button);
}

}  // namespace engine
