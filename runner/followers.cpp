/*
 * Works on plain positions: a frame's step reads the target, computes a new point and writes it to
 * its own transform, and a missing target leaves the object where it stands. TagetLockAT and folow
 * share dampedToward for x and y but set z without easing, so they never lag along the track. The
 * other two copy coordinates directly, with no damping.
 */
#include "runner/followers.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "runner/playermuving.hpp"

namespace {
constexpr float kLowest = -1;
constexpr float kHighest = 7;

// x and y eased from p toward the target's plus offsets, y kept within kLowest..kHighest.
engine::Vec2 dampedToward(engine::Vec3 p, engine::Vec3 at, float offsetX, float offsetY, float dampingX,
                          float dampingY, float dt) {
  // The weight is damping times frame time: damping 2 over 0.02 s gives 0.04, so a gap of 5 closes
  // by 0.2 in that frame.
  return {engine::lerp(p.x, at.x + offsetX, dampingX * dt),
          std::clamp(engine::lerp(p.y, at.y + offsetY, dampingY * dt), kLowest, kHighest)};
}
}  // namespace

void TagetLockAT::lateUpdate() {
  if (!TAGETPLAYER) return;
  const engine::Vec3 at = TAGETPLAYER->position();
  const engine::Vec2 xy = dampedToward(transform().position(), at, height1, height, heightDamping1, heightDamping,
                                       time().deltaTime);
  transform().setPosition({xy.x, xy.y, at.z});
}

// Both values are class-wide, so one object starting resets them for every folow, and the declared
// distance of 7 gives way to 20.
void folow::start() {
  distance = 20.0f;
  height1 = 0.0f;
}

void folow::lateUpdate() {
  if (!target) return;
  const engine::Vec3 at = target->position();
  const engine::Vec2 xy = dampedToward(transform().position(), at, height1, height, heightDamping1, heightDamping,
                                       time().deltaTime);
  transform().setPosition({xy.x, xy.y, at.z - distance});
}

void checkposisonplayer::lateUpdate() {
  if (!Playermuving::isplay || !taget) return;
  const engine::Vec3 at = taget->position();
  transform().setPosition({transform().position().x, at.y, at.z});
}

void RideAlong::lateUpdate() {
  if (!target) return;
  const engine::Vec3 at = target->position();
  const engine::Vec3 own = transform().position();
  transform().setPosition(alongside ? at + engine::Vec3{0, 0, ahead} : engine::Vec3{own.x, own.y, at.z + ahead});
}
