#pragma once
// A stand-alone train spawner: one second after it starts it lays 30 steps of 8 units
// from datalocation and drops 1, 3 or 5 trains in a random lane at seven of them.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/math.hpp"

namespace engine {
class GameObject;
}

class Makeship : public engine::Behaviour {
 public:
  static inline engine::ClassWide<Makeship*> makeshipinstan{"Makeship.makeshipinstan", nullptr};

  const engine::GameObject* ship = nullptr;  // the train template (scene)
  engine::Vec3 locationship{0.0f};           // where the next train goes
  float datalocation = 0;                    // z where the last spawning pass ended

  Makeship() = default;
  Makeship(const Makeship&) = default;
  ~Makeship() override;

  // One spawning pass over `steps` steps of 8 units.
  engine::Routine inthecreate(int steps);
  // Drops 1, 3 or 5 trains (one after another, 8 apart) in a random lane.
  void randumship();

 protected:
  void start() override;
};
