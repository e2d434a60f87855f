#pragma once
// Small behaviours of item and prop templates: the slow spin of items and the spray
// effect of a paint can.

#include "platform/core/behaviour.hpp"

namespace engine {
class GameObject;
}

// Turns its object about its own vertical axis, 50 degrees per second of game time.
class quaydoituong : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = 50;

  quaydoituong() = default;
  quaydoituong(const quaydoituong&) = default;

 protected:
  void update() override;
};

// Shows the spray while an object named "pain" is inside its trigger.
class paintcans : public engine::Behaviour {
 public:
  engine::GameObject* PHUN = nullptr;  // the spray effect (scene)

  paintcans() = default;
  paintcans(const paintcans&) = default;

 protected:
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};
