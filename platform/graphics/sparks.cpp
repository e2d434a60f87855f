/*
 * Records bursts and flashes as a colour and a start time, and computes everything shown from age
 * afterwards. burstIn and flashIn reach the world's first live Sparks through of(), and do nothing
 * when it has none. The renderer must therefore ask with the same game clock that stamped the
 * start.
 */
#include "platform/graphics/sparks.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"

namespace engine {

void Sparks::burst(Vec3 at, Color color) {
  bursts_[static_cast<std::size_t>(next_)] = {at, color, world().time().time};
  next_ = (next_ + 1) % kBursts;
}

void Sparks::flash(Color color) {
  flashColor_ = color;
  flashStart_ = world().time().time;
}

Color Sparks::flashAt(double now) const {
  const double age = now - flashStart_;
  if (age < 0 || age >= kFlashSeconds) return Color::clear();
  const float left = 1 - static_cast<float>(age) / kFlashSeconds;
  // Squaring fades fast at first: halfway through, alpha is 0.55 * 0.25, about 0.14.
  return flashColor_.withAlpha(kFlashStrength * left * left);
}

// Out and up in a ring, slowing, then falling a little.
Vec3 Sparks::sparkOffset(int i, float age) {
  constexpr float kSpeed = 5, kDrag = 4, kFall = 6;
  const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / kSparksPerBurst;
  const Vec3 direction = glm::normalize(Vec3(std::cos(angle), i % 2 ? 1.1f : 0.6f, std::sin(angle)));
  // Drag caps the travel at kSpeed / kDrag = 1.25 units; at age 0.4 it is about 1.0.
  const float travelled = kSpeed * (1 - std::exp(-kDrag * age)) / kDrag;
  return direction * travelled - Vec3(0, kFall * age * age / 2, 0);
}

float Sparks::sparkSize(float age) {
  if (age < 0 || age >= kBurstSeconds) return 0;
  return 0.28f * (1 - age / kBurstSeconds);
}

Sparks* Sparks::of(const World& world) {
  for (Sparks* s : live())
    if (&s->world() == &world) return s;
  return nullptr;
}

void burstIn(World& world, Vec3 at, Color color) {
  if (Sparks* s = Sparks::of(world)) s->burst(at, color);
}

void flashIn(World& world, Color color) {
  if (Sparks* s = Sparks::of(world)) s->flash(color);
}

}  // namespace engine
