#pragma once
// Turns one swipe per touch into a runner command: lane change, jump or roll.
// A swipe counts once the finger has travelled more than screen width / 15 pixels.

#include "platform/core/behaviour.hpp"

class SwipeControls : public engine::Behaviour {
 public:
  enum class SwipeDirection : int { Null = 0, Duck = 1, Jump = 2, Right = 3, Left = 4 };

  SwipeDirection sSwipeDirection = SwipeDirection::Null;

  SwipeControls() = default;
  SwipeControls(const SwipeControls&) = default;

  // Classifies the stored start and current positions.
  SwipeDirection swipeDirection();
  // The direction of a swipe of (dx, dy) pixels that must be longer than minDistance.
  static SwipeDirection classify(float dx, float dy, float minDistance);
  // The undispatched direction, cleared by the call.
  SwipeDirection getSwipeDirection();

 protected:
  void awake() override;
  void update() override;

 private:
  void dispatch();

  float fSensitivity = 15;
  float fInitialX = 0, fInitialY = 0;
  float fFinalX = 0, fFinalY = 0;
  float inputX = 0, inputY = 0;
  float slope = 0;
  float fDistance = 0;
  int iTouchStateFlag = 0;
};
