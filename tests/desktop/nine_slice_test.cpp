#include "platform/desktop/nine_slice.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

float area(const std::vector<SliceQuad>& quads) {
  float sum = 0;
  for (const SliceQuad& q : quads) sum += (q.max.x - q.min.x) * (q.max.y - q.min.y);
  return sum;
}

// The bottom-left corner keeps its size and shows the picture's bottom-left corner; the
// middle stretches over the rest; together the pieces tile the rect.
TEST(NineSliceTest, CornersKeepTheirSizeAndThePiecesTileTheRect) {
  std::vector<SliceQuad> quads;
  nineSlice(Rect{{10, 20}, {210, 120}}, 30, {0.25f, 0.25f}, quads);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_FLOAT_EQ(area(quads), 200 * 100);
  const SliceQuad& corner = quads.front();
  EXPECT_EQ(corner.min, (Vec2{10, 20}));
  EXPECT_EQ(corner.max, (Vec2{40, 50}));
  EXPECT_EQ(corner.uvMin, (Vec2{0, 1}));
  EXPECT_EQ(corner.uvMax, (Vec2{0.25f, 0.75f}));
  const SliceQuad& middle = quads[4];
  EXPECT_EQ(middle.min, (Vec2{40, 50}));
  EXPECT_EQ(middle.max, (Vec2{180, 90}));
  EXPECT_EQ(middle.uvMin, (Vec2{0.25f, 0.75f}));
  EXPECT_EQ(middle.uvMax, (Vec2{0.75f, 0.25f}));
  EXPECT_EQ(quads.back().uvMax, (Vec2{1, 0}));
}

// A rect smaller than two corners shrinks them to half its side instead of folding them
// over each other; the empty middle row is left out.
TEST(NineSliceTest, ASmallRectShrinksItsCorners) {
  std::vector<SliceQuad> quads;
  nineSlice(Rect{{0, 0}, {100, 40}}, 30, {0.25f, 0.25f}, quads);
  EXPECT_EQ(quads.size(), 6u);
  EXPECT_FLOAT_EQ(area(quads), 100 * 40);
  for (const SliceQuad& q : quads) {
    EXPECT_GE(q.min.y, 0);
    EXPECT_LE(q.max.y, 40);
  }
  EXPECT_EQ(quads.front().max, (Vec2{30, 20}));
}

// The middle third decides: a frame of another colour around it does not matter, one
// pixel of another colour inside it does.
TEST(NineSliceTest, AMiddleOfOneColourIsFoundAndAnyOtherIsNot) {
  Bitmap picture{9, 9, std::vector<std::uint8_t>(9 * 9 * 4, 0)};
  for (int y = 3; y < 6; ++y)
    for (int x = 3; x < 6; ++x) std::fill_n(&picture.rgba[(static_cast<std::size_t>(y) * 9 + x) * 4], 4, 255);
  const std::optional<Color> middle = uniformMiddle(picture);
  ASSERT_TRUE(middle.has_value());
  EXPECT_EQ(*middle, Color::white());
  picture.rgba[(static_cast<std::size_t>(5) * 9 + 4) * 4 + 3] = 254;
  EXPECT_FALSE(uniformMiddle(picture).has_value());
}

// A 12-pixel picture with 6-pixel borders: white everywhere but its outer `frame` pixels
// (the shadow), transparent.
Bitmap framedPicture(int frame) {
  Bitmap picture{12, 12, std::vector<std::uint8_t>(12 * 12 * 4, 255)};
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (std::min({x, y, 11 - x, 11 - y}) < frame) picture.rgba[(static_cast<std::size_t>(y) * 12 + x) * 4 + 3] = 0;
  return picture;
}

// The middle's colour reaches 6 - frame pixels into each border, one less is kept for the
// filter; a single odd pixel on one side's sampled span limits every side.
TEST(NineSliceTest, TheMiddlesColourReachesIntoTheBordersAsFarAsEveryEdgeHasIt) {
  EXPECT_EQ(uniformReach(framedPicture(2), 6), 3);
  EXPECT_EQ(uniformReach(framedPicture(0), 6), 5);
  Bitmap odd = framedPicture(2);
  odd.rgba[(static_cast<std::size_t>(6) * 12 + 3) * 4] = 0;  // the left border, 3 in from the middle
  EXPECT_EQ(uniformReach(odd, 6), 1);
  EXPECT_EQ(uniformReach(Bitmap{12, 12, std::vector<std::uint8_t>(12 * 12 * 4, 0)}, 0), 0);
}

// The edges lose their inner share to the flat list; the pieces still tile the rect and
// each cut edge samples only its outer part of the picture.
TEST(NineSliceTest, SplitEdgesHandsTheInnerPartOfEachEdgeToTheFlatFill) {
  std::vector<SliceQuad> quads, flat;
  nineSlice(Rect{{0, 0}, {200, 100}}, 40, {0.25f, 0.25f}, quads);
  splitEdges(quads, 0.5f, flat);
  ASSERT_EQ(flat.size(), 4u);
  EXPECT_FLOAT_EQ(area(quads) + area(flat), 200 * 100);
  const SliceQuad& bottom = quads[1];
  EXPECT_EQ(bottom.max.y, 20);
  EXPECT_FLOAT_EQ(bottom.uvMax.y, 1 - 0.125f);
  EXPECT_EQ(flat[0].min.y, 20);
  EXPECT_EQ(flat[0].max.y, 40);
  const SliceQuad& right = quads[5];
  EXPECT_EQ(right.min.x, 180);
  EXPECT_FLOAT_EQ(right.uvMin.x, 1 - 0.125f);
  splitEdges(quads, 0, flat);
  EXPECT_TRUE(flat.empty());
}

}  // namespace
}  // namespace engine
