#pragma once
// Places the glyphs of a UI text inside its rectangle: lines broken at '\n' and, when
// wrapping, between words to fit the width; the block aligned as the text asks.
// Works in the rect's own units (canvas units), y up. Reuses its buffers: laying out
// the same texts every frame allocates nothing once they have been seen.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/desktop/font_atlas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

struct GlyphQuad {
  Vec2 min{0.0f}, max{0.0f};      // rect units, y up
  Vec2 uvMin{0.0f}, uvMax{0.0f};  // atlas, v from the top
};

struct TextStyle {
  float fontSize = 32;  // rect units per em
  bool bold = false;
  bool wrap = true;
  TextAlignment alignment = TextAlignment::MiddleCenter;

  static TextStyle of(const Text& text) { return {text.fontSize, text.bold, text.wrap, text.alignment}; }
};

class TextLayout {
 public:
  explicit TextLayout(FontAtlas& font) : font_(font) {}

  // Fills `out` (cleared first) with the glyphs of text laid out in rect.
  void layout(std::string_view text, const TextStyle& style, const Rect& rect, std::vector<GlyphQuad>& out);
  // The size of the laid-out block of the last layout(), rect units.
  Vec2 lastSize() const { return lastSize_; }
  // Where a UI text lies on screen, laid out in its rect as the UI renderer draws it.
  struct Extent {
    Vec2 size;    // the laid-out block, pixels
    Rect screen;  // the screen rectangle holding the block, pixels, origin bottom left
  };
  Extent measure(const Text& text, const RectTransform& rect);

 private:
  struct Line {
    std::size_t begin, end;  // bytes of the text, trailing spaces excluded
    float width;
  };
  void breakLines(std::string_view text, const TextStyle& style, float maxWidth);
  float measure(std::string_view text, std::size_t begin, std::size_t end, FontAtlas::Face face, float scale);

  FontAtlas& font_;
  std::vector<Line> lines_;
  std::vector<GlyphQuad> measured_;
  Vec2 lastSize_{0.0f};
  Rect lastBlock_;  // rect units
};

// A layout over the default fonts, loaded once per process on first use, for measuring
// texts without a window; null (with the reason in *error) when the fonts cannot be read.
TextLayout* defaultTextLayout(std::string* error = nullptr);

}  // namespace engine
