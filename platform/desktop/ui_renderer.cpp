/*
 * Turns a world's UI elements into batches of triangles in prepare(), then sends them to GL in
 * draw(). Each element picks a batch with useBatch() and appends its vertices to the last one, so
 * the batches keep the painting order. A translucent plain element covering the whole screen emits
 * no quad: its colour is mixed into the vertices already gathered and into sceneDim_. prepare()
 * may create textures, so it too needs the GL context, and draw() shows whatever the latest
 * prepare() left.
 */
#include "platform/desktop/ui_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/desktop/nine_slice.hpp"
#include "platform/desktop/radial_fill.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {
namespace {

// Positions arrive in screen pixels from the bottom left: on an 800 x 600 screen, (400, 300)
// becomes (0, 0), the centre of clip space.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One program per shading (SHADING is defined before this source): a software renderer
// would run every branch for every pixel, and full-screen panels are common.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
uniform sampler2D uAtlas;
uniform vec3 uDimmed;   // a backdrop's share, for pictures under it
out vec4 outColor;
void main() {
#if SHADING == 0
  outColor = vColor;
#elif SHADING == 1
  outColor = vColor * texture(uPicture, vUv);
  outColor.rgb += uDimmed;
#else
  // Distance field: 0.5 is the outline; smooth over about one screen pixel.
  float distance = texture(uAtlas, vUv).r;
  float width = max(fwidth(distance) * 0.7, 1e-4);
  outColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - width, 0.5 + width, distance));
#endif
}
)";

Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Clamped first, so a colour above 1 stays at 255 instead of wrapping round; 0.5 rounds to 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Leaves the new texture bound on the active unit. Rows are tightly packed, hence the alignment of
// 1, and clamping keeps linear filtering from blending in the opposite edge. Without mipmaps the
// minifying filter must be a plain one, or GL treats the texture as incomplete.
GLuint makeTexture(GLint internalFormat, GLenum format, int w, int h, const void* pixels, bool mipmaps) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return t;
}

}  // namespace

UiRenderer::UiRenderer() = default;

