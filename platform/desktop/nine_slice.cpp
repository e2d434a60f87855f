#include "platform/desktop/nine_slice.hpp"

#include <algorithm>

namespace engine {

void nineSlice(const Rect& rect, float corner, Vec2 uvBorder, std::vector<SliceQuad>& quads) {
  quads.clear();
  const Vec2 size = rect.size();
  const Vec2 c{std::clamp(corner, 0.0f, size.x / 2), std::clamp(corner, 0.0f, size.y / 2)};
  const float xs[4] = {rect.min.x, rect.min.x + c.x, rect.max.x - c.x, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + c.y, rect.max.y - c.y, rect.max.y};
  const float us[4] = {0, uvBorder.x, 1 - uvBorder.x, 1};
  const float vs[4] = {1, 1 - uvBorder.y, uvBorder.y, 0};  // the picture's rows run from its top
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
        quads.push_back({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}});
}

}  // namespace engine
