#pragma once
// A short-lived effect: its object destroys itself 0.5 s of game time after it starts.

#include "platform/core/behaviour.hpp"

class Effectswendie : public engine::Behaviour {
 public:
  static constexpr float kLifeSeconds = 0.5f;

  Effectswendie() = default;
  Effectswendie(const Effectswendie&) = default;

 protected:
  void start() override;
};
