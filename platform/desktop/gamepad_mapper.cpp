/*
 * Translates controller events into keys through map, while plug keeps the set of open pads. Both
 * sticks_ and pads_ are keyed by SDL's joystick instance id, so several pads keep separate stick
 * states. Button presses map directly, but stick motion depends on what the same stick did before.
 */
#include "platform/desktop/gamepad_mapper.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace engine {

GamepadMapper::~GamepadMapper() {
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

std::optional<MappedKey> GamepadMapper::map(const SDL_Event& e, const World& world) {
  switch (e.type) {
    case SDL_CONTROLLERBUTTONDOWN: return button(e.cbutton.button, world);
    case SDL_CONTROLLERAXISMOTION: return axis(e.caxis);
    default: return std::nullopt;
  }
}

std::optional<MappedKey> GamepadMapper::button(Uint8 button, const World& world) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return MappedKey::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return MappedKey::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return MappedKey::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return MappedKey::Down;
    case SDL_CONTROLLER_BUTTON_A: return MappedKey::Space;
    case SDL_CONTROLLER_BUTTON_Y: return MappedKey::Enter;
    case SDL_CONTROLLER_BUTTON_B:
      // Refreshed at each press, since the answer depends on the world now: Escape with a screen
      // shown, Down without one.
      navigation_.refresh(world);
      return navigation_.screenShown() ? MappedKey::Escape : MappedKey::Down;
    case SDL_CONTROLLER_BUTTON_START: return MappedKey::Escape;
    case SDL_CONTROLLER_BUTTON_X: return MappedKey::Shift;
    default: return std::nullopt;
  }
}

std::optional<MappedKey> GamepadMapper::axis(const SDL_ControllerAxisEvent& e) {
  if (e.axis != SDL_CONTROLLER_AXIS_LEFTX && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
  // An event carries one axis only, so the other is remembered here; a pad's first event creates a
  // centred stick.
  Stick& stick = sticks_[e.which];
  (e.axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y) = static_cast<float>(e.value) / 32767.0f;
  const float ax = std::abs(stick.x), ay = std::abs(stick.y);
  // Two thresholds keep a trembling stick from repeating. With 0.6 and 0.3, moving to 0.7 gives a
  // key, and going to 0.5 and back to 0.7 gives none; both axes must drop below 0.3 first.
  if (stick.away) {
    if (ax < mapping_.stickRelease && ay < mapping_.stickRelease) stick.away = false;
    return std::nullopt;
  }
  if (std::max(ax, ay) < mapping_.stickPress) return std::nullopt;
  stick.away = true;
  // The longer axis decides, and a tie counts as vertical.
  if (ax > ay) return stick.x < 0 ? MappedKey::Left : MappedKey::Right;
  return stick.y < 0 ? MappedKey::Up : MappedKey::Down;
}

bool GamepadMapper::plug(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // SDL puts a device index in which for an added pad but an instance id for a removed one, so
    // the id used as key has to be read from the opened pad.
    SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
    if (!pad) {
      log().warning(fmt::format("game controller {} could not be opened: {}", e.cdevice.which, SDL_GetError()));
      return true;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(id)) {
      SDL_GameControllerClose(pad);  // found at start and announced again: one handle is enough
      return true;
    }
    pads_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    log().info(fmt::format("game controller connected: {}", name ? name : "unnamed"));
    return true;
  }
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    sticks_.erase(e.cdevice.which);
    if (const auto found = pads_.find(e.cdevice.which); found != pads_.end()) {
      SDL_GameControllerClose(found->second);
      pads_.erase(found);
      log().info("game controller disconnected");
    }
    return true;
  }
  return false;
}

}  // namespace engine
