#include "sim/appearances.hpp"

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "runner/playermuving.hpp"
#include "sim/track_view.hpp"
#include "track/makesupway.hpp"

namespace sim {
namespace {

constexpr float kJump = 2;  // a move this long within one frame is a jump, not a run

}  // namespace

void AppearanceWatch::look(const engine::World& world) {
  const Makesupway* track = Makesupway::makemap;
  const Playermuving* runner = Playermuving::player;
  if (!track || !runner) return;
  const float runnerZ = runner->transform().position().z;
  const double now = world.time().time;
  for (const engine::GameObject* o : track->allemty) {
    see(*o, runnerZ, now);
    if (const engine::GameObject* body = o->findChild("tauchetdi")) see(*body, runnerZ, now);
  }
}

void AppearanceWatch::see(const engine::GameObject& o, float runnerZ, double gameTime) {
  const Seen now{o.activeInHierarchy(), o.transform().position().z};
  const auto before = seen_.find(&o);
  const bool appeared =
      now.active && (before == seen_.end() || !before->second.active || std::abs(now.z - before->second.z) > kJump);
  if (appeared && Playermuving::isplay && now.z > runnerZ && now.z - runnerZ < closest_.ahead)
    closest_ = {now.z - runnerZ, ownerName(o) + "/" + o.name(), gameTime, Playermuving::speedmuving};
  seen_[&o] = now;
}

}  // namespace sim
