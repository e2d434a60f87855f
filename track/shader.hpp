#pragma once
// The blob shadow under the runner: on the ground, or on the train roofs' height while
// the runner is high up.

#include "platform/core/behaviour.hpp"

namespace engine {
class Transform;
}

class shader : public engine::Behaviour {
 public:
  static constexpr float kHighFrom = 4;  // runner height above which the shadow rides high
  static constexpr float kHighY = 3.0f, kGroundY = -0.15f;

  engine::Transform* playertaget = nullptr;  // scene

  shader() = default;
  shader(const shader&) = default;

 protected:
  void update() override;
};
