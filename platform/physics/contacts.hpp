#pragma once
// Private to platform/physics: turns Bullet's manifolds into begin/stay/end events.
// A pair is touching when a manifold between its sides has contact points. A side is
// a body (for its solid colliders: a compound gives one manifold per child, counted
// once) or a collider of its own (static colliders, and triggers riding a body).
// Both step sets are sorted vectors that keep their capacity from step to step.

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

class btDispatcher;

namespace engine::physics_detail {

struct ColliderRecord;

class ContactTracker {
 public:
  // Room for many more touching pairs than a run has, so a step never grows the lists.
  static constexpr std::size_t kRoom = 256;
  ContactTracker() {
    previous_.reserve(kRoom);
    current_.reserve(kRoom);
    events_.reserve(kRoom);
  }
  // Reads this step's touching pairs and works out the events against the last step's.
  void collect(btDispatcher& dispatcher);
  // Hands the events to behaviours. Records may leave (or be released) meanwhile.
  void deliver();
  bool delivering() const { return delivering_; }
  // Drops every pair of a collider that left the world: it ends without events.
  void forget(const ColliderRecord& c);

 private:
  struct Touch {
    std::uint64_t keyA = 0, keyB = 0;  // the two sides, keyA < keyB
    ColliderRecord* a = nullptr;       // a collider of side A
    ColliderRecord* b = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from b toward a
  };
  enum class Phase { Begin, Stay, End };
  struct Event {
    Phase phase;
    Touch touch;
  };

  static bool sameSides(const Touch& x, const Touch& y) { return x.keyA == y.keyA && x.keyB == y.keyB; }
  static bool sidesBefore(const Touch& x, const Touch& y) {
    return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
  }
  void deliverSide(Phase phase, const ColliderRecord& self, const ColliderRecord& other, Vec3 point, Vec3 normal);

  std::vector<Touch> previous_;
  std::vector<Touch> current_;
  std::vector<Event> events_;
  bool delivering_ = false;
};

}  // namespace engine::physics_detail
