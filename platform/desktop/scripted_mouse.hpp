#pragma once
// Scripted mouse steps for screenshot mode: pushed onto SDL's event queue as the real
// mouse's events, so that they take the window's path into the game (and into a
// replay being recorded) as a player's clicks and drags do.

#include <vector>

namespace engine {

class Window;

struct MouseStep {
  enum class Action { Down, Move, Up };
  int frame;  // pushed just before this frame (1 = the first)
  Action action;
  int x, y;   // window coordinates, y from the top
};

// Pushes the steps due before frame, in their order, as left-button mouse events.
void pushMouseSteps(const std::vector<MouseStep>& steps, int frame, const Window& window);

}  // namespace engine
