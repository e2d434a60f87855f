#pragma once
// Game controllers (SDL2's standard layout) as keys of the keyboard mapper, so that a
// pad plays a run and works the screens exactly as the keyboard does:
//
//   pad                      key       in a run             on a screen
//   left stick, d-pad        arrows    swipes               moves the focus
//   south (A)                Space     jump                 focused, else main button
//   north (Y)                Enter     the run's action     focused, else main button
//   east (B)                 Down/Esc  roll                 back button
//   Start                    Esc       pause                back button
//   west (X) twice quickly   Shift     hoverboard           nothing
//
// The stick gives one direction each time it leaves the centre. Pads may be plugged in
// and out while the game runs.

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>
#include <optional>

#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/ui/key_navigation.hpp"

namespace engine {

class World;

struct GamepadMapping {
  float stickPress = 0.6f;    // fraction of full travel at which the stick gives a direction
  float stickRelease = 0.3f;  // the stick counts as centred again within this
};

class GamepadMapper {
 public:
  explicit GamepadMapper(GamepadMapping mapping = {}) : mapping_(mapping) {}
  ~GamepadMapper();  // closes the pads it opened
  GamepadMapper(const GamepadMapper&) = delete;
  GamepadMapper& operator=(const GamepadMapper&) = delete;

  // The key a controller button or axis event stands for, if any. world, as it is now,
  // tells whether a screen takes the keys (the east button rolls or goes back).
  std::optional<MappedKey> map(const SDL_Event& e, const World& world);
  // Opens a pad when it is plugged in (or found at start) and closes it when it goes;
  // true when e was such an event. Needs SDL's game controller system.
  bool plug(const SDL_Event& e);
  std::size_t padsOpen() const { return pads_.size(); }

 private:
  struct Stick {
    float x = 0, y = 0;  // -1..1, y down as SDL gives it
    bool away = false;   // gave its direction and has not come back to the centre
  };
  std::optional<MappedKey> button(Uint8 button, const World& world);
  std::optional<MappedKey> axis(const SDL_ControllerAxisEvent& e);

  GamepadMapping mapping_;
  KeyNavigation navigation_;
  std::map<SDL_JoystickID, Stick> sticks_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace engine
