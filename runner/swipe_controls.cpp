/*
 * Follows the pointer, recognises a swipe and starts the matching move on the runner. update
 * stores the start point on a press and the current point afterwards, and swipeDirection compares
 * the two. A recognised direction waits in sSwipeDirection until dispatch takes it in the same
 * update; taking it clears it, so one swipe gives one command. Recognition also resets
 * iTouchStateFlag, so the rest of a long drag does nothing until a new press.
 */
#include "runner/swipe_controls.hpp"

#include <cmath>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "runner/playermuving.hpp"

void SwipeControls::awake() {
  fInitialX = fInitialY = fFinalX = fFinalY = 0;
  inputX = inputY = slope = fDistance = 0;
  iTouchStateFlag = 0;
  sSwipeDirection = SwipeDirection::Null;
}

void SwipeControls::update() {
  Playermuving* runner = Playermuving::player;
  // Input is ignored until the runner has passed z = 1.
  if (!Playermuving::isplay || !runner || runner->transform().position().z <= 1) return;
  const engine::Input& in = world().input();
  const engine::Vec2 at = in.pointerPosition();
  const int h = in.screenHeight();
  // The top eighth of the screen belongs to the HUD buttons.
  if (at.y > 0 && at.y < static_cast<float>(h - h / 8)) {
    if (iTouchStateFlag == 0 && in.pointerPressedThisFrame()) {
      fInitialX = at.x;
      fInitialY = at.y;
      iTouchStateFlag = 1;
      sSwipeDirection = SwipeDirection::Null;
    }
    if (iTouchStateFlag == 1) {
      fFinalX = at.x;
      fFinalY = at.y;
      const SwipeDirection found = swipeDirection();
      if (found != SwipeDirection::Null) {
        sSwipeDirection = found;
        iTouchStateFlag = 0;
      } else if (in.pointerReleasedThisFrame()) {
        iTouchStateFlag = 0;
      }
    }
  }
  dispatch();
}

void SwipeControls::dispatch() {
  const SwipeDirection d = getSwipeDirection();
  Playermuving* runner = Playermuving::player;
  if (d == SwipeDirection::Null || !runner) return;
  switch (d) {
    case SwipeDirection::Duck: runner->startRoutine(runner->Muvingdow()); break;
    case SwipeDirection::Jump: runner->Jump(); break;
    case SwipeDirection::Right: runner->startRoutine(runner->Muvingleft()); break;
    case SwipeDirection::Left: runner->startRoutine(runner->Muvingright()); break;
    case SwipeDirection::Null: break;
  }
}

SwipeControls::SwipeDirection SwipeControls::getSwipeDirection() {
  const SwipeDirection d = sSwipeDirection;
  sSwipeDirection = SwipeDirection::Null;
  return d;
}

SwipeControls::SwipeDirection SwipeControls::swipeDirection() {
  inputX = fFinalX - fInitialX;
  inputY = fFinalY - fInitialY;
  slope = inputY / inputX;
  fDistance = std::sqrt(inputX * inputX + inputY * inputY);
  return classify(inputX, inputY, static_cast<float>(world().input().screenWidth()) / fSensitivity);
}

SwipeControls::SwipeDirection SwipeControls::classify(float dx, float dy, float minDistance) {
  // Also catches a swipe of no length before the division below could become 0 / 0.
  if (std::sqrt(dx * dx + dy * dy) <= minDistance) return SwipeDirection::Null;
  const float slope = dy / dx;  // infinite for a vertical swipe
  // With a width of 1080 the limit is 72 pixels: (60, 50) is about 78 long with slope 0.83, hence
  // Right, and (50, 60) with slope 1.2 is Jump. An exact diagonal fits no case and gives Null, so
  // update keeps tracking until the finger leans one way.
  if ((dx >= 0 && dy > 0 && slope > 1) || (dx <= 0 && dy > 0 && slope < -1)) return SwipeDirection::Jump;
  if (dx > 0 && ((dy >= 0 && 0 <= slope && slope < 1) || (dy <= 0 && -1 < slope && slope <= 0)))
    return SwipeDirection::Right;
  if (dx < 0 && ((dy >= 0 && -1 < slope && slope <= 0) || (dy <= 0 && 0 <= slope && slope < 1)))
    return SwipeDirection::Left;
  if ((dx >= 0 && dy < 0 && slope < -1) || (dx <= 0 && dy < 0 && slope > 1)) return SwipeDirection::Duck;
  return SwipeDirection::Null;
}
