/*
 * Sorts what enters or leaves two trigger volumes by tag. On leaving the trailing one, coins are
 * hidden, items are destroyed, and an obstacle hides its whole group from the root down. The
 * forward one switches on an item's children on entry and destroys pickups on exit. The tag lists
 * below decide which branch an object takes, so a new item or obstacle tag has to be added there
 * to be handled.
 */
#include "track/goodcpu.hpp"

#include <array>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "runner/playermuving.hpp"

namespace {

constexpr std::array<std::string_view, 7> kPickupItems{"bay", "baycao", "iteamgiay", "hopqua", "key", "namcham", "van"};
constexpr std::array<std::string_view, 6> kObstacles{"die", "ship", "shipnotdie", "thanhchan", "cau", "taucat"};
// Scenery roots that carry obstacle tags but are never hidden.
constexpr std::array<std::string_view, 3> kKeptRoots{"map4", "mainmap", "maphd"};

template <std::size_t N>
bool tagIn(const engine::GameObject& o, const std::array<std::string_view, N>& tags) {
  for (std::string_view t : tags)
    if (o.compareTag(t)) return true;
  return false;
}

engine::GameObject& rootOf(engine::GameObject& o) {
  engine::Transform* t = &o.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

}  // namespace

bool isPickupItemTag(const engine::GameObject& o) { return tagIn(o, kPickupItems); }
bool isItemTag(const engine::GameObject& o) { return isPickupItemTag(o) || o.compareTag("x2coin"); }

goodCPU::~goodCPU() {
  // Leaves the pointer alone if another instance has since taken it in its own start.
  if (intance == this) intance = nullptr;
}

void goodCPU::GetStartrotay(bool value) {
  if (auto* box = gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(value);
}

void goodCPU::update() {
  if (!Playermuving::isplay) return;
  // During a run this undoes GetStartrotay(false) at the next update, so the box stays off only
  // while isplay is false.
  if (auto* box = gameObject().getComponent<engine::BoxCollider>(); box && !box->enabled()) box->setEnabled(true);
}

void goodCPU::onTriggerExit(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  if (o.compareTag("coin")) {
    o.setActive(false);  // back to the ring
    return;
  }
  // Double coins too: nothing else would take a passed one away before the run ends.
  if (isItemTag(o)) {
    world().destroy(o);
    return;
  }
  const Playermuving* player = Playermuving::player;
  if (!tagIn(o, kObstacles) || !player || player->transform().position().z <= kHideObstaclesFromZ) return;
  engine::GameObject& root = rootOf(o);
  for (std::string_view kept : kKeptRoots)
    if (root.name() == kept) return;
  root.setActive(false);
}

void GoddCPUshow::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  if (!isItemTag(o)) return;
  for (engine::Transform* child : o.transform().children()) child->gameObject().setActive(true);
}

void GoddCPUshow::onTriggerExit(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  // An "x2coin" is shown on entry but not destroyed here; it stays until it leaves the goodCPU
  // volume.
  if (isPickupItemTag(o)) world().destroy(o);
}
