/*
 * Checks how text becomes glyph quads: wrapping, alignment, size, weight, and what happens to
 * bytes that are not valid UTF-8. The layout tests share one font atlas, loaded once for the
 * suite, while each test has its own layout and quad list. They go through lay(), which refills
 * that list and returns the box around the glyphs with an estimated line count. The decoder is
 * also tested alone, and a last test compares two atlases loaded from the same fonts, one of them
 * without fields.
 */
#include "platform/desktop/text_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // Runs once, before any fixture object is built; the layout member dereferences this pointer
  // during construction, so the atlas has to exist by then.
  static void SetUpTestSuite() {
    font = new FontAtlas();
    std::string error;
    ASSERT_TRUE(font->load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &error))
        << error;
  }
  static void TearDownTestSuite() { delete font; }

  struct Bounds {
    // The box starts inside out, so the first quad sets both corners. Text without quads leaves it
    // that way, so its min and max mean nothing.
    Vec2 min{1e9f}, max{-1e9f};
    int lines = 0;
  };
  // Besides the returned bounds, the quads of the latest call stay in the fixture, where tests
  // count them.
  Bounds lay(std::string_view text, TextStyle style, Rect rect) {
    layout.layout(text, style, rect, quads);
    Bounds b;
    for (const GlyphQuad& q : quads) {
      b.min = glm::min(b.min, q.min);
      b.max = glm::max(b.max, q.max);
    }
    // The block is whole line heights high, less one line gap.
    const float scale = style.fontSize / FontAtlas::kGlyphPixels;
    const float lineHeight = (font->ascent() + font->descent() + font->lineGap()) * scale;
    // Adding the missing gap back makes the height a whole number of line heights. The half rounds
    // to the nearest count, so that 1.98 becomes 2 and not 1.
    b.lines = static_cast<int>((layout.lastSize().y + font->lineGap() * scale) / lineHeight + 0.5f);
    return b;
  }

  static inline FontAtlas* font = nullptr;
  TextLayout layout{*font};
  std::vector<GlyphQuad> quads;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsToFitTheWidthAndBreaksAtNewlines) {
  const Rect narrow{{0, 0}, {200, 300}};
  // The style gives size, bold, wrap and alignment, in that order.
  const Bounds wrapped = lay("coins keys and boards", {32, false, true, TextAlignment::UpperLeft}, narrow);
  EXPECT_GE(wrapped.lines, 2);
  EXPECT_LE(wrapped.max.x, 200.5f);
  // 5 + 4 + 3 + 6 letters; a quad for each of the three spaces would make it 21.
  EXPECT_EQ(quads.size(), 18u);  // every letter, no spaces

  const Bounds runOn = lay("coins keys and boards", {32, false, false, TextAlignment::UpperLeft}, narrow);
  EXPECT_EQ(runOn.lines, 1);
  EXPECT_GT(runOn.max.x, 200.0f);  // runs past the edge

  EXPECT_EQ(lay("one\ntwo", {32, false, false, TextAlignment::UpperLeft}, narrow).lines, 2);
  // With no space to break at, a word wider than the rect stays whole on its line, even with
  // wrapping on.
  EXPECT_EQ(lay("unbreakablewordthatistoolong", {32, false, true, TextAlignment::UpperLeft}, narrow).lines, 1);
}

TEST_F(TextLayoutTest, AlignsTheBlockInsideTheRect) {
  // The corners are the smallest and largest x and y, and y grows upward: upper text meets 250,
  // lower text meets 50, and the centre is (300, 150).
  const Rect rect{{100, 50}, {500, 250}};
  const Bounds left = lay("Score", {40, false, true, TextAlignment::UpperLeft}, rect);
  EXPECT_NEAR(left.min.x, 100, 5);
  // Glyphs need not fill their line's full height, so a gap of up to 12 below the top edge is
  // accepted, but nothing may stick out above it.
  EXPECT_NEAR(left.max.y, 250, 12);
  EXPECT_LE(left.max.y, 250);
  const Bounds right = lay("Score", {40, false, true, TextAlignment::LowerRight}, rect);
  EXPECT_NEAR(right.max.x, 500, 5);
  EXPECT_NEAR(right.min.y, 50, 12);
  EXPECT_GE(right.min.y, 50);
  const Bounds centre = lay("Score", {40, false, true, TextAlignment::MiddleCenter}, rect);
  EXPECT_NEAR((centre.min.x + centre.max.x) / 2, 300, 3);
  EXPECT_NEAR((centre.min.y + centre.max.y) / 2, 150, 6);
}