// The context that owns these objects must still be current here.
UiRenderer::~UiRenderer() {
  for (auto& [name, s] : sprites_) glDeleteTextures(1, &s.texture);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &atlas_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

// Stops at the first failure with the reason in error_; the font comes first, before any GL object
// is made.
bool UiRenderer::init(const std::filesystem::path& regularFont, const std::filesystem::path& boldFont) {
  if (!font_.load(regularFont, boldFont, &error_)) return false;
  for (int shading = 0; shading < kShadingCount; ++shading) {
    GlProgram& program = programs_[static_cast<std::size_t>(shading)];
    const std::string fragment = "#define SHADING " + std::to_string(shading) + "\n" + kFragment;
    if (!program.build("ui shading " + std::to_string(shading), kVertex, fragment)) {
      error_ = program.error();
      return false;
    }
    // A uniform is set on the program in use and stays with it, so the texture units need setting
    // only once: 0 for pictures, 1 for the glyph atlas.
    program.use();
    glUniform1i(program.uniform("uPicture"), 0);
    glUniform1i(program.uniform("uAtlas"), 1);
  }
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = makeTexture(GL_RGBA8, GL_RGBA, 1, 1, white, false);
  atlas_ = makeTexture(GL_R8, GL_RED, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, font_.pixels().data(), false);
  // The atlas has just been uploaded whole, so the first uploadAtlas() has work only if glyphs
  // were added since.
  font_.markUploaded();

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  // The vertex array remembers the attribute layout together with buffer_, so draw() only has to
  // bind the array, even after the buffer's storage is replaced.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised: bytes 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  return true;
}

void UiRenderer::prepare(const World& world, int width, int height) {
  screen_ = {static_cast<float>(width), static_cast<float>(height)};
  // Backdrops accumulate into this during the walk, so each frame starts from none.
  sceneDim_ = {0, 0, 0, 0};
  order_.refresh(world);
  order_.updateClips();
  vertices_.clear();
  batches_.clear();
  for (const UiElement& e : order_.elements()) drawElement(e);
  // It points into the order's elements and is meaningful only while one of them is being drawn.
  current_ = nullptr;
}

void UiRenderer::draw(int width, int height) {
  drawCalls_ = 0;
  if (vertices_.empty()) return;
  // Laying out text in prepare() may have added glyphs to the atlas; they must reach the texture
  // before a text batch samples it.
  uploadAtlas();

  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Grows by half again, so 6000 vertices reserve 9000 and a slowly growing UI does not resize
  // every frame. Passing null to glBufferData then asks for fresh storage, sparing a wait for the
  // GPU to finish with the last frame's.
  if (vertices_.size() > bufferCapacity_) bufferCapacity_ = std::max<std::size_t>(vertices_.size() * 3 / 2, 4096);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has a source factor of one so that coverage adds up properly: 0.5 over an opaque pixel
  // gives 0.5 + 0.5 = 1, where the colour's factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GlProgram& program : programs_) {
    program.use();
    glUniform2f(program.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  }
  // The atlas stays on unit 1 throughout; unit 0 is left active for the batches' own textures.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  for (const Batch& b : batches_) {
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Rounded outward to keep partly covered pixels: 10.2 to 20.4 becomes x = 10, width 11.
      // Empty clips were dropped in drawElement(), so the size is not negative.
      const auto x = static_cast<GLint>(std::floor(b.clip.min.x));
      const auto y = static_cast<GLint>(std::floor(b.clip.min.y));
      glScissor(x, y, static_cast<GLsizei>(std::ceil(b.clip.max.x)) - x, static_cast<GLsizei>(std::ceil(b.clip.max.y)) - y);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Opaque quads skip the blend, which reads every pixel under them first.
    if (b.opaque) glDisable(GL_BLEND);
    else glEnable(GL_BLEND);
    const GlProgram& program = programs_[static_cast<std::size_t>(b.shading)];
    program.use();
    if (b.shading == kPicture) glUniform3f(program.uniform("uDimmed"), b.dimmed.r, b.dimmed.g, b.dimmed.b);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++drawCalls_;
  }
  // The scissor would also cut a later clear, so it must not stay on.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void UiRenderer::drawElement(const UiElement& e) {
  const Graphic* graphic = e.graphic;
  if (!graphic || !graphic->isActiveAndEnabled()) return;
  Color color = graphic->color;
  // The handling button may sit on another object than this graphic; only a graphic on the
  // button's own object takes its tint and ring.
  const Button* button = e.handlers.button && &e.handlers.button->gameObject() == e.object ? e.handlers.button : nullptr;
  if (button) color = multiply(color, button->tint());
  if (e.clipped && (e.clip.size().x <= 0 || e.clip.size().y <= 0)) return;
  // useBatch() takes the clip from here, so this comes before anything is added, the ring
  // included.
  current_ = &e;
  const glm::mat3 toScreen = e.rect->localToScreen();
  const Rect rect = e.rect->localRect();
  // Drawn with the button, so that whatever covers the button covers its ring too.
  if (button && button->hasKeyFocus()) addFocusRing(toScreen, rect, button->colors.focus);
  // Comes after the ring, so a fully transparent button still shows its focus.
  if (color.a <= 0) return;
  const auto* image = dynamic_cast<const Image*>(graphic);
  // Plain colour only: an unfilled or completely filled image without a picture, or a graphic that
  // is neither image nor text.
  const bool flat = image ? image->sprite.empty() && (image->fillMethod == FillMethod::None || image->fillAmount() >= 1.0f) : !dynamic_cast<const Text*>(graphic);
  // An opaque cover is drawn as an ordinary quad, and a clipped one might not reach the whole
  // screen.
  if (flat && color.a < 1 && !e.clipped && coversScreen(toScreen, rect)) {
    dimBelow(color);
    return;
  }
  if (image) {
    addImage(*image, toScreen, rect, color);
  } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
    addText(*text, toScreen, rect, color);
  } else {
    useBatch(kFlat, white_, color.a >= 1);
    addQuad(toScreen, rect.min, rect.max, {0, 1}, {1, 0}, color);
  }
}

