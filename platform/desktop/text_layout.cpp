/*
 * Lays text out in two passes. breakLines() walks the bytes codepoint by codepoint and fills
 * lines_ with ranges and widths; layout() then sizes the block from those lines and runs a pen
 * along each to emit quads. Both passes add the same kerning and advances at the same scale, which
 * is what makes alignment by line width exact. layout() leaves the block's size and place in
 * lastSize_ and lastBlock_, and the public measure() reads them right after calling it.
 */
#include "platform/desktop/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

namespace engine {
namespace {

float horizontalFraction(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft: case TextAlignment::MiddleLeft: case TextAlignment::LowerLeft: return 0;
    case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight: return 1;
    default: return 0.5f;
  }
}

float verticalFraction(TextAlignment a) {  // 0 bottom, 1 top
  switch (a) {
    case TextAlignment::UpperLeft: case TextAlignment::UpperCenter: case TextAlignment::UpperRight: return 1;
    case TextAlignment::LowerLeft: case TextAlignment::LowerCenter: case TextAlignment::LowerRight: return 0;
    default: return 0.5f;
  }
}

// Only plain spaces are trimmed; a line made of nothing else ends up empty, with end equal to
// begin.
std::size_t trimEnd(std::string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && text[end - 1] == ' ') --end;
  return end;
}

}  // namespace

float TextLayout::measure(std::string_view text, std::size_t begin, std::size_t end, FontAtlas::Face face,
                          float scale) {
  float width = 0;
  char32_t previous = 0;
  for (std::size_t i = begin; i < end;) {
    const char32_t c = nextCodepoint(text, i);
    // The first glyph has no neighbour, so kerning starts with the second; layout() restarts its
    // pen the same way on each line.
    if (previous) width += font_.kerning(previous, c, face) * scale;
    width += font_.glyph(c, face).advance * scale;
    previous = c;
  }
  return width;
}

void TextLayout::breakLines(std::string_view text, const TextStyle& style, float maxWidth) {
  lines_.clear();
  const auto face = style.bold ? FontAtlas::Face::Bold : FontAtlas::Face::Regular;
  const float scale = style.fontSize / FontAtlas::kGlyphPixels;
  std::size_t lineBegin = 0;
  std::size_t breakAt = std::string_view::npos;  // just after the last space of the line
  float width = 0, widthAtBreak = 0;
  char32_t previous = 0;
  const auto emit = [&](std::size_t end) {
    // Measured afresh, because the running width also counts the trailing spaces and any part of a
    // word already carried past the break.
    const std::size_t trimmed = trimEnd(text, lineBegin, end);
    lines_.push_back({lineBegin, trimmed, measure(text, lineBegin, trimmed, face, scale)});
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const char32_t c = nextCodepoint(text, i);
    // The newline itself belongs to no line, and two in a row give an empty line that still takes
    // up height.
    if (c == '\n') {
      emit(at);
      lineBegin = i;
      breakAt = std::string_view::npos;
      width = 0;
      previous = 0;
      continue;
    }
    float advance = font_.glyph(c, face).advance * scale;
    if (previous) advance += font_.kerning(previous, c, face) * scale;
    // Greedy wrapping: with a width of 100, words of 40 and spaces of 10, the third word overflows
    // and the break falls after the second. A space never forces a break, and a word with no space
    // before it on its line runs over the edge instead of being split.
    if (style.wrap && c != ' ' && width + advance > maxWidth && breakAt != std::string_view::npos) {
      emit(breakAt);
      lineBegin = breakAt;
      // The scan does not go back: what was read since the break already stands on the new line,
      // so its width is kept.
      width -= widthAtBreak;
      breakAt = std::string_view::npos;
    }
    width += advance;
    if (c == ' ') {
      breakAt = i;
      widthAtBreak = width;
    }
    previous = c;
  }
  // Runs even when nothing follows the last newline, so lines_ holds at least one line.
  emit(text.size());
}

