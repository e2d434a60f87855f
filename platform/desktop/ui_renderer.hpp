#pragma once
// Draws the world's UI over the 3D frame, in the order of platform/ui/draw_order.hpp:
// panels, images (sprites from platform/media/sprite_store.hpp, horizontal, vertical and
// radial fills, kept aspect, nine-slices), button tints and keyboard focus rings, the graphics of
// sliders and scroll views (clipped to their views with the scissor), and text from a
// distance-field glyph atlas.
// Everything goes into one vertex buffer per frame, drawn in as few batches as the
// sprites and clips allow. Colours are blended as given (sRGB), as designers expect.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>

#include "platform/desktop/font_atlas.hpp"
#include "platform/desktop/nine_slice.hpp"
#include "platform/desktop/gl_program.hpp"
#include "platform/desktop/text_layout.hpp"
#include "platform/graphics/color.hpp"
#include "platform/ui/draw_order.hpp"

namespace engine {

class Image;
class Text;
class World;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Loads the fonts and builds the GL objects; needs a current context. The bold font
  // may be empty. False with error() on failure.
  bool init(const std::filesystem::path& regularFont, const std::filesystem::path& boldFont);
  const std::string& error() const { return error_; }

  // Draws the UI of world over the bound framebuffer of width x height pixels.
  void render(const World& world, int width, int height) {
    prepare(world, width, height);
    draw(width, height);
  }
  // The two halves of render, for a host that draws the 3D frame between them: prepare
  // lays out the frame's UI and finds sceneDim(), draw draws it.
  void prepare(const World& world, int width, int height);
  void draw(int width, int height);
  // A translucent panel over the whole screen (a modal screen's backdrop) is not blended
  // over the frame, a full-screen pass that software GL pays for every pixel: what was
  // laid out before it is recoloured toward its colour, and the 3D frame under the UI is
  // to be mixed toward this colour by this alpha (0: not at all).
  Color sceneDim() const { return sceneDim_; }
  int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    Vec2 position;  // screen pixels, origin bottom left
    Vec2 uv;
    std::uint8_t color[4];
  };
  enum Shading { kFlat, kPicture, kText };
  static constexpr int kShadingCount = 3;
  struct Batch {
    std::size_t first, count;
    GLuint texture;
    Shading shading;
    bool clipped;
    Rect clip;
    Color dimmed;  // added to a picture's pixels (rgb), by the backdrops over it
    bool sealed;   // under a backdrop: later quads start a batch of their own
    bool opaque;   // flat and fully opaque: drawn without blending
  };
  struct SpriteTexture {
    GLuint texture = 0;
    std::uint64_t revision = 0;
    Vec2 size{0.0f};
    std::optional<Color> middle;  // the middle third's one colour, when it has one
    // The share of a border of reachBorder pixels that is the middle's colour too
    // (uniformReach), worked out for the slice border last drawn with.
    mutable float reachBorder = -1, reachShare = 0;
  };

  void drawElement(const UiElement& e);
  bool coversScreen(const glm::mat3& toScreen, const Rect& rect) const;
  void dimBelow(Color toward);
  void addImage(const Image& image, const glm::mat3& toScreen, const Rect& rect, Color color);
  void addText(const Text& text, const glm::mat3& toScreen, const Rect& rect, Color color);
  void addFocusRing(const glm::mat3& toScreen, const Rect& rect, Color color);
  void addQuad(const glm::mat3& toScreen, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
  void addPolygon(const glm::mat3& toScreen, const Rect& rect, const Rect& uvRect, const std::vector<Vec2>& unitPoints,
                  Color color);
  void useBatch(Shading shading, GLuint texture, bool opaque = false);
  // Uploaded on first use, with mipmaps if asked: a nine-slice's corners are drawn near
  // their own size or larger, where mipmaps only cost a level of detail per pixel.
  const SpriteTexture* sprite(const std::string& name, bool mipmaps);
  static float reachShare(const SpriteTexture& s, const Image& image);
  void uploadAtlas();

  FontAtlas font_;
  TextLayout layout_{font_};
  std::array<GlProgram, kShadingCount> programs_;
  GLuint vao_ = 0, buffer_ = 0, white_ = 0, atlas_ = 0;
  std::size_t bufferCapacity_ = 0;
  std::map<std::string, SpriteTexture, std::less<>> sprites_;
  std::vector<std::string> missingSprites_;  // logged once each

  // Per frame, kept to avoid allocation.
  UiDrawOrder order_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<GlyphQuad> glyphs_;
  std::vector<Vec2> fan_;
  std::vector<SliceQuad> slices_, flatSlices_;
  const UiElement* current_ = nullptr;
  Vec2 screen_{0.0f};
  Color sceneDim_{0, 0, 0, 0};
  int drawCalls_ = 0;
  std::string error_;
};

}  // namespace engine
