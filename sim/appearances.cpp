/*
 * Measures how close ahead of the runner track objects pop into view. look walks the track's list
 * and hands each object, plus its train body if it has one, to see, which compares it with the
 * state kept from the previous look. The nearest new appearance is returned, and the closest so
 * far stays in closest_. It expects one look per frame, since jumps are judged between looks.
 */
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
constexpr const char* kTrainBody = "tauchetdi";

}  // namespace

float AppearanceWatch::look(const engine::World& world) {
  const Makesupway* track = Makesupway::makemap;
  const Playermuving* runner = Playermuving::player;
  if (!track || !runner) return kNone;
  const float runnerZ = runner->transform().position().z;
  const double now = world.time().time;
  watched_.resize(track->allemty.size());
  float nearest = kNone;
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    const engine::GameObject& o = *track->allemty[i];
    Watched& w = watched_[i];
    // A slot now holding another object forgets the old one's state.
    if (w.object != &o) w = {&o, o.findChild(kTrainBody) != nullptr, {}, {}};
    nearest = std::min(nearest, see(o, w.self, runnerZ, now));
    if (!w.holdsTrain) continue;
    if (const engine::GameObject* body = o.findChild(kTrainBody)) nearest = std::min(nearest, see(*body, w.body, runnerZ, now));
  }
  return nearest;
}

float AppearanceWatch::see(const engine::GameObject& o, Seen& last, float runnerZ, double gameTime) {
  const bool active = o.activeInHierarchy();
  if (!active && !last.active) return kNone;
  const float z = o.transform().position().z;
  // With the runner at 100, an active object moved from 90 to 130 during a run returns 30.
  const bool appeared = active && (!last.active || std::abs(z - last.z) > kJump) && Playermuving::isplay && z > runnerZ;
  if (appeared && z - runnerZ < closest_.ahead)
    closest_ = {z - runnerZ, ownerName(o) + "/" + o.name(), gameTime, Playermuving::speedmuving};
  last = {active, z};
  return appeared ? z - runnerZ : kNone;
}

}  // namespace sim
