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
  // The corners the sweep passes, by how far along it they lie.
  float offsets[4];
  int n = 0;
  for (float corner = 45; corner < 360; corner += 90) {
    const float offset = std::fmod((corner - start) * turn + 720.0f, 360.0f);
    if (offset > 0 && offset < sweep) offsets[n++] = offset;
  }
  std::sort(offsets, offsets + n);
  fan.push_back(edgePoint(start));
  for (int i = 0; i < n; ++i) fan.push_back(edgePoint(start + turn * offsets[i]));
  fan.push_back(edgePoint(start + turn * sweep));
}

}  // namespace engine