bool UiRenderer::coversScreen(const glm::mat3& toScreen, const Rect& rect) const {
  // These terms carry x into y and y into x; with both zero, the rect's sides stay parallel to the
  // screen's.
  if (toScreen[0][1] != 0 || toScreen[1][0] != 0) return false;  // turned
  const Vec2 a(toScreen * glm::vec3(rect.min, 1)), b(toScreen * glm::vec3(rect.max, 1));
  // Sorted because a negative scale swaps the corners. Half a pixel of slack is allowed, since an
  // edge at 0.4 still takes in the outermost pixel centres.
  const Vec2 low = glm::min(a, b), high = glm::max(a, b);
  return low.x <= 0.5f && low.y <= 0.5f && high.x >= screen_.x - 0.5f && high.y >= screen_.y - 0.5f;
}

// What blending `toward` over everything so far would give: mixing a pixel's colour
// toward it. Flat and text pixels are their vertex colour, mixed here; a picture's are
// the vertex colour times the picture, so its vertex colour is scaled and its batch adds
// the rest. Those batches take nothing drawn later.
void UiRenderer::dimBelow(Color toward) {
  const float a = toward.a;
  const float target[3] = {toward.r, toward.g, toward.b};
  for (Batch& b : batches_) {
    const bool picture = b.shading == kPicture;
    for (std::size_t i = b.first; i < b.first + b.count; ++i) {
      // The fourth byte, alpha, is left alone: mixing each layer and everything under it toward
      // one colour equals mixing their blend.
      std::uint8_t* c = vertices_[i].color;
      for (int k = 0; k < 3; ++k) {
        const float v = static_cast<float>(c[k]) / 255.0f;
        // With v = 0.8, target 0.2 and a = 0.5, a flat vertex becomes 0.5. A picture's becomes 0.4
        // and its batch adds 0.1, so a white texel also gives 0.5.
        c[k] = byte(picture ? v * (1 - a) : v + (target[k] - v) * a);
      }
    }
    // An earlier backdrop's share is itself dimmed by the later one, so stacked backdrops add up
    // in order.
    if (picture)
      b.dimmed = {b.dimmed.r * (1 - a) + target[0] * a, b.dimmed.g * (1 - a) + target[1] * a,
                  b.dimmed.b * (1 - a) + target[2] * a, 0};
    // uDimmed holds for a whole batch, so a picture added to it later, above the backdrop, would
    // be dimmed too.
    b.sealed = true;
  }
  // No quad stands for the backdrop, so the scene under the UI needs the same mix applied to it.
  sceneDim_ = mixedToward(sceneDim_, toward);
}

// A band of `color` around the rect, on a darker edge that shows it on light and dark
// backgrounds alike. Canvas units, so it scales with the layout.
void UiRenderer::addFocusRing(const glm::mat3& toScreen, const Rect& rect, Color color) {
  constexpr float kGap = 6, kBand = 7, kEdge = 3;
  constexpr Color kEdgeColor{0.08f, 0.05f, 0.03f, 0.9f};
  useBatch(kFlat, white_);
  // Four strips that do not overlap: top and bottom take the corners, the sides fill the height
  // between. A translucent colour is therefore blended just once everywhere.
  const auto frame = [&](float from, float to, Color c) {
    const Vec2 in = rect.min - Vec2{from}, out = rect.min - Vec2{to};
    const Vec2 inMax = rect.max + Vec2{from}, outMax = rect.max + Vec2{to};
    addQuad(toScreen, out, {outMax.x, in.y}, {0, 1}, {1, 0}, c);              // bottom
    addQuad(toScreen, {out.x, inMax.y}, outMax, {0, 1}, {1, 0}, c);           // top
    addQuad(toScreen, {out.x, in.y}, {in.x, inMax.y}, {0, 1}, {1, 0}, c);     // left
    addQuad(toScreen, {inMax.x, in.y}, {outMax.x, inMax.y}, {0, 1}, {1, 0}, c);  // right
  };
  // The edge spans 3 to 16 units outside the rect and goes down first; the band covers 6 to 13 on
  // top of it, leaving 3 units of edge showing on either side.
  frame(kGap - kEdge, kGap + kBand + kEdge, kEdgeColor);
  frame(kGap, kGap + kBand, color);
}

