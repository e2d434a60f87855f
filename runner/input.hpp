#pragma once
// The hoverboard's double tap: two presses within 0.2 s of game time during a run
// take a board from the stock.

#include "platform/core/behaviour.hpp"

class input : public engine::Behaviour {
 public:
  input() = default;
  input(const input&) = default;

  // One frame of the double-tap detector.
  void getinputitemvan();

 protected:
  void update() override;

 private:
  engine::Routine startBoardNextFrame();
  engine::Routine rearm();

  float delaytimerforitemvan = 0;  // private clock, game seconds
  int alow = 0;                    // first press seen
  int alow1 = 0;                   // first release seen
  float lasttimer = 0;             // clock at the first press
  float secontme = 0;              // clock at the second press
};
