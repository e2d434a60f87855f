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

std::optional<Color> uniformMiddle(const Bitmap& picture) {
  const int x0 = picture.width / 3, x1 = picture.width - x0, y0 = picture.height / 3, y1 = picture.height - y0;
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  const std::uint8_t* first = picture.pixel(x0, y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!std::equal(first, first + 4, picture.pixel(x, y))) return std::nullopt;
  return Color{first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
}

}  // namespace engine
