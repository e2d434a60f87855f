/*
 * Checks that radialFill turns a fill fraction, an origin edge and a direction into a triangle fan
 * over the unit square, with the square's centre as its first point. One test compares exact
 * outlines; the other adds up the fan's triangles and compares their area with the fraction. The
 * calls in a test share one vector, so points left over from an earlier call would show in the
 * point count or the area.
 */
#include "platform/desktop/radial_fill.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Adds up the triangles that share fan[0]. Taking the absolute area of each lets clockwise and
// counterclockwise fans count alike; fewer than three points give 0.
float fanArea(const std::vector<Vec2>& fan) {
  float area = 0;
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

void expectPoints(const std::vector<Vec2>& fan, const std::vector<Vec2>& expected) {
  ASSERT_EQ(fan.size(), expected.size());
  for (std::size_t i = 0; i < fan.size(); ++i) {
    EXPECT_NEAR(fan[i].x, expected[i].x, 1e-5f) << "point " << i;
    EXPECT_NEAR(fan[i].y, expected[i].y, 1e-5f) << "point " << i;
  }
}

TEST(RadialFillTest, SweepsFromTheOriginEdgeInTheAskedDirection) {
  std::vector<Vec2> fan;
  radialFill(0.25f, FillOrigin::Top, true, fan);  // a quarter clockwise from the top: the top right
  expectPoints(fan, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
  radialFill(0.25f, FillOrigin::Top, false, fan);
  expectPoints(fan, {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}});
  radialFill(0.5f, FillOrigin::Bottom, true, fan);  // the left half
  expectPoints(fan, {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}});
  radialFill(0.125f, FillOrigin::Right, false, fan);
  expectPoints(fan, {{0.5f, 0.5f}, {1, 0.5f}, {1, 1}});
}

// Every eighth of a turn reaches a corner or an edge's middle, so the area is the fill.
TEST(RadialFillTest, CoversTheFilledShareOfTheSquare) {
  std::vector<Vec2> fan;
  for (FillOrigin origin : {FillOrigin::Left, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Top})
    for (bool clockwise : {true, false})
      for (int eighths = 0; eighths <= 8; ++eighths) {
        radialFill(static_cast<float>(eighths) / 8, origin, clockwise, fan);
        EXPECT_NEAR(fanArea(fan), static_cast<float>(eighths) / 8, 1e-5f);
        for (const Vec2& p : fan) {
          EXPECT_GE(std::min(p.x, p.y), -1e-6f);
          EXPECT_LE(std::max(p.x, p.y), 1 + 1e-6f);
        }
      }
  // Fractions outside 0 to 1 act as the nearest end: 2 fills the whole square, and -1 leaves one
  // point, which makes no triangle.
  radialFill(2.0f, FillOrigin::Top, true, fan);
  EXPECT_NEAR(fanArea(fan), 1.0f, 1e-5f);
  radialFill(-1.0f, FillOrigin::Top, true, fan);
  EXPECT_EQ(fan.size(), 1u);
}

}  // namespace
}  // namespace engine
