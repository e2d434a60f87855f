#pragma once
// The oncoming train: while the runner is near its holder (50 before to 80 past) and
// runs faster than 10, the body "tauchetdi" runs toward it at 10 units a second, 45
// units at most, then jumps back to the holder and runs again. A jump that would put
// the body in front of the runner within reaction distance waits out there (behind the
// runner by then) until the runner has passed the holder.

#include "platform/core/behaviour.hpp"

namespace engine {
class GameObject;
}

class Shipmuving : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 10;     // units per second, toward the runner
  static constexpr float kRunOut = 45;    // the farthest the body leaves its holder
  static constexpr float kMinRunSpeed = 10;
  static constexpr float kReactionDistance = 20;  // docs/track.md

  // A body jumping home now would appear within reaction distance ahead of the runner.
  static bool homeInReach(float holderZ, float runnerZ) {
    return runnerZ < holderZ && holderZ - runnerZ < kReactionDistance;
  }

  engine::GameObject* con = nullptr;  // the moving body, the child "tauchetdi"

  Shipmuving() = default;
  Shipmuving(const Shipmuving&) = default;

 protected:
  void start() override;
  void update() override;
};
