/*
 * Turns the steps whose frame matches into left-button SDL events for the given window and pushes
 * them in list order, so a press, move and release of one frame keep their sequence.
 */
#include "platform/desktop/scripted_mouse.hpp"

#include <SDL.h>

#include "platform/desktop/window.hpp"

namespace engine {

void pushMouseSteps(const std::vector<MouseStep>& steps, int frame, const Window& window) {
  for (const MouseStep& step : steps) {
    if (step.frame != frame) continue;
    // Zeroing leaves `which` at 0, so PointerTranslator does not take these for touch copies.
    SDL_Event e{};
    if (step.action == MouseStep::Action::Move) {
      e.type = SDL_MOUSEMOTION;
      e.motion.windowID = SDL_GetWindowID(window.handle());
      e.motion.x = step.x;
      e.motion.y = step.y;
    } else {
      const bool down = step.action == MouseStep::Action::Down;
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(window.handle());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = step.x;
      e.button.y = step.y;
    }
    SDL_PushEvent(&e);
  }
}

}  // namespace engine
