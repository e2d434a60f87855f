/*
 * Cuts a rect into up to nine textured quads and finds which parts of them can be drawn as flat
 * colour. uniformReach builds on uniformMiddle to measure how far the middle's colour runs into
 * the border, and splitEdges relies on the order in which nineSlice pushes its quads.
 */
#include "platform/desktop/nine_slice.hpp"

#include <algorithm>

namespace engine {

void nineSlice(const Rect& rect, float corner, Vec2 uvBorder, std::vector<SliceQuad>& quads) {
  quads.clear();
  const Vec2 size = rect.size();
  // A rect 10 wide with corner 8 gets c.x = 5, so the middle column has no width and is dropped
  // below.
  const Vec2 c{std::clamp(corner, 0.0f, size.x / 2), std::clamp(corner, 0.0f, size.y / 2)};
  const float xs[4] = {rect.min.x, rect.min.x + c.x, rect.max.x - c.x, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + c.y, rect.max.y - c.y, rect.max.y};
  const float us[4] = {0, uvBorder.x, 1 - uvBorder.x, 1};
  const float vs[4] = {1, 1 - uvBorder.y, uvBorder.y, 0};  // the picture's rows run from its top
  // Rows go bottom to top and columns left to right: with nothing dropped, quad 4 is the middle
  // and 1, 3, 5 and 7 are the edges.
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

int uniformReach(const Bitmap& picture, int border) {
  if (!uniformMiddle(picture) || border <= 0 || 2 * border > std::min(picture.width, picture.height)) return 0;
  const std::uint8_t* middle = picture.pixel(picture.width / 2, picture.height / 2);
  const auto same = [&](int x, int y) { return std::equal(middle, middle + 4, picture.pixel(x, y)); };
  // What the edges sample: the middle's span, a pixel wider on each side for the filter.
  const int x0 = border - 1, x1 = picture.width - border + 1;
  const int y0 = border - 1, y1 = picture.height - border + 1;
  int reach = 0;
  for (int k = 1; k <= border; ++k) {
    bool uniform = true;
    for (int x = x0; uniform && x < x1; ++x) uniform = same(x, border - k) && same(x, picture.height - border + k - 1);
    for (int y = y0; uniform && y < y1; ++y) uniform = same(border - k, y) && same(picture.width - border + k - 1, y);
    if (!uniform) break;
    reach = k;
  }
  return std::max(reach - 1, 0);
}

void splitEdges(std::vector<SliceQuad>& quads, float share, std::vector<SliceQuad>& flat) {
  flat.clear();
  // With a piece missing the indices below would name other quads, so nothing is cut.
  if (quads.size() != 9 || share <= 0) return;
  // axis 0: x, 1: y; innerAtMax: the middle lies past the quad's max on that axis.
  const auto cut = [&](SliceQuad& q, int axis, bool innerAtMax) {
    const float lo = q.min[axis], hi = q.max[axis];
    // For y from 0 to 10, share 0.25 and the middle above, at is 7.5: the outer part keeps 0 to
    // 7.5.
    const float at = innerAtMax ? hi - share * (hi - lo) : lo + share * (hi - lo);
    const float uvAt = q.uvMin[axis] + (at - lo) / (hi - lo) * (q.uvMax[axis] - q.uvMin[axis]);
    // The copy keeps the whole edge's texture coordinates; only the outer part's are cut to fit.
    SliceQuad inner = q;
    if (innerAtMax) {
      inner.min[axis] = at;
      q.max[axis] = at;
      q.uvMax[axis] = uvAt;
    } else {
      inner.max[axis] = at;
      q.min[axis] = at;
      q.uvMin[axis] = uvAt;
    }
    flat.push_back(inner);
  };
  cut(quads[1], 1, true);   // bottom
  cut(quads[7], 1, false);  // top
  cut(quads[3], 0, true);   // left
  cut(quads[5], 0, false);  // right
}

}  // namespace engine
