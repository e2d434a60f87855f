/*
 * Turns mouse, first-finger and window-leave events into pointer events, and key symbols into
 * mapped keys. One translate overload does the work and the other wraps the Input in a sink for
 * it. The finger id is kept from finger down to finger up, so one translator has to see a touch's
 * events in order.
 */
#include "platform/desktop/sdl_events.hpp"

#include <algorithm>

#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/desktop/window.hpp"
#include "platform/input/input.hpp"

namespace engine {
namespace {

// Window coordinates (whole units, y down) to drawable pixels (y up), at unit centres.
Vec2 toPixels(const Window& window, float x, float y) {
  // max keeps a window of width 0 from dividing by zero. With 800 units over 1600 pixels sx is 2,
  // and x = 10 lands on 21.
  const float sx = static_cast<float>(window.drawableWidth()) / static_cast<float>(std::max(window.width(), 1));
  const float sy = static_cast<float>(window.drawableHeight()) / static_cast<float>(std::max(window.height(), 1));
  // In a window 600 high at scale 1, y = 0 gives 599.5 and y = 599 gives 0.5.
  return {(x + 0.5f) * sx, (static_cast<float>(window.height()) - y - 0.5f) * sy};
}

// SDL gives finger positions as fractions of the window from its top left, so only the drawable
// size matters: y = 0.25 of 1000 pixels becomes 750.
Vec2 fingerPixels(const Window& window, float x, float y) {
  return {x * static_cast<float>(window.drawableWidth()), (1 - y) * static_cast<float>(window.drawableHeight())};
}

// -1 makes translate ignore the event, as for the side buttons.
int buttonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

bool PointerTranslator::translate(const SDL_Event& e, const Window& window, Input& input) {
  return translate(e, window, [&input](const PointerEvent& p) { input.push(p); });
}

bool PointerTranslator::translate(const SDL_Event& e, const Window& window, const PointerSink& sink) {
  using Kind = PointerEvent::Kind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events too; their mouse copies would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      const int button = buttonIndex(e.button.button);
      if (button < 0) return false;
      const Vec2 at = toPixels(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      sink({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, at, button});
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      sink({Kind::Move, toPixels(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
      return true;
    case SDL_FINGERDOWN:
      if (finger_) return false;  // only the first finger is the pointer
      finger_ = e.tfinger.fingerId;
      sink({Kind::Press, fingerPixels(window, e.tfinger.x, e.tfinger.y), 0});
      return true;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so this also drops motion when no finger is the pointer.
      if (finger_ != e.tfinger.fingerId) return false;
      sink({Kind::Move, fingerPixels(window, e.tfinger.x, e.tfinger.y), 0});
      return true;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) return false;
      // From here the next finger to go down is the pointer; fingers already resting stay ignored
      // until they are lifted.
      finger_.reset();
      sink({Kind::Release, fingerPixels(window, e.tfinger.x, e.tfinger.y), 0});
      sink({Kind::Leave, {}, 0});  // a lifted finger hovers over nothing
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_LEAVE) return false;
      sink({Kind::Leave, {}, 0});
      return true;
    default:
      return false;
  }
}

std::optional<MappedKey> mappedKey(const SDL_KeyboardEvent& e) {
  switch (e.keysym.sym) {
    case SDLK_LEFT: case SDLK_a: return MappedKey::Left;
    case SDLK_RIGHT: case SDLK_d: return MappedKey::Right;
    case SDLK_UP: case SDLK_w: return MappedKey::Up;
    case SDLK_DOWN: case SDLK_s: return MappedKey::Down;
    case SDLK_SPACE: return MappedKey::Space;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return MappedKey::Shift;
    case SDLK_ESCAPE: return MappedKey::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return MappedKey::Enter;
    default: return std::nullopt;
  }
}

}  // namespace engine
