#pragma once
// The power pole's lamp: the child "cd" is switched every 0.5 s of game time, hidden
// first if it starts shown.

#include "platform/core/behaviour.hpp"

namespace engine {
class GameObject;
}

class Cotdien : public engine::Behaviour {
 public:
  static constexpr float kToggleSeconds = 0.5f;

  engine::GameObject* Child = nullptr;  // the lamp, the child "cd"
  float time = 0;                       // seconds since the last toggle
  bool onoff = false;

  Cotdien() = default;
  Cotdien(const Cotdien&) = default;

  // One toggle: shown when onoff was set, hidden when it was clear.
  void OnOFF();

 protected:
  void start() override;
  void update() override;
};
