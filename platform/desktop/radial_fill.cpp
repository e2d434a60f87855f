#include "platform/desktop/radial_fill.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float startAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: return 270;
  }
  return 270;
}

// The point of the unit square's edge seen from its centre at `degrees`.
Vec2 edgePoint(float degrees) {
  const float a = glm::radians(degrees);
  const Vec2 d{std::cos(a), std::sin(a)};
  return Vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

}  // namespace

void radialFill(float fill, FillOrigin origin, bool clockwise, std::vector<Vec2>& fan) {
  fan.clear();
  fan.push_back(Vec2(0.5f));
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (!(fill > 0)) return;
  const float start = startAngle(origin);
  const float sweep = 360.0f * fill;
  const float turn = clockwise ? -1.0f : 1.0f;
  fan.push_back(edgePoint(start));
  // The corners lie every 90 degrees from 45: the sweep passes them in turn, from the
  // first one past the start.
  float first = std::fmod((45 - start) * turn + 720.0f, 90.0f);
  if (!(first > 0)) first += 90;
  for (float offset = first; offset < sweep; offset += 90) fan.push_back(edgePoint(start + turn * offset));
  fan.push_back(edgePoint(start + turn * sweep));
}

}  // namespace engine
