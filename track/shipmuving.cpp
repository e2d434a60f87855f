/*
 * Compares the runner's z with the holder's each frame and either advances the body, lets it wait,
 * or puts it back at the holder.
 */
#include "track/shipmuving.hpp"

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "runner/playermuving.hpp"

void Shipmuving::start() { con = gameObject().findChild("tauchetdi"); }

void Shipmuving::update() {
  Playermuving* runner = Playermuving::player;
  if (!runner || !Playermuving::isplay || !con) return;
  const float p = runner->transform().position().z;
  const engine::Vec3 holder = transform().position();
  const float t = holder.z;
  engine::Transform& body = con->transform();
  // A lambda, since the body may move between the two tests below and the second must see the new
  // distance.
  const auto runOut = [&] { return glm::distance(holder, body.position()) > kRunOut; };
  const bool homeClear = !homeInReach(t, p);
  if (t - 50 < p && p < t + 80 && Playermuving::speedmuving > kMinRunSpeed && (homeClear || !runOut()))
    body.translate({0.0f, 0.0f, -kSpeed * time().deltaTime});
  if ((runOut() && homeClear) || (t + 78 < p && p < t + 80)) body.setPosition(holder);
}
