#include "platform/media/painter.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

int alphaAt(const Bitmap& b, int x, int y) { return b.pixel(x, y)[3]; }

struct ShapeCase {
  std::string name;
  std::function<void(Painter&)> paint;
  int insideX, insideY;    // a pixel well inside
  int outsideX, outsideY;  // a pixel outside, though within the shape's bounds
  int edgeX, edgeY;        // a pixel the edge crosses near its centre
};

// Each edge below passes through its edge pixel's centre. Every shape covers its inside fully in its colour, leaves the rest of its bounds
// untouched and blends a pixel its edge crosses part way: anti-aliased, not stepped.
TEST(PainterTest, ShapesCoverTheirInsideAndSoftenTheirEdge) {
  const std::vector<Vec2> triangle = {{4.5f, 4}, {28, 4}, {4.5f, 28}};
  const std::vector<Vec2> notch = {{4, 4}, {28.5f, 4}, {28.5f, 28}, {16, 12}, {4, 28}};  // not convex
  const ShapeCase cases[] = {
      {"circle", [](Painter& p) { p.circle({16, 16}, 10.5f, Color::hex(0xff0000)); }, 16, 16, 2, 2, 26, 16},
      {"ring", [](Painter& p) { p.ring({16, 16}, 10, 5, Color::hex(0xff0000)); }, 26, 16, 16, 16, 28, 16},
      {"rounded rect", [](Painter& p) { p.roundedRect({4, 4}, {28, 28.5f}, 8, Color::hex(0xff0000)); }, 16, 16, 4, 4,
       16, 28},
      {"triangle", [&](Painter& p) { p.polygon(triangle, Color::hex(0xff0000)); }, 8, 8, 24, 24, 4, 16},
      {"concave polygon", [&](Painter& p) { p.polygon(notch, Color::hex(0xff0000)); }, 24, 20, 16, 24, 28, 16},
      {"line", [](Painter& p) { p.line({4, 16}, {28, 16}, 7, Color::hex(0xff0000)); }, 16, 16, 16, 8, 16, 19},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap b = blankBitmap(32, 32);
    Painter painter{b};
    c.paint(painter);
    EXPECT_EQ(alphaAt(b, c.insideX, c.insideY), 255);
    EXPECT_EQ(b.pixel(c.insideX, c.insideY)[0], 255);
    EXPECT_EQ(b.pixel(c.insideX, c.insideY)[1], 0);
    EXPECT_EQ(alphaAt(b, c.outsideX, c.outsideY), 0);
    EXPECT_GT(alphaAt(b, c.edgeX, c.edgeY), 40);
    EXPECT_LT(alphaAt(b, c.edgeX, c.edgeY), 215);
  }
}

TEST(PainterTest, ColourBlendsOverWhatIsThere) {
  Bitmap b = blankBitmap(8, 8);
  Painter painter{b};
  painter.roundedRect({0, 0}, {8, 8}, 0, Color::hex(0x0000ff));
  painter.circle({4, 4}, 10, Color::hex(0xff0000, 0.5f));
  const std::uint8_t* px = b.pixel(4, 4);
  EXPECT_NEAR(px[0], 128, 1);
  EXPECT_NEAR(px[2], 127, 1);
  EXPECT_EQ(px[3], 255);
  // Half over nothing keeps its own colour at half cover, not darkened towards black.
  Bitmap clear = blankBitmap(8, 8);
  Painter{clear}.circle({4, 4}, 10, Color::hex(0xff0000, 0.5f));
  EXPECT_EQ(clear.pixel(4, 4)[0], 255);
  EXPECT_NEAR(clear.pixel(4, 4)[3], 128, 1);
}

TEST(PainterTest, ErasingCutsAHole) {
  Bitmap b = blankBitmap(32, 32);
  Painter painter{b};
  painter.circle({16, 16}, 14, Color::white());
  painter.erasing = true;
  painter.circle({16, 16}, 5, Color::white());
  EXPECT_EQ(alphaAt(b, 16, 16), 0);
  EXPECT_EQ(alphaAt(b, 16, 26), 255);
}

TEST(PainterTest, SoftnessSpreadsTheEdgeForShadows) {
  Bitmap crisp = blankBitmap(64, 64), soft = blankBitmap(64, 64);
  Painter{crisp}.roundedRect({16, 16}, {48, 48}, 6, Color::black());
  Painter{soft}.roundedRect({16, 16}, {48, 48}, 6, Color::black(), 12);
  EXPECT_EQ(alphaAt(crisp, 32, 12), 0);
  EXPECT_GT(alphaAt(soft, 32, 12), 0);  // the blur reaches past the edge
  EXPECT_LT(alphaAt(soft, 32, 18), 255);
  EXPECT_EQ(alphaAt(soft, 32, 32), 255);
}

TEST(PainterTest, ShapesPastTheEdgeOfThePictureAreClipped) {
  Bitmap b = blankBitmap(8, 8);
  Painter painter{b};
  painter.circle({-20, -20}, 30, Color::white());
  painter.line({-100, 4}, {100, 4}, 2, Color::white());
  EXPECT_EQ(alphaAt(b, 0, 0), 255);
  EXPECT_EQ(alphaAt(b, 7, 7), 0);
}

}  // namespace
}  // namespace engine
