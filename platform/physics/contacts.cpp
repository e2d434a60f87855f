/*
 * Turns Bullet's contact manifolds into begin, stay and end events and hands them to the
 * behaviours on both sides. collect reduces the manifolds to one touch per pair of sides, sorted
 * by key, then merges that list with the previous step's to fill events_. deliver walks events_
 * and so sends what the latest collect found. Between steps previous_ remembers what was touching,
 * and forget edits it so that a departed collider raises no end event later.
 */
#include "platform/physics/contacts.hpp"

#include <algorithm>
#include <tuple>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/simulation.hpp"

namespace engine::physics_detail {
namespace {

// Solid colliders of a body meet the world as the body; anything else as itself.
std::uint64_t sideKey(const ColliderRecord& c) { return c.body && !c.trigger ? c.body->id : c.id; }

bool live(const ColliderRecord& c) { return c.collider && c.inWorld; }

GameObject* bodyOwner(const ColliderRecord& c) {
  return c.body && c.body->rigidbody ? &c.body->rigidbody->gameObject() : nullptr;
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher) {
  current_.clear();
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while bounding boxes overlap, so one without points is not a touch.
    if (m->getNumContacts() == 0) continue;
    const btManifoldPoint& p = m->getContactPoint(0);
    ColliderRecord* c0 = Simulation::colliderOf(m->getBody0(), p.m_index0);
    ColliderRecord* c1 = Simulation::colliderOf(m->getBody1(), p.m_index1);
    if (!c0 || !c1 || !live(*c0) || !live(*c1)) continue;
    Touch t{sideKey(*c0), sideKey(*c1), c0, c1, toVec3((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f),
            toVec3(p.m_normalWorldOnB)};
    // Ordered keys give a pair the same identity whichever body Bullet lists first; the normal
    // flips to keep pointing from b to a.
    if (t.keyA > t.keyB) {
      std::swap(t.keyA, t.keyB);
      std::swap(t.a, t.b);
      t.normal = -t.normal;
    }
    current_.push_back(t);
  }
  // The lowest collider ids speak for a pair that several manifolds report.
  std::sort(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) {
    return std::tie(x.keyA, x.keyB, x.a->id, x.b->id) < std::tie(y.keyA, y.keyB, y.a->id, y.b->id);
  });
  // unique drops only neighbours, so it relies on the sort above.
  current_.erase(std::unique(current_.begin(), current_.end(), sameSides), current_.end());

  events_.clear();
  auto prev = previous_.begin();
  auto cur = current_.begin();
  while (prev != previous_.end() || cur != current_.end()) {
    // With previous (1,5), (2,3) and current (1,5), (2,4), the merge yields Stay for (1,5), End
    // for (2,3), then Begin for (2,4). An End carries the last known point and normal, a Stay the
    // new ones.
    if (cur == current_.end() || (prev != previous_.end() && sidesBefore(*prev, *cur))) {
      events_.push_back({Phase::End, *prev++});
    } else if (prev == previous_.end() || sidesBefore(*cur, *prev)) {
      events_.push_back({Phase::Begin, *cur++});
    } else {
      events_.push_back({Phase::Stay, *cur++});
      ++prev;
    }
  }
  previous_.swap(current_);
}

void ContactTracker::forget(const ColliderRecord& c) {
  std::erase_if(previous_, [&c](const Touch& t) { return t.a == &c || t.b == &c; });
}

void ContactTracker::deliver() {
  delivering_ = true;
  for (const Event& e : events_) {
    deliverSide(e.phase, *e.touch.a, *e.touch.b, e.touch.point, e.touch.normal);
    // The second side sees the normal reversed, so it points toward the receiver's own collider in
    // both calls.
    deliverSide(e.phase, *e.touch.b, *e.touch.a, e.touch.point, -e.touch.normal);
  }
  delivering_ = false;
}

void ContactTracker::deliverSide(Phase phase, const ColliderRecord& self, const ColliderRecord& other, Vec3 point,
                                 Vec3 normal) {
  GameObject* receivers[2] = {nullptr, nullptr};
  if (live(self) && live(other)) {
    receivers[0] = &self.collider->gameObject();
    receivers[1] = bodyOwner(self);
    // A collider on the body's own object would otherwise get the event twice.
    if (receivers[1] == receivers[0]) receivers[1] = nullptr;
  }
  const bool trigger = self.trigger || other.trigger;
  for (GameObject* o : receivers) {
    if (!o) continue;
    const Collision collision{&other.collider->gameObject(), other.collider,
                              other.body ? other.body->rigidbody : nullptr, point, normal};
    // A handler may switch either collider off, hide or destroy either object: what
    // is left of the pair's events is void then, like the pair itself.
    for (std::size_t i = 0; live(self) && live(other) && i < o->components().size(); ++i) {
      Behaviour* b = asBehaviour(*o->components()[i]);
      if (!b || !o->activeInHierarchy()) continue;
      if (trigger) {
        Collider& with = *other.collider;
        if (phase == Phase::Begin) b->onTriggerEnter(with);
        else if (phase == Phase::Stay) b->onTriggerStay(with);
        else b->onTriggerExit(with);
      } else {
        if (phase == Phase::Begin) b->onCollisionEnter(collision);
        else if (phase == Phase::Stay) b->onCollisionStay(collision);
        else b->onCollisionExit(collision);
      }
    }
  }
}

}  // namespace engine::physics_detail
