#pragma once
// Poses a figure built of primitives from its animator's parameters: run cycle, jump
// tuck, roll, lane-change lean, board stance, flight, the chaser's catch and the fall.
// The figure's joints are children found by name when it starts: "hips" (with
// "torso", "armleft", "armright" under it) and "legleft", "legright" under "hips".
// Joints ease toward their target angles, so changes of pose blend over a few frames.

#include <optional>

#include "platform/anim/animator.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace engine {
class Transform;
}  // namespace engine

class FigurePose : public engine::Behaviour {
 public:
  // Run cycles per second of game time and the ease rate of the joints (per second).
  static constexpr float kStridesPerSecond = 2.2f;
  static constexpr float kEaseRate = 14;

  FigurePose() = default;
  FigurePose(const FigurePose&) = default;

  // The joint angles (degrees) and hip height the parameters ask for this frame.
  struct Pose {
    float hipsHeight = 0.9f;
    engine::Vec3 hips{0.0f};  // whole-body pitch, yaw, lean
    engine::Vec3 torso{0.0f};
    engine::Vec3 armLeft{0.0f}, armRight{0.0f};
    engine::Vec3 legLeft{0.0f}, legRight{0.0f};
  };
  // The animator's bools a pose reads, each looked up once (read every frame).
  struct Flags {
    explicit Flags(const engine::Animator& a);
    engine::AnimatorBool play, die, jump, nam, downhavevan, van, bay, flylong, muvinftoright, phaitruot,
        muvingtolef, traitruot, cash, cut;
  };
  // The target pose for the animator's parameters at run-cycle phase (radians).
  static Pose targetPose(const Flags& a, float phase);

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  engine::Animator* animator_ = nullptr;
  std::optional<Flags> flags_;  // of animator_
  engine::Transform* hips_ = nullptr;
  engine::Transform* torso_ = nullptr;
  engine::Transform* armLeft_ = nullptr;
  engine::Transform* armRight_ = nullptr;
  engine::Transform* legLeft_ = nullptr;
  engine::Transform* legRight_ = nullptr;
  Pose current_;
  float phase_ = 0;
};
