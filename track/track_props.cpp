/*
 * Turns items by elapsed time and switches a paint spray on trigger events.
 */
#include "track/track_props.hpp"

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"

// Scaling by frame time keeps the rate steady: 0.02 s turns 1 degree.
void quaydoituong::update() { transform().rotate({0.0f, kDegreesPerSecond * time().deltaTime, 0.0f}); }

namespace {
// The match is exact, so renaming the paint object stops the spray.
bool isPaint(const engine::Collider& other) { return other.gameObject().name() == "pain"; }
}  // namespace

void paintcans::onTriggerEnter(engine::Collider& other) {
  if (PHUN && isPaint(other)) PHUN->setActive(true);
}

void paintcans::onTriggerExit(engine::Collider& other) {
  if (PHUN && isPaint(other)) PHUN->setActive(false);
}
