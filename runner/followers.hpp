#pragma once
// The small followers, all run after the frame's movement: the look-at target, the
// chaser's follower, a lane-keeping follower and the volumes that ride along.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Transform;
}

// A point that follows the runner with damping; its height stays within -1..7.
class TagetLockAT : public engine::Behaviour {
 public:
  engine::Transform* TAGETPLAYER = nullptr;  // the runner (scene)
  float height = 0;
  float height1 = 0;
  float heightDamping = 0;
  float heightDamping1 = 0;

  TagetLockAT() = default;
  TagetLockAT(const TagetLockAT&) = default;

 protected:
  void lateUpdate() override;
};

// Keeps its object a set distance behind the target; the chaser's routines drive the
// class-wide distance and sideways offset.
class folow : public engine::Behaviour {
 public:
  static inline engine::ClassWide<float> distance{"folow.distance", 7.0f};
  static inline engine::ClassWide<float> height1{"folow.height1", 0.0f};

  engine::Transform* target = nullptr;  // scene
  float height = 0;
  float heightDamping = 2;
  float heightDamping1 = 2;

  folow() = default;
  folow(const folow&) = default;

 protected:
  void start() override;
  void lateUpdate() override;
};

// Keeps its own x and takes the target's y and z while a run is in progress.
class checkposisonplayer : public engine::Behaviour {
 public:
  engine::Transform* taget = nullptr;  // scene

  checkposisonplayer() = default;
  checkposisonplayer(const checkposisonplayer&) = default;

 protected:
  void lateUpdate() override;
};

// Keeps its object a fixed offset from the target along z; with alongside set it also
// takes the target's x and y, otherwise it keeps its own.
class RideAlong : public engine::Behaviour {
 public:
  engine::Transform* target = nullptr;  // scene
  float ahead = 0;
  bool alongside = false;

  RideAlong() = default;
  RideAlong(const RideAlong&) = default;

 protected:
  void lateUpdate() override;
};
