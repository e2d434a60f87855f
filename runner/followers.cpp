#include "runner/followers.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "runner/playermuving.hpp"

namespace {
constexpr float kLowest = -1;
constexpr float kHighest = 7;
}  // namespace

void TagetLockAT::lateUpdate() {
  if (!TAGETPLAYER) return;
  const float dt = time().deltaTime;
  const engine::Vec3 at = TAGETPLAYER->position();
  const engine::Vec3 p = transform().position();
  const float x = engine::lerp(p.x, at.x + height1, heightDamping1 * dt);
  const float y = std::clamp(engine::lerp(p.y, at.y + height, heightDamping * dt), kLowest, kHighest);
  transform().setPosition({x, y, at.z});
}

void folow::start() {
  distance = 20.0f;
  height1 = 0.0f;
}

void folow::lateUpdate() {
  if (!target) return;
  const float dt = time().deltaTime;
  const engine::Vec3 at = target->position();
  const engine::Vec3 p = transform().position();
  const float y = std::clamp(engine::lerp(p.y, at.y + height, heightDamping * dt), kLowest, kHighest);
  const float x = engine::lerp(p.x, at.x + height1, heightDamping1 * dt);
  transform().setPosition({x, y, at.z - distance});
}

void checkposisonplayer::lateUpdate() {
  if (!Playermuving::isplay || !taget) return;
  const engine::Vec3 at = taget->position();
  transform().setPosition({transform().position().x, at.y, at.z});
}