// Starts a new batch unless the last one has this shading, texture, clip and opacity;
// text reads only the atlas, so a text batch takes any texture.
void UiRenderer::useBatch(Shading shading, GLuint texture, bool opaque) {
  if (!batches_.empty()) {
    const Batch& last = batches_.back();
    // The rectangles matter only when both are clipped. Only the last batch is considered, as
    // joining an older one would change what lies on top.
    const bool sameClip = last.clipped == current_->clipped &&
                          (!last.clipped || (last.clip.min == current_->clip.min && last.clip.max == current_->clip.max));
    if (sameClip && !last.sealed && last.opaque == opaque && last.shading == shading &&
        (last.texture == texture || shading == kText))
      return;
    // A batch that got no vertices, say for a text of blanks or an image filled to 0, is dropped
    // instead of costing a draw call.
    if (last.count == 0) batches_.pop_back();
  }
  // Starts at the current end of vertices_ with a count of 0; addQuad() and addPolygon() raise the
  // count as they append.
  batches_.push_back(
      {vertices_.size(), 0, texture, shading, current_->clipped, current_->clip, {0, 0, 0, 0}, false, opaque});
}

void UiRenderer::addImage(const Image& image, const glm::mat3& toScreen, const Rect& bounds, Color color) {
  const bool sliced = image.sliceBorder > 0;
  const SpriteTexture* s = image.sprite.empty() ? nullptr : sprite(image.sprite, !sliced);
  if (s) useBatch(kPicture, s->texture);
  else useBatch(kFlat, white_, color.a >= 1);
  Rect rect = bounds;
  if (s && image.preserveAspect && s->size.x > 0 && s->size.y > 0) {
    const Vec2 size = rect.size();
    // The smaller ratio fits both sides: a 200 x 100 picture in a 100 x 100 rect gets k = 0.5 and
    // becomes 100 x 50, centred.
    const float k = std::min(size.x / s->size.x, size.y / s->size.y);
    const Vec2 fitted = s->size * k;
    rect.min = rect.centre() - fitted * 0.5f;
    rect.max = rect.min + fitted;
  }
  const float fill = image.fillAmount();
  // Slicing applies only without a fill method; a partly filled image is stretched whole and then
  // cut.
  if (s && image.sliceBorder > 0 && image.fillMethod == FillMethod::None) {
    // From picture pixels to a share of the texture: a border of 16 in a 64-pixel picture is 0.25.
    const Vec2 uvBorder = image.sliceBorder / s->size;
    nineSlice(rect, image.sliceSize, uvBorder, slices_);
    // A middle of one colour is drawn flat: most of a card's pixels then sample nothing.
    // So is the part of each edge next to it (a card's face, inside its shadow).
    const bool flatMiddle = s->middle.has_value() && slices_.size() == 9;
    flatSlices_.clear();
    if (flatMiddle) splitEdges(slices_, reachShare(*s, image), flatSlices_);
    // All textured slices go in before the batch switches to flat, because addQuad() appends to
    // whichever batch is last.
    for (std::size_t i = 0; i < slices_.size(); ++i)
      if (!(flatMiddle && i == 4)) addQuad(toScreen, slices_[i].min, slices_[i].max, slices_[i].uvMin, slices_[i].uvMax, color);
    if (flatMiddle) {
      // The tint is multiplied in here as the picture shader would do per pixel, so the flat part
      // matches the slices around it.
      const Color middle = multiply(color, *s->middle);
      useBatch(kFlat, white_, middle.a >= 1);  // an opaque card's middle needs no blend
      addQuad(toScreen, slices_[4].min, slices_[4].max, {0, 1}, {1, 0}, middle);
      for (const SliceQuad& q : flatSlices_) addQuad(toScreen, q.min, q.max, {0, 1}, {1, 0}, middle);
    }
    return;
  }
  if (image.fillMethod == FillMethod::None || fill >= 1.0f) {
    addQuad(toScreen, rect.min, rect.max, {0, 1}, {1, 0}, color);
    return;
  }
  if (fill <= 0) return;
  const Vec2 size = rect.size();
  // The texture is cut along with the rect, so the picture is uncovered rather than squeezed: 0.25
  // from the right draws u from 0.75 to 1.
  if (image.fillMethod == FillMethod::Horizontal) {
    const bool fromLeft = image.fillOrigin != FillOrigin::Right;
    const float u0 = fromLeft ? 0 : 1 - fill, u1 = fromLeft ? fill : 1;
    addQuad(toScreen, {rect.min.x + size.x * u0, rect.min.y}, {rect.min.x + size.x * u1, rect.max.y}, {u0, 1}, {u1, 0},
            color);
    return;
  }
  // As above, but v runs down from the top: 0.25 from the bottom covers v from 1 up to 0.75.
  if (image.fillMethod == FillMethod::Vertical) {
    const bool fromBottom = image.fillOrigin != FillOrigin::Top;
    const float v0 = fromBottom ? 0 : 1 - fill, v1 = fromBottom ? fill : 1;
    addQuad(toScreen, {rect.min.x, rect.min.y + size.y * v0}, {rect.max.x, rect.min.y + size.y * v1}, {0, 1 - v0},
            {1, 1 - v1}, color);
    return;
  }
  // The fan is in unit coordinates, which addPolygon() maps onto both the rect and the whole
  // picture.
  radialFill(fill, image.fillOrigin, image.fillClockwise, fan_);
  addPolygon(toScreen, rect, Rect{{0, 0}, {1, 1}}, fan_, color);
}

