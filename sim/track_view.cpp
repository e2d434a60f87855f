#include "sim/track_view.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "track/shipmuving.hpp"

namespace sim {
namespace {

// How far before its holder the runner wakes an oncoming train.
constexpr float kTrainWakeDistance = 50;

struct Want {
  std::string_view tag;
  float value;
};
// Ramp slabs ("taucat") can be climbed, but they throw the runner about: a detour is
// better, though not worth a touch of a solid part.
constexpr std::array<Want, 10> kWants{{{"coin", 1}, {"key", 8}, {"iteamgiay", 4}, {"x2coin", 4}, {"namcham", 4},
                                       {"bay", 3}, {"baycao", 3}, {"van", 4}, {"hopqua", 5}, {"taucat", -50}}};

Box worldBox(const engine::Collider& c) {
  const engine::Transform& t = c.transform();
  const engine::ColliderShape shape = c.scaledShape(t.lossyScale());
  const engine::Vec3 centre = t.transformPoint(c.center());
  engine::Vec3 half = shape.halfExtents;
  if (shape.kind == engine::ColliderShape::Kind::Sphere) half = engine::Vec3{shape.radius};
  if (shape.kind == engine::ColliderShape::Kind::Capsule) half = {shape.radius, shape.height / 2, shape.radius};
  // A rotated box's extent along each world axis.
  const glm::mat3 r = glm::mat3_cast(t.rotation());
  const engine::Vec3 extent{std::abs(r[0][0]) * half.x + std::abs(r[1][0]) * half.y + std::abs(r[2][0]) * half.z,
                            std::abs(r[0][1]) * half.x + std::abs(r[1][1]) * half.y + std::abs(r[2][1]) * half.z,
                            std::abs(r[0][2]) * half.x + std::abs(r[1][2]) * half.y + std::abs(r[2][2]) * half.z};
  return {centre - extent, centre + extent};
}

// The holder of an oncoming train's moving body, when part belongs to that body.
const engine::Transform* trainHolder(const engine::GameObject& part, const engine::Transform*& body) {
  for (const engine::Transform* t = &part.transform(); t->parent(); t = t->parent())
    if (t->gameObject().name() == "tauchetdi") {
      body = t;
      return t->parent();
    }
  return nullptr;
}

// Where along z the runner, running at speed from runnerZ, meets a point of a train that
// is at z and starts toward it after delay seconds; nothing when the runner is past first.
std::optional<float> meetingZ(float z, float runnerZ, float speed, float delay) {
  const float runnerThen = runnerZ + speed * delay;
  if (z <= runnerThen) return delay > 0 ? std::nullopt : std::optional<float>(z);
  return runnerThen + (z - runnerThen) * speed / (speed + Shipmuving::kSpeed);
}

// The box a part of an oncoming train takes when it starts after delay, shifted by shift
// along z first: its ends moved to where the runner meets them.
std::optional<Box> meetingBox(Box box, float shift, float delay, const ViewRequest& r) {
  const std::optional<float> back = meetingZ(box.max.z + shift, r.runner.z, r.runSpeed, delay);
  if (!back) return std::nullopt;
  // A train that appears around the runner is met where the runner then is.
  box.min.z = meetingZ(box.min.z + shift, r.runner.z, r.runSpeed, delay).value_or(r.runner.z + r.runSpeed * delay);
  box.max.z = *back;
  return box;
}

// An oncoming train runs toward the runner once it is 50 before the holder (until then it
// stands, at home or where its last run left it), and after its run of 45 it jumps back to
// the holder and runs again, unless the holder is then just ahead of the runner (it waits
// until the runner is past): both runs, as boxes met standing.
void addTrainRuns(std::vector<Box>& out, const Box& box, const engine::Transform& holder,
                  const engine::Transform& body, const ViewRequest& r) {
  const float travelled = std::max(0.0f, holder.position().z - body.position().z);
  const float wake = std::max(0.0f, (holder.position().z - kTrainWakeDistance - r.runner.z) / r.runSpeed);
  if (auto b = meetingBox(box, 0, wake, r)) out.push_back(*b);
  if (travelled <= 0.01f) return;
  const float again = wake + std::max(0.0f, (Shipmuving::kRunOut - travelled) / Shipmuving::kSpeed);
  if (Shipmuving::homeInReach(holder.position().z, r.runner.z + r.runSpeed * again)) return;
  if (auto b = meetingBox(box, travelled, again, r)) out.push_back(*b);
}

}  // namespace

float valueOfTag(const std::string& tag) {
  for (const Want& w : kWants)
    if (w.tag == tag) return w.value;
  return 0;
}

bool isHazardTag(const std::string& tag) {
  static constexpr std::array<std::string_view, 7> kHazards{"mai", "die", "die2", "ship", "shipnotdie", "thanhchan", "cau"};
  return std::find(kHazards.begin(), kHazards.end(), tag) != kHazards.end();
}

bool isDeadlyTag(const std::string& tag) { return tag == "die" || tag == "die2"; }

const std::string& ownerName(const engine::GameObject& part) {
  const engine::Transform* t = &part.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject().name();
}

std::vector<Seen> lookAhead(const engine::World& world, const engine::GameObject& runner, const ViewRequest& request) {
  std::vector<Seen> seen;
  std::vector<Box> boxes;
  const float nearZ = request.runner.z - 3;
  const float farZ = request.runner.z + request.ahead;
  for (const auto& owned : world.objects()) {
    const engine::GameObject& o = *owned;
    // Most objects are inactive or carry neither kind of tag: the cheap tests first, the
    // world position last.
    if (!o.activeInHierarchy() || o.isDestroyed()) continue;
    const std::string& tag = o.tag();
    if (tag.size() < 3 || tag.size() > 10 || tag == "Untagged" || tag == "wall") continue;
    const bool hazard = isHazardTag(tag);
    const float value = hazard || (request.magnet && tag == "coin") ? 0 : valueOfTag(tag);
    if (!hazard && value == 0) continue;
    // Far beyond the reach even a train met on its way would come from.
    if (o.transform().position().z > farZ + 2 * request.ahead) continue;
    if (&o == &runner || o.transform().isChildOf(runner.transform())) continue;
    const auto* collider = o.getComponent<engine::Collider>();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    if (collider->isTrigger() && (hazard || value < 0)) continue;  // only solid parts stop the runner
    const Box box = worldBox(*collider);
    boxes.clear();
    const engine::Transform* body = nullptr;
    const engine::Transform* holder = trainHolder(o, body);
    if (holder && request.runSpeed > 0) addTrainRuns(boxes, box, *holder, *body, request);
    else boxes.push_back(box);
    for (const Box& b : boxes)
      if (b.max.z >= nearZ && b.min.z <= farZ)
        seen.push_back({b, &o, hazard, tag == "taucat", value, hazard && isDeadlyTag(tag)});
  }
  return seen;
}

}  // namespace sim
