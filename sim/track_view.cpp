#include "sim/track_view.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"

namespace sim {
namespace {

// Oncoming trains, once they have left their holders, run toward the runner at this speed.
constexpr float kTrainSpeed = 10;

struct Want {
  std::string_view tag;
  float value;
};
// Ramp slabs ("taucat") can be climbed, but they throw the runner about: a detour is better.
constexpr std::array<Want, 10> kWants{{{"coin", 1}, {"key", 8}, {"iteamgiay", 4}, {"x2coin", 4}, {"namcham", 4},
                                       {"bay", 3}, {"baycao", 3}, {"van", 4}, {"hopqua", 5}, {"taucat", -200}}};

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

// Whether part belongs to an oncoming train's body that has left its holder (it is on its way).
bool onItsWay(const engine::GameObject& part) {
  for (const engine::Transform* t = &part.transform(); t->parent(); t = t->parent())
    if (t->gameObject().name() == "tauchetdi")
      return t->parent()->position().z - t->position().z > 0.01f;
  return false;
}

// Where along z the runner, running at speed, meets a point of a train coming toward it.
float meetingZ(float z, float runnerZ, float speed) {
  if (z <= runnerZ) return z;
  return runnerZ + (z - runnerZ) * speed / (speed + kTrainSpeed);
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

const std::string& ownerName(const engine::GameObject& part) {
  const engine::Transform* t = &part.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject().name();
}

std::vector<Seen> lookAhead(const engine::World& world, const engine::GameObject& runner, const ViewRequest& request) {
  std::vector<Seen> seen;
  const float nearZ = request.runner.z - 3;
  const float farZ = request.runner.z + request.ahead;
  for (const auto& owned : world.objects()) {
    const engine::GameObject& o = *owned;
    const bool hazard = isHazardTag(o.tag());
    const float value = hazard ? 0 : valueOfTag(o.tag());
    if (!hazard && value == 0) continue;
    if (!o.activeInHierarchy() || o.isDestroyed() || &o == &runner || o.transform().isChildOf(runner.transform()))
      continue;
    const auto* collider = o.getComponent<engine::Collider>();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    if (collider->isTrigger() && (hazard || value < 0)) continue;  // only solid parts stop the runner
    Box box = worldBox(*collider);
    if (request.runSpeed > 0 && onItsWay(o)) {
      box.min.z = meetingZ(box.min.z, request.runner.z, request.runSpeed);
      box.max.z = meetingZ(box.max.z, request.runner.z, request.runSpeed);
    }
    if (box.max.z < nearZ || box.min.z > farZ) continue;
    seen.push_back({box, &o, hazard, o.compareTag("taucat"), value});
  }
  return seen;
}

}  // namespace sim