TEST_F(TextLayoutTest, SizeScalesTheTextAndBoldIsWider) {
  const Rect rect{{0, 0}, {2000, 400}};
  const Bounds small = lay("Rail Run", {20, false, false, TextAlignment::LowerLeft}, rect);
  const Bounds large = lay("Rail Run", {40, false, false, TextAlignment::LowerLeft}, rect);
  EXPECT_NEAR((large.max.x - large.min.x) / (small.max.x - small.min.x), 2.0f, 0.05f);
  const Bounds bold = lay("Rail Run", {40, true, false, TextAlignment::LowerLeft}, rect);
  EXPECT_GT(bold.max.x - bold.min.x, large.max.x - large.min.x);
  lay("", {40, false, false, TextAlignment::LowerLeft}, rect);
  // The call before left glyphs in the list, so this also shows that a layout drops the old quads.
  EXPECT_TRUE(quads.empty());
}

TEST(Utf8Test, DecodesCodePointsAndReplacesBadBytes) {
  // The last three cases are malformed. A lead byte followed by a plain letter gives one U+FFFD
  // and keeps the letter; a sequence cut off after two bytes gives one U+FFFD for both.
  const struct {
    std::string_view text;
    std::vector<char32_t> expected;
  } cases[] = {
      {"A\xc3\xa9", {U'A', 0xe9}},
      {"\xe2\x82\xac", {0x20ac}},
      {"\xf0\x9f\x9a\x82", {0x1f682}},
      {"\xff" "A", {0xfffd, U'A'}},
      {"\xe2\x82", {0xfffd}},  // cut short at the end
      {"\xc3" "A", {0xfffd, U'A'}},
  };
  for (const auto& c : cases) {
    std::vector<char32_t> decoded;
    // nextCodepoint moves i forward itself, so the loop ends only because even a bad byte uses up
    // at least one position.
    for (std::size_t i = 0; i < c.text.size();) decoded.push_back(nextCodepoint(c.text, i));
    EXPECT_EQ(decoded, c.expected);
  }
}

TEST_F(TextLayoutTest, GlyphsOutsideTheFontOrBadBytesStillLayOut) {
  // Two letters among a stray byte, a cut sequence and an emoji; only the letters are sure to give
  // quads, hence the minimum of two.
  const Bounds b = lay("x\xff\xe2\x82y\xf0\x9f\x9a\x82", {32, false, false, TextAlignment::LowerLeft}, {{0, 0}, {900, 100}});
  EXPECT_EQ(b.lines, 1);
  EXPECT_GE(quads.size(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The measuring atlas (no fields) places every glyph where the drawing one does.
TEST(FontAtlasTest, WithoutFieldsGlyphsKeepTheirPlaceAndSize) {
  FontAtlas drawn, measured;
  std::string error;
  ASSERT_TRUE(drawn.load(kDefaultFont, kDefaultBoldFont, &error)) << error;
  ASSERT_TRUE(measured.load(kDefaultFont, kDefaultBoldFont, &error, FontAtlas::Fields::None)) << error;
  for (const FontAtlas::Face face : {FontAtlas::Face::Regular, FontAtlas::Face::Bold})
    for (char32_t c : std::u32string(U"Ag ,.W\u00e9")) {
      // Compared exactly, without a tolerance: a small difference per glyph would add up along a
      // line of text.
      const FontAtlas::Glyph& a = drawn.glyph(c, face);
      const FontAtlas::Glyph& b = measured.glyph(c, face);
      EXPECT_EQ(a.advance, b.advance) << static_cast<int>(c);
      EXPECT_EQ(a.blank, b.blank) << static_cast<int>(c);
      EXPECT_EQ(a.offset, b.offset) << static_cast<int>(c);
      EXPECT_EQ(a.size, b.size) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace engine