void UiRenderer::addText(const Text& text, const glm::mat3& toScreen, const Rect& rect, Color color) {
  if (text.text.empty()) return;
  useBatch(kText, white_);
  layout_.layout(text.text, TextStyle::of(text), rect, glyphs_);
  // Glyph v counts from the top, so the bottom left corner takes the larger v.
  for (const GlyphQuad& g : glyphs_)
    addQuad(toScreen, g.min, g.max, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, color);
}

// Needs a useBatch() call first, since the vertices are counted in the last batch. Corners run
// from the bottom left through the bottom right, and the two triangles share the diagonal from
// corner 0 to 2. Callers showing a whole picture pass v = 1 at the bottom, as its rows start at
// the top.
void UiRenderer::addQuad(const glm::mat3& toScreen, Vec2 min, Vec2 max, Vec2 uvBottomLeft, Vec2 uvTopRight,
                         Color color) {
  const Vertex v[4] = {
      {Vec2(toScreen * glm::vec3(min.x, min.y, 1)), uvBottomLeft, {}},
      {Vec2(toScreen * glm::vec3(max.x, min.y, 1)), {uvTopRight.x, uvBottomLeft.y}, {}},
      {Vec2(toScreen * glm::vec3(max.x, max.y, 1)), uvTopRight, {}},
      {Vec2(toScreen * glm::vec3(min.x, max.y, 1)), {uvBottomLeft.x, uvTopRight.y}, {}},
  };
  const std::uint8_t rgba[4] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  for (int i : {0, 1, 2, 0, 2, 3}) {
    Vertex out = v[i];
    std::copy(rgba, rgba + 4, out.color);
    vertices_.push_back(out);
  }
  batches_.back().count += 6;
}

