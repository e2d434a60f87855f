#pragma once
// Glyphs of a TrueType font (stb_truetype) rendered as signed distance fields into one
// 8-bit atlas, added on first use. Distance fields stay sharp at any scale, so one
// glyph size serves every text size and window size. No GL here: the UI renderer
// uploads the atlas when it changed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

// The fonts every text is drawn in unless told otherwise.
inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontAtlas {
 public:
  static constexpr int kAtlasSize = 1024;  // pixels, square
  static constexpr float kGlyphPixels = 40;  // em height the fields are made at
  static constexpr int kPadding = 6;         // field reach beyond the outline, pixels

  struct Glyph {
    Vec2 uvMin{0.0f}, uvMax{0.0f};  // in the atlas, 0..1 (v from the top row)
    Vec2 offset{0.0f};   // top-left of the bitmap from the pen on the baseline, y up, at kGlyphPixels
    Vec2 size{0.0f};     // bitmap size, pixels at kGlyphPixels
    float advance = 0;   // pen advance, pixels at kGlyphPixels
    bool blank = true;   // nothing to draw (spaces)
  };
  enum class Face { Regular, Bold };

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Reads the font files; the bold one may be empty (bold falls back to regular).
  // False with a one-line reason in *error. Without fields, glyphs get their metrics and
  // boxes but no pixels: enough to lay text out and measure it, at a fraction of the cost.
  enum class Fields { Rendered, None };
  bool load(const std::filesystem::path& regular, const std::filesystem::path& bold, std::string* error,
            Fields fields = Fields::Rendered);

  // The glyph, rendered into the atlas on first use. A code point the atlas has no
  // room for, or the font lacks, comes out as the font's missing-glyph box.
  const Glyph& glyph(char32_t codepoint, Face face);
  float kerning(char32_t left, char32_t right, Face face) const;  // pixels at kGlyphPixels
  float ascent() const { return ascent_; }    // above the baseline, pixels at kGlyphPixels
  float descent() const { return descent_; }  // below it (positive)
  float lineGap() const { return lineGap_; }

  // The atlas pixels, row 0 at the top; changed() until markUploaded().
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  bool changed() const { return changed_; }
  void markUploaded() { changed_ = false; }

 private:
  struct FaceData;
  Glyph render(char32_t codepoint, Face face);
  FaceData& data(Face face);
  const FaceData& data(Face face) const;

  std::vector<std::unique_ptr<FaceData>> faces_;  // regular, then bold when given
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::uint8_t> pixels_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
  Fields fields_ = Fields::Rendered;
  bool changed_ = true;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

// Decodes one UTF-8 code point at text[i] and moves i past it; bad bytes give U+FFFD.
char32_t nextCodepoint(std::string_view text, std::size_t& i);

}  // namespace engine
