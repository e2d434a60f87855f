/*
 * Turns code points into cached glyph records and, when fields are rendered, packs their distance
 * fields into one shared bitmap. load() must succeed first, since the lookups index faces_ without
 * checking that it holds a face. After that glyph() answers from its map or calls render(), which
 * measures the glyph, places it on the current shelf and sets changed_ for whoever uploads the
 * pixels. Space is never reclaimed, so the atlas only fills up.
 */
#include "platform/desktop/font_atlas.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "platform/core/log.hpp"

namespace engine {

// info points into the bytes of file instead of copying them, so the two must live and die
// together.
struct FontAtlas::FaceData {
  std::vector<unsigned char> file;
  stbtt_fontinfo info{};
  float scale = 1;
};

namespace {

bool readFile(const std::filesystem::path& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  // An empty file counts as unreadable.
  return !out.empty();
}

constexpr unsigned char kOnEdge = 128;
// 128 / 6 is about 21.3 levels per pixel: the outline lies at 128 and the field reaches 0 six
// pixels outside it, just at the edge of the padding.
constexpr float kDistanceScale = static_cast<float>(kOnEdge) / FontAtlas::kPadding;

}  // namespace

char32_t nextCodepoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // The caller must ensure i < text.size(); the lead byte is consumed even when it is bad, so a
  // decoding loop always advances.
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xe0) == 0xc0) extra = 1, cp = lead & 0x1f;
  else if ((lead & 0xf0) == 0xe0) extra = 2, cp = lead & 0x0f;
  else if ((lead & 0xf8) == 0xf0) extra = 3, cp = lead & 0x07;
  else return 0xfffd;
  for (int k = 0; k < extra; ++k) {
    // A truncated sequence leaves i on the offending byte, which is then decoded as a start of its
    // own.
    if (i >= text.size() || (byte(i) & 0xc0) != 0x80) return 0xfffd;
    // Each following byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
    cp = (cp << 6) | (byte(i++) & 0x3f);
  }
  return cp > 0x10ffff ? 0xfffd : cp;
}

FontAtlas::FontAtlas() : pixels_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0) {}

FontAtlas::~FontAtlas() = default;

FontAtlas::FaceData& FontAtlas::data(Face face) {
  return *faces_[face == Face::Bold && faces_.size() > 1 ? 1 : 0];
}

const FontAtlas::FaceData& FontAtlas::data(Face face) const {
  return *faces_[face == Face::Bold && faces_.size() > 1 ? 1 : 0];
}

bool FontAtlas::load(const std::filesystem::path& regular, const std::filesystem::path& bold, std::string* error,
                     Fields fields) {
  fields_ = fields;
  for (const auto* path : {&regular, &bold}) {
    // Faces are stored in the order given, so bold is at index 1 only when a regular font came
    // before it.
    if (path->empty()) continue;
    auto face = std::make_unique<FaceData>();
    if (!readFile(*path, face->file)) {
      if (error) *error = "cannot read font " + path->string();
      return false;
    }
    if (!stbtt_InitFont(&face->info, face->file.data(), stbtt_GetFontOffsetForIndex(face->file.data(), 0))) {
      if (error) *error = "not a TrueType font: " + path->string();
      return false;
    }
    // Font units to pixels: with 2048 units per em the scale is 40 / 2048, and an advance of 1024
    // units becomes 20 pixels.
    face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kGlyphPixels);
    faces_.push_back(std::move(face));
  }
  if (faces_.empty()) {
    if (error) *error = "no font given";
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  const FaceData& f = data(Face::Regular);
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * f.scale;
  // stb_truetype reports the descent as negative; the sign is turned to make it a positive
  // distance.
  descent_ = static_cast<float>(-descent) * f.scale;
  lineGap_ = static_cast<float>(gap) * f.scale;
  // Most text is ASCII: have it ready before the first frame needs it.
  for (char32_t c = 32; c < 127; ++c) {
    glyph(c, Face::Regular);
    if (faces_.size() > 1) glyph(c, Face::Bold);
  }
  return true;
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t codepoint, Face face) {
  const bool bold = face == Face::Bold && faces_.size() > 1;
  // The face sits above the 32 bits of the code point: a bold A is 0x100000041. Without a bold
  // font both faces share one entry.
  const std::uint64_t key = (static_cast<std::uint64_t>(bold) << 32) | codepoint;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // References into an unordered_map survive rehashing, so glyphs handed out earlier stay valid as
  // more are added.
  return glyphs_.emplace(key, render(codepoint, bold ? Face::Bold : Face::Regular)).first->second;
}

FontAtlas::Glyph FontAtlas::render(char32_t codepoint, Face face) {
  FaceData& f = data(face);
  Glyph g;
  const int index = stbtt_FindGlyphIndex(&f.info, static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&f.info, index, &advance, &bearing);
  g.advance = static_cast<float>(advance) * f.scale;
  // Once the atlas is full, new glyphs keep their advance but stay blank, so text holds its
  // spacing.
  if (full_) return g;
  if (fields_ == Fields::None) {
    // The box stb_truetype's field would have: the outline's, padded.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&f.info, index, f.scale, f.scale, &x0, &y0, &x1, &y1);
    if (x0 == x1 || y0 == y1) return g;
    // stb_truetype counts y downwards, so the top is negated: a box top of -29 with padding 6
    // gives an offset of 35 above the baseline.
    g.offset = {static_cast<float>(x0 - kPadding), static_cast<float>(-(y0 - kPadding))};
    g.size = {static_cast<float>(x1 - x0 + 2 * kPadding), static_cast<float>(y1 - y0 + 2 * kPadding)};
    g.blank = false;
    return g;
  }
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* field =
      stbtt_GetGlyphSDF(&f.info, f.scale, index, kPadding, kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
  if (!field) return g;  // nothing to draw: a space
  // Glyphs fill rows from left to right. One that would cross the right edge opens a new row below
  // the tallest glyph of the current one, plus a pixel of gap.
  if (shelfX_ + w > kAtlasSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > kAtlasSize) {
    // Permanent: later glyphs stop at the check above, even small ones that might still fit, and
    // the warning appears once.
    full_ = true;
    log().warning("font atlas full; further glyphs are left out");
    stbtt_FreeSDF(field, nullptr);
    return g;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels_[static_cast<std::size_t>(shelfY_ + y) * kAtlasSize + static_cast<std::size_t>(shelfX_ + x)] =
          field[y * w + x];
  stbtt_FreeSDF(field, nullptr);
  const float atlas = static_cast<float>(kAtlasSize);
  g.uvMin = {static_cast<float>(shelfX_) / atlas, static_cast<float>(shelfY_) / atlas};
  g.uvMax = {static_cast<float>(shelfX_ + w) / atlas, static_cast<float>(shelfY_ + h) / atlas};
  g.offset = {static_cast<float>(xoff), static_cast<float>(-yoff)};
  g.size = {static_cast<float>(w), static_cast<float>(h)};
  g.blank = false;
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  changed_ = true;
  return g;
}

float FontAtlas::kerning(char32_t left, char32_t right, Face face) const {
  const FaceData& f = data(face);
  // The kerning table is in font units, hence the same scale as for advances.
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&f.info, static_cast<int>(left), static_cast<int>(right))) *
         f.scale;
}

}  // namespace engine
