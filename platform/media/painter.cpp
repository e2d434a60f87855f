/*
 * Rasterises shapes from signed distances, negative inside and positive outside. Each shape method
 * works out its bounds and a distance function, and paint turns the distance at every pixel centre
 * into coverage and blends it into the target. A new shape needs only those two things, but its
 * bounds must hold the whole shape or it is cut off.
 */
#include "platform/media/painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace engine {
namespace {

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Clamping t gives strokes their round ends; a zero-length segment falls back to the distance
  // from a.
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Bitmap blankBitmap(int width, int height) {
  return Bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
}

// Visits only the pixels of the shape's bounds (grown by the softness) and blends each by
// its coverage, straight alpha over straight alpha.
template <class Distance>
void Painter::paint(Vec2 min, Vec2 max, float softness, Color color, Distance distance) {
  // Keeps the division by softness below finite when a caller passes 0.
  softness = std::max(softness, 1e-3f);
  const float grow = softness + 1;
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x - grow)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y - grow)));
  const int x1 = std::min(target_.width, static_cast<int>(std::ceil(max.x + grow)));
  const int y1 = std::min(target_.height, static_cast<int>(std::ceil(max.y + grow)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float d = distance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // At softness 1 a centre on the edge gets 0.5, one 0.25 pixels inside gets 0.75, and one
      // half a pixel outside gets 0.
      const float coverage = std::clamp(0.5f - d / softness, 0.0f, 1.0f) * color.a;
      if (coverage <= 0) continue;
      std::uint8_t* px = &target_.rgba[(static_cast<std::size_t>(y) * target_.width + x) * 4];
      const float below = px[3] / 255.0f;
      if (erasing) {
        px[3] = toByte(below * (1 - coverage));
        continue;
      }
      const float alpha = coverage + below * (1 - coverage);
      const float src[3] = {color.r, color.g, color.b};
      // Dividing by alpha returns the colour to straight form: half-covering red on a transparent
      // pixel stays full red at alpha 0.5. Coverage is above 0 here, so alpha is too.
      for (int c = 0; c < 3; ++c)
        px[c] = toByte((src[c] * coverage + px[c] / 255.0f * below * (1 - coverage)) / alpha);
      px[3] = toByte(alpha);
    }
}

void Painter::circle(Vec2 centre, float radius, Color color, float softness) {
  paint(centre - Vec2{radius}, centre + Vec2{radius}, softness, color,
        [&](Vec2 p) { return glm::length(p - centre) - radius; });
}

void Painter::ring(Vec2 centre, float radius, float width, Color color) {
  const float outer = radius + width / 2;
  paint(centre - Vec2{outer}, centre + Vec2{outer}, 1, color,
        [&](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width / 2; });
}

void Painter::roundedRect(Vec2 min, Vec2 max, float radius, Color color, float softness) {
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 half = (max - min) * 0.5f;
  // A radius past half the shorter side is cut to it, giving a pill shape.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  paint(min, max, softness, color, [&](Vec2 p) {
    // q is measured from the centre of the nearest corner's arc. For a 20 x 10 box with radius 3,
    // the middle of the right side gives q = (3, -2) and a distance of 3 + 0 - 3 = 0.
    const Vec2 q = glm::abs(p - centre) - half + Vec2{radius};
    return glm::length(glm::max(q, Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  });
}

void Painter::polygon(std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;
  Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
  for (Vec2 p : points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  paint(min, max, 1, color, [&](Vec2 p) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vec2 a = points[i], b = points[j];
      nearest = std::min(nearest, distanceToSegment(p, a, b));
      // Counts the edges crossed to the right of p; an odd count means inside, whichever way the
      // points wind. The one-sided comparison counts a shared corner consistently and skips level
      // edges, which would divide by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

void Painter::line(Vec2 a, Vec2 b, float width, Color color) {
  const float half = width / 2;
  paint(glm::min(a, b) - Vec2{half}, glm::max(a, b) + Vec2{half}, 1, color,
        [&](Vec2 p) { return distanceToSegment(p, a, b) - half; });
}

}  // namespace engine
