#include "sim/appearances.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "runner/playermuving.hpp"
#include "sim/track_view.hpp"
#include "track/makesupway.hpp"

namespace sim {
namespace {

constexpr float kJump = 2;  // a move this long within one frame is a jump, not a run
constexpr float kNone = 1e9f;

}  // namespace

float AppearanceWatch::look(const engine::World& world) {
  const Makesupway* track = Makesupway::makemap;
  const Playermuving* runner = Playermuving::player;
  if (!track || !runner) return kNone;
  if (track != pool_ || track->allemty.size() != poolSize_) {
    pool_ = track;
    poolSize_ = track->allemty.size();
    watched_.clear();
    for (const engine::GameObject* o : track->allemty) {
      watched_.push_back({o, false, 0});
      if (const engine::GameObject* body = o->findChild("tauchetdi")) watched_.push_back({body, false, 0});
    }
  }
  const float runnerZ = runner->transform().position().z;
  const double now = world.time().time;
  float nearest = kNone;
  for (Watched& w : watched_) nearest = std::min(nearest, see(w, runnerZ, now));
  return nearest;
}

float AppearanceWatch::see(Watched& w, float runnerZ, double gameTime) {
  const bool active = w.object->activeInHierarchy();
  if (!active && !w.active) return kNone;
  const float z = w.object->transform().position().z;
  const bool appeared = active && (!w.active || std::abs(z - w.z) > kJump) && Playermuving::isplay && z > runnerZ;
  if (appeared && z - runnerZ < closest_.ahead)
    closest_ = {z - runnerZ, ownerName(*w.object) + "/" + w.object->name(), gameTime, Playermuving::speedmuving};
  w.active = active;
  w.z = z;
  return appeared ? z - runnerZ : kNone;
}

}  // namespace sim
