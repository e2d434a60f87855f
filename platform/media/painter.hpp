#pragma once
// Pictures drawn in code: anti-aliased circles, rings, rounded rectangles, polygons and
// strokes painted over a Bitmap, for icons and UI shapes made once at start. Each shape
// is a distance from its edge; a pixel is covered by how far its centre lies inside,
// over `softness` pixels (1: a crisp anti-aliased edge; more: a blur, for shadows).
// Coordinates are pixels from the top left, y down.

#include <span>

#include "platform/core/math.hpp"
#include "platform/graphics/color.hpp"
#include "platform/media/bitmap.hpp"

namespace engine {

// A transparent picture of width x height.
Bitmap blankBitmap(int width, int height);

class Painter {
 public:
  explicit Painter(Bitmap& target) : target_(target) {}

  // Shapes painted while erasing take away what they cover instead of adding colour
  // (the colour's alpha scales how much): holes, cut-outs.
  bool erasing = false;

  void circle(Vec2 centre, float radius, Color color, float softness = 1);
  void ring(Vec2 centre, float radius, float width, Color color);
  void roundedRect(Vec2 min, Vec2 max, float radius, Color color, float softness = 1);
  // Any simple polygon (convex or not), its points in order.
  void polygon(std::span<const Vec2> points, Color color);
  // A stroke from a to b with round ends.
  void line(Vec2 a, Vec2 b, float width, Color color);

 private:
  template <class Distance>
  void paint(Vec2 min, Vec2 max, float softness, Color color, Distance distance);

  Bitmap& target_;
};

}  // namespace engine