void TextLayout::layout(std::string_view text, const TextStyle& style, const Rect& rect, std::vector<GlyphQuad>& out) {
  out.clear();
  lastSize_ = Vec2(0.0f);
  // Set before the early return, so that an empty text measures as a zero-size block at the rect's
  // centre and not as the previous text.
  lastBlock_ = {rect.centre(), rect.centre()};
  if (text.empty() || style.fontSize <= 0) return;
  const Vec2 size = rect.size();
  breakLines(text, style, size.x);

  const auto face = style.bold ? FontAtlas::Face::Bold : FontAtlas::Face::Regular;
  const float scale = style.fontSize / FontAtlas::kGlyphPixels;
  const float ascent = font_.ascent() * scale;
  const float lineHeight = (font_.ascent() + font_.descent() + font_.lineGap()) * scale;
  // The gap counts only between lines: with ascent 30, descent 10 and gap 5, two lines take 2 * 45
  // - 5 = 85.
  const float blockHeight = lineHeight * static_cast<float>(lines_.size()) - font_.lineGap() * scale;
  float blockWidth = 0;
  for (const Line& l : lines_) blockWidth = std::max(blockWidth, l.width);
  lastSize_ = {blockWidth, blockHeight};

  const float hx = horizontalFraction(style.alignment);
  const float vy = verticalFraction(style.alignment);
  // The spare height is shared out by vy: a block of 40 centred in 100 has its top at 70, leaving
  // 30 above and below. A block taller than the rect gives a negative spare and sticks out.
  const float top = rect.min.y + blockHeight + (size.y - blockHeight) * vy;
  const float left = rect.min.x + (size.x - blockWidth) * hx;
  lastBlock_ = {{left, top - blockHeight}, {left + blockWidth, top}};
  float baseline = top - ascent;
  for (const Line& line : lines_) {
    // Each line is aligned in the rect by its own width, not by the block's.
    float pen = rect.min.x + (size.x - line.width) * hx;
    char32_t previous = 0;
    for (std::size_t i = line.begin; i < line.end;) {
      const char32_t c = nextCodepoint(text, i);
      if (previous) pen += font_.kerning(previous, c, face) * scale;
      const FontAtlas::Glyph& g = font_.glyph(c, face);
      if (!g.blank) {
        const Vec2 topLeft{pen + g.offset.x * scale, baseline + g.offset.y * scale};
        out.push_back({{topLeft.x, topLeft.y - g.size.y * scale},
                       {topLeft.x + g.size.x * scale, topLeft.y},
                       g.uvMin,
                       g.uvMax});
      }
      pen += g.advance * scale;
      previous = c;
    }
    baseline -= lineHeight;
  }
}

// Overwrites the results of the last layout(). The size uses the lengths of the transform's axes,
// so turning does not change it, while the screen box is upright around the turned corners: a 100
// x 20 block at scale 2, turned by 90 degrees, has size 200 x 40 and a box of 40 x 200.
TextLayout::Extent TextLayout::measure(const Text& text, const RectTransform& rect) {
  layout(text.text, TextStyle::of(text), rect.localRect(), measured_);
  const glm::mat3 toScreen = rect.localToScreen();
  Extent e{lastSize_ * Vec2{glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))}, {}};
  const Vec2 corners[] = {lastBlock_.min, {lastBlock_.min.x, lastBlock_.max.y}, lastBlock_.max,
                          {lastBlock_.max.x, lastBlock_.min.y}};
  e.screen = {Vec2{INFINITY}, Vec2{-INFINITY}};
  for (Vec2 c : corners) {
    const Vec2 p{toScreen * glm::vec3(c, 1)};
    e.screen.min = glm::min(e.screen.min, p);
    e.screen.max = glm::max(e.screen.max, p);
  }
  return e;
}

TextLayout* defaultTextLayout(std::string* error) {
  struct Loaded {
    FontAtlas font;
    std::unique_ptr<TextLayout> layout;
    std::string error;
  };
  // The load is tried once: after a failure every later call returns null with the same reason.
  // The layout keeps a reference to the font beside it, so the two must stay together.
  static Loaded* loaded = [] {
    auto* l = new Loaded;  // lives as long as the process, like the window's atlas
    // Measuring needs no glyph pixels: rendering every field cost 100 ms a process.
    if (l->font.load(kDefaultFont, kDefaultBoldFont, &l->error, FontAtlas::Fields::None))
      l->layout = std::make_unique<TextLayout>(l->font);
    return l;
  }();
  if (!loaded->layout && error) *error = loaded->error;
  return loaded->layout.get();
}

}  // namespace engine
