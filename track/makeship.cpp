/*
 * Walks a spawn point along z on a timer and places rows of trains in a drawn lane. inthecreate
 * sets locationship.z anew at each step, so what randumship adds to it does not pile up.
 */
#include "track/makeship.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"

namespace {

constexpr float kStep = 8;
constexpr float kTrainY = 1.6f;
constexpr float kLaneX[3] = {0.0f, -2.5f, 2.5f};

bool spawnsAt(int i) { return i == 29 || (i % 5 == 0 && i <= 25); }

}  // namespace

Makeship::~Makeship() {
  if (makeshipinstan == this) makeshipinstan = nullptr;
}

void Makeship::start() {
  makeshipinstan = this;
  startRoutine(inthecreate(30));
}

engine::Routine Makeship::inthecreate(int steps) {
  co_await engine::seconds(1);
  locationship.x = 0;
  locationship.y = kTrainY;
  for (int i = 0; i < steps; ++i) {
    locationship.z = datalocation + kStep * static_cast<float>(i);
    if (spawnsAt(i)) randumship();
    co_await engine::seconds(0.01);
  }
  // The last drop may have moved z beyond the last step: from datalocation 0, step 29 is z 232,
  // and three trains move it to 256, one step past the last of them.
  datalocation = locationship.z;
}

void Makeship::randumship() {
  const int r = random().range(0, 3);
  engine::log().info(fmt::format("cho ra {}", r));
  locationship.x = kLaneX[random().range(0, 3)];
  if (!ship) {
    engine::log().warning("Makeship: ship is not set in the scene");
    return;
  }
  const int copies = 2 * r + 1;
  for (int k = 0; k < copies; ++k) {
    world().instantiate(*ship, locationship, transform().rotation());
    if (r > 0) locationship.z += kStep;
  }
}