void UiRenderer::addPolygon(const glm::mat3& toScreen, const Rect& rect, const Rect& uvRect,
                            const std::vector<Vec2>& unitPoints, Color color) {
  const std::uint8_t rgba[4] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  const auto vertexAt = [&](Vec2 p) {
    const Vec2 local = rect.min + p * rect.size();
    const Vec2 uv = uvRect.min + p * uvRect.size();
    Vertex v{Vec2(toScreen * glm::vec3(local, 1)), {uv.x, 1 - uv.y}, {}};
    std::copy(rgba, rgba + 4, v.color);
    return v;
  };
  // A fan around the first point: five points give three triangles, nine vertices, and fewer than
  // three give none. The shape must be wholly visible from that point.
  for (std::size_t i = 1; i + 1 < unitPoints.size(); ++i) {
    vertices_.push_back(vertexAt(unitPoints[0]));
    vertices_.push_back(vertexAt(unitPoints[i]));
    vertices_.push_back(vertexAt(unitPoints[i + 1]));
    batches_.back().count += 3;
  }
}

// Scanning the picture is costly per frame, so the result is kept with the texture until the
// border changes or sprite() reloads the picture. A reach of 5 pixels in a border of 20 gives
// 0.25; a border under one pixel truncates to 0 and gives 0.
float UiRenderer::reachShare(const SpriteTexture& s, const Image& image) {
  if (s.reachBorder != image.sliceBorder) {
    const Bitmap* picture = sprites().find(image.sprite);
    const int border = static_cast<int>(image.sliceBorder);
    s.reachShare = picture && border > 0 ? static_cast<float>(uniformReach(*picture, border)) / image.sliceBorder : 0;
    s.reachBorder = image.sliceBorder;
  }
  return s.reachShare;
}

const UiRenderer::SpriteTexture* UiRenderer::sprite(const std::string& name, bool mipmaps) {
  const SpriteStore& store = sprites();
  const std::uint64_t revision = store.revision(name);
  auto it = sprites_.find(name);
  // Revision 0 means the store has no such picture. The name is remembered so the warning appears
  // once and not every frame.
  if (revision == 0) {
    if (std::find(missingSprites_.begin(), missingSprites_.end(), name) == missingSprites_.end()) {
      missingSprites_.push_back(name);
      log().warning("no picture named " + name + "; drawing a plain rectangle");
    }
    return nullptr;
  }
  // The texture is reused until the store's revision moves on; past this point it is made anew and
  // the old one deleted.
  if (it != sprites_.end() && it->second.revision == revision) return &it->second;
  const Bitmap* picture = store.find(name);
  if (it == sprites_.end()) it = sprites_.emplace(name, SpriteTexture{}).first;
  SpriteTexture& s = it->second;
  if (s.texture) glDeleteTextures(1, &s.texture);
  s.texture = makeTexture(GL_RGBA8, GL_RGBA, picture->width, picture->height, picture->rgba.data(), mipmaps);
  s.revision = revision;
  s.size = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
  s.middle = uniformMiddle(*picture);
  // No border in use is negative, so the next reachShare() has to measure the new picture.
  s.reachBorder = -1;
  glBindTexture(GL_TEXTURE_2D, 0);
  return &s;
}

// Rewrites the whole atlas in its existing storage, and only when glyphs have changed. It binds on
// whatever unit is active, so draw() calls it before setting up its units.
void UiRenderer::uploadAtlas() {
  if (!font_.changed()) return;
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                  font_.pixels().data());
  font_.markUploaded();
}

}  // namespace engine
