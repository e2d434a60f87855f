/*
 * Turns the animator's bools into joint angles every frame. start finds the joints and binds the
 * bools; lateUpdate then advances the run-cycle phase, asks targetPose for the pose wanted now,
 * moves current_ part of the way there and writes it to the joints. targetPose depends on its
 * arguments alone, while the smoothing between frames lives in current_ and phase_.
 */
#include "runner/figure_pose.hpp"

#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"

namespace {

constexpr float kTwoPi = 6.2831853f;

// Works on plain degrees without wrapping: from -80 to 70 a joint passes through 0.
engine::Vec3 ease(engine::Vec3 from, engine::Vec3 to, float k) { return from + (to - from) * k; }

void apply(engine::Transform* joint, engine::Vec3 degrees) {
  if (joint) joint->setLocalEulerAngles(degrees);
}

}  // namespace

void FigurePose::start() {
  animator_ = gameObject().getComponent<engine::Animator>();
  // flags_ holds a value exactly when animator_ is set; lateUpdate checks only animator_ before it
  // dereferences flags_.
  flags_.reset();
  if (animator_) flags_.emplace(*animator_);
  engine::Transform& t = transform();
  hips_ = t.find("hips");
  torso_ = t.find("hips/torso");
  armLeft_ = t.find("hips/torso/armleft");
  armRight_ = t.find("hips/torso/armright");
  legLeft_ = t.find("hips/legleft");
  legRight_ = t.find("hips/legright");
  // Easing begins at the model's own hip height, so the first frame does not jump.
  if (hips_) current_.hipsHeight = hips_->localPosition().y;
}

FigurePose::Flags::Flags(const engine::Animator& a)
    : play(a, "play"),
      die(a, "die"),
      jump(a, "jump"),
      nam(a, "nam"),
      downhavevan(a, "downhavevan"),
      van(a, "van"),
      bay(a, "bay"),
      flylong(a, "flylong"),
      muvinftoright(a, "muvinftoright"),
      phaitruot(a, "phaitruot"),
      muvingtolef(a, "muvingtolef"),
      traitruot(a, "traitruot"),
      cash(a, "cash"),
      cut(a, "cut") {}

// Blocks run from lowest to highest priority, and each overwrites only the joints it sets. Running
// with bay set, for example, takes hips, legs and arms from the flight but keeps the run's torso
// pitch of 12 and its bobbing height.
FigurePose::Pose FigurePose::targetPose(const Flags& a, float phase) {
  Pose p;
  const float swing = std::sin(phase);
  const bool running = a.play.get() && !a.die.get();
  if (running) {
    // Legs and arms swing in opposition; the body bobs twice per stride.
    p.legLeft = {40 * swing, 0, 0};
    p.legRight = {-40 * swing, 0, 0};
    p.armLeft = {-45 * swing, 0, -8};
    p.armRight = {45 * swing, 0, 8};
    p.torso = {12, 0, 0};
    // Highest, 0.95, as the legs pass each other at phase 0; lowest, 0.9, at full swing a quarter
    // cycle later.
    p.hipsHeight = 0.9f + 0.05f * std::fabs(std::cos(phase));
  } else {
    p.armLeft = {0, 0, -6 - 2 * swing};
    p.armRight = {0, 0, 6 + 2 * swing};
  }
  if (a.jump.get()) {
    p.legLeft = {-70, 0, 0};
    p.legRight = {-40, 0, 0};
    p.armLeft = {-150, 0, -20};
    p.armRight = {-150, 0, 20};
    p.hipsHeight = 1.0f;
  }
  if (a.nam.get() || a.downhavevan.get()) {
    p.hips = {50, 0, 0};
    p.torso = {40, 0, 0};
    p.legLeft = p.legRight = {-110, 0, 0};
    p.armLeft = {-60, 0, -30};
    p.armRight = {-60, 0, 30};
    p.hipsHeight = 0.45f;
  }
  if (a.van.get()) {
    // Sets yaw alone, so the pitch of 50 from the block above survives when both apply.
    p.hips.y = 50;  // side-on, as riders stand on a board
    p.legLeft = {-15, 0, -12};
    p.legRight = {15, 0, 12};
    p.armLeft = {0, 0, -70};
    p.armRight = {0, 0, 70};
    p.hipsHeight = 0.82f;
  }
  if (a.bay.get() || a.flylong.get()) {
    p.hips = {70, 0, 0};
    p.legLeft = {10 * swing, 0, 0};
    p.legRight = {-10 * swing, 0, 0};
    p.armLeft = p.armRight = {-170, 0, 0};
  }
  // Lane changes lean into the move (positive z turns the figure's top toward -x).
  if (a.muvinftoright.get() || a.phaitruot.get()) p.hips.z = -18;
  // Only the lean changes, on top of the pose so far; with both directions set, this later line
  // wins.
  if (a.muvingtolef.get() || a.traitruot.get()) p.hips.z = 18;
  if (a.cash.get() || a.cut.get()) {
    p.armLeft = {-170, 0, -25};
    p.armRight = {-170, 0, 25};
  }
  // Last, so that the fall overrides the hips, limbs and height of whatever else is still set.
  if (a.die.get()) {
    p.hips = {-80, 0, 0};
    p.armLeft = {-90, 0, -60};
    p.armRight = {-90, 0, 60};
    p.legLeft = {10, 0, 0};
    p.legRight = {-10, 0, 0};
    p.hipsHeight = 0.25f;
  }
  return p;
}

void FigurePose::lateUpdate() {
  if (!animator_ || !animator_->enabled()) return;
  const float dt = time().deltaTime;
  // Wrapping at a full cycle keeps the phase small, so it loses no float precision in a long
  // session.
  phase_ = std::fmod(phase_ + kTwoPi * kStridesPerSecond * dt, kTwoPi);
  const Pose target = targetPose(*flags_, phase_);
  // The exponential makes the easing independent of frame rate: k is about 0.21 for a 1/60 s frame
  // and 0.37 for 1/30 s, the same as two short frames. It stays below 1, so joints do not
  // overshoot.
  const float k = 1 - std::exp(-kEaseRate * dt);
  current_.hipsHeight += (target.hipsHeight - current_.hipsHeight) * k;
  current_.hips = ease(current_.hips, target.hips, k);
  current_.torso = ease(current_.torso, target.torso, k);
  current_.armLeft = ease(current_.armLeft, target.armLeft, k);
  current_.armRight = ease(current_.armRight, target.armRight, k);
  current_.legLeft = ease(current_.legLeft, target.legLeft, k);
  current_.legRight = ease(current_.legRight, target.legRight, k);
  if (hips_) {
    const engine::Vec3 at = hips_->localPosition();
    hips_->setLocalPosition({at.x, current_.hipsHeight, at.z});
  }
  apply(hips_, current_.hips);
  apply(torso_, current_.torso);
  apply(armLeft_, current_.armLeft);
  apply(armRight_, current_.armRight);
  apply(legLeft_, current_.legLeft);
  apply(legRight_, current_.legRight);
}
