/*
 * Draws one world with OpenGL, once for each of its cameras in order of depth. For each camera the
 * visible meshes are culled and turned into per-instance records, sorted into opaque buckets,
 * blobs and transparent ones, and joined into one instance buffer; the draws then walk that buffer
 * with a running offset, so the order in which it is filled and the order in which it is drawn
 * must stay the same. A bucket number stands for a shader pattern together with a mesh shape,
 * which makes each bucket one instanced draw. Colours are lit in linear light but dimmed and
 * fogged gamma-encoded, on the CPU and in the shaders alike, so the clear, the sky and the fogged
 * meshes meet without a seam. init() has to succeed, with the GL context current, before anything
 * is drawn.
 */
#include "platform/desktop/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/light.hpp"
#include "platform/graphics/primitive_mesh.hpp"
#include "platform/graphics/scene_look.hpp"
#include "platform/graphics/sparks.hpp"

namespace engine {
namespace {

// Pattern ids shared with the fragment shader: TextureKind's, then the shadow blob.
constexpr int kPatternBlob = 4;
// Kept apart from the units the UI binds.
constexpr int kNoiseUnit = 2;

// Lighting, the gamma encoding and the fog distance are worked out per vertex; a pixel
// only picks its pattern and fogs. In software GL the cost of a frame is its pixels, and
// the meshes are boxes and coarse round shapes whose faces light almost evenly. Each
// pattern is a program of its own (PATTERN is defined before this source): a software
// renderer runs every branch of a shader for every pixel.
constexpr const char* kShadedVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iColor2;
layout(location = 9) in vec4 iEmissive;
layout(location = 10) in vec4 iPattern;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uLightDirection;   // the way the light travels
uniform vec3 uLightColor;       // linear, times intensity
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uDim;              // gamma-encoded colour all is mixed toward, by alpha
out vec2 vUv;
out vec3 vLit;       // the colour lit, gamma-encoded
out vec3 vLit2;      // the pattern's second colour lit, gamma-encoded
out float vDistance; // from the camera, for the fog
flat out vec4 vPattern;
flat out float vAlpha;

vec3 encode(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }

void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  int kind = int(iPattern.x + 0.5);
  vec3 gain = vec3(1.0);
  vec3 added = iEmissive.rgb;
  if (iEmissive.w < 0.5 && kind != 4) {
    // Inverse-transpose of a rotation-and-scale matrix, without inverting it.
    mat3 m = mat3(model);
    vec3 inverseScale2 = vec3(1.0 / dot(m[0], m[0]), 1.0 / dot(m[1], m[1]), 1.0 / dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal * inverseScale2));
    vec3 toLight = -uLightDirection;
    vec3 toEye = normalize(uCamera - world.xyz);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    // A little wrap keeps the shaded side from going flat.
    float diffuse = max((dot(n, toLight) + 0.15) / 1.15, 0.0);
    float specular = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 40.0) * 0.18 * step(0.0, dot(n, toLight));
    gain = ambient + uLightColor * diffuse;
    added += uLightColor * specular;
  }
  vLit = encode(iColor.rgb * gain + added);
  vLit2 = encode(iColor2.rgb * gain + added);
  if (uDim.a > 0.0) {
    // What the framebuffer would hold is dimmed, so the bright end is clamped first.
    vLit = mix(min(vLit, vec3(1.0)), uDim.rgb, uDim.a);
    vLit2 = mix(min(vLit2, vec3(1.0)), uDim.rgb, uDim.a);
  }
  vDistance = distance(uCamera, world.xyz);
  vUv = aUv;
  vPattern = iPattern;
  vAlpha = iColor.a;
  gl_Position = uViewProjection * world;
}
)";

// The averages the cells fade to are the share of a cell that its joints leave: bricks keep 0.45 *
// 2 by 0.4 * 2, which is 0.9 * 0.8 = 0.72, and panels 0.96 * 0.96, about 0.92. A change of joint
// width needs a new average, or distant walls shift in brightness. Odd brick rows are moved by
// half a brick: uv (1.2, 3.4) lies in row 3 and so in cell (1, 3) at x 1.7. Pattern 7 reads the
// tiling as the face's length and height instead of a repeat count.
constexpr const char* kShadedFragment = R"(
in vec2 vUv;
in vec3 vLit;
in vec3 vLit2;
in float vDistance;
flat in vec4 vPattern;
flat in float vAlpha;
uniform vec3 uFogColor;         // gamma-encoded
uniform vec2 uFogRange;         // start, end; end <= start: no fog
uniform sampler2D uNoise;       // one tile of the noise pattern per unit of uv
out vec4 outColor;

// 0 or 1 in alternating bands of t, filtered over one pixel; bands finer than a pixel
// fade to their average, so distant patterns stay calm instead of shimmering.
float bands(float t) {
  float w = max(fwidth(t), 1e-4);
  float f = fract(t);
  float band = clamp((min(f, 1.0 - f) - 0.25) / w + 0.5, 0.0, 1.0);
  return mix(band, 0.5, smoothstep(0.2, 0.6, w));
}

// 1 inside [lo, hi], 0 outside, the edges filtered over a pixel (k: pixels per unit of t).
float inSpan(float t, float k, float lo, float hi) { return clamp(min(t - lo, hi - t) * k + 0.5, 0.0, 1.0); }

float inBox(vec2 p, vec2 k, vec2 lo, vec2 hi) {
  vec2 d = clamp(min(p - lo, hi - p) * k + 0.5, 0.0, 1.0);
  return d.x * d.y;
}

// A cell's own shade in 0..1: a low-discrepancy sequence, cheaper than hash() and as
// even to the eye.
float shade(vec2 cell) { return fract(dot(cell, vec2(0.7548777, 0.5698403))); }

// How far cells of w-sized pixels fade to their average colour: cells of a few pixels
// and less would shimmer. Once a pixel, not once a shape.
float calm(vec2 w) { return smoothstep(0.15, 0.5, max(w.x, w.y)); }

void main() {
  vec2 uv = vUv * vPattern.yz;
  vec3 color = vLit;
  float alpha = vAlpha;
#if PATTERN == 1
  color = mix(vLit2, vLit, bands(uv.x));
#elif PATTERN == 2
  float a = bands(uv.x), b = bands(uv.y);
  color = mix(vLit2, vLit, a * b + (1.0 - a) * (1.0 - b));
#elif PATTERN == 3
  color = mix(vLit, vLit2, texture(uNoise, uv).r);
#elif PATTERN == 4
  alpha *= 1.0 - smoothstep(0.3, 1.0, length(vUv * 2.0 - 1.0));
#elif PATTERN == 5
  vec2 w = fwidth(uv);
  vec2 brick = vec2(uv.x + 0.5 * mod(floor(uv.y), 2.0), uv.y);
  vec2 cell = floor(brick);
  vec2 joint = clamp((0.5 - abs(brick - cell - 0.5) - vec2(0.05, 0.1)) / max(w, vec2(1e-4)) + 0.5, 0.0, 1.0);
  float c = calm(w);
  float tone = 1.0 + (shade(cell) - 0.5) * 0.3 * (1.0 - c);
  color = mix(vLit2, vLit * tone, mix(joint.x * joint.y, 0.72, c));
#elif PATTERN == 6
  vec2 w = fwidth(uv);
  vec2 cell = floor(uv);
  vec2 f = uv - cell;
  vec2 joint = clamp((0.48 - abs(f - 0.5)) / max(w, vec2(1e-4)) + 0.5, 0.0, 1.0);
  float c = calm(w);
  float tone = 1.0 + ((shade(cell) - 0.5) * 0.12 - 0.1 * (1.0 - f.y)) * (1.0 - c);  // weathered toward the foot
  color = mix(vLit2, vLit * tone, mix(joint.x * joint.y, 0.92, c));
#elif PATTERN == 7
  // In units from the face's bottom corner; both ends alike, so x runs from the nearer one.
  vec2 k = 1.0 / max(fwidth(uv), vec2(1e-4));
  float len = vPattern.y;
  float x = min(uv.x, len - uv.x);
  vec2 fromEnd = vec2(x, uv.y);
  bool side = len > 3.0;
  vec3 glass = vLit * 0.2 + vec3(0.05, 0.08, 0.11);
  color = mix(vLit, vLit * 0.3, inSpan(uv.y, k.y, -1.0, 0.55));
  if (side) {
    color = mix(color, vLit * 0.45, inBox(fromEnd, k, vec2(0.3, 0.22), vec2(2.0, 0.58)));  // bogie
    float hub = x < 1.15 ? 0.75 : 1.55;
    color = mix(color, vLit * 0.12, clamp((0.3 - length(fromEnd - vec2(hub, 0.36))) * k.y + 0.5, 0.0, 1.0));
  }
  color = mix(color, vLit2, inSpan(uv.y, k.y, 1.0, 1.3));
  color = mix(color, vLit * 0.8, inSpan(uv.y, k.y, vPattern.z - 0.12, vPattern.z + 1.0));
  if (len > 6.0) color = mix(color, vLit * 0.78, inBox(fromEnd, k, vec2(1.0, 0.6), vec2(1.9, 2.75)));  // door
  float panes = side ? inSpan(x < 2.1 ? x - 1.15 : fract((x - 2.1) / 1.2) * 1.2, k.x, 0.1, x < 2.1 ? 0.6 : 1.05)
                     : inSpan(uv.x, k.x, 0.18, len - 0.18) * (1.0 - inSpan(uv.x, k.x, len * 0.5 - 0.06, len * 0.5 + 0.06));
  color = mix(color, glass, panes * inSpan(uv.y, k.y, 1.55, side ? 2.45 : 2.6));
  if (!side) color = mix(color, vLit * 0.35, inBox(uv, k, vec2(0.25, 0.56), vec2(len - 0.25, 1.0)));  // lamp housing
#elif PATTERN == 8
  vec2 w = fwidth(uv), k = 1.0 / max(w, vec2(1e-4)), f = fract(uv);
  vec3 glass = vLit2 * (0.7 + 0.6 * shade(floor(uv)));  // each pane catches the sky its own way
  color = mix(vLit, vLit * 1.15, inBox(f, k, vec2(0.17, 0.24), vec2(0.83, 0.86)));
  color = mix(color, glass, inBox(f, k, vec2(0.24, 0.32), vec2(0.76, 0.8)));
  color = mix(color, vLit * 0.7, inSpan(f.y, k.y, -1.0, 0.09));
  color = mix(color, mix(vLit, vLit2, 0.3), calm(w));
#endif
  if (uFogRange.y > uFogRange.x) {
    float fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    color = mix(color, uFogColor, fog * fog * (3.0 - 2.0 * fog));
  }
  outColor = vec4(color, alpha);
}
)";

// The sky is a grid over the screen above the horizon (below it the sky is the horizon's
// colour, the clear's) whose vertices work out their colour from their view ray (the far
// plane's point, unprojected); a pixel only takes the interpolated colour. The rows are
// fine enough that the gradient's curve holds.
constexpr int kSkyColumns = 8, kSkyRows = 24;
// Two triangles of three vertices for each cell: 8 * 24 * 6 = 1152. The vertex shader finds cell
// and corner from the vertex number alone, so this count and the uGrid uniform must come from the
// same constants.
constexpr int kSkyVertices = kSkyColumns * kSkyRows * 6;

// Vertex 50, for example, is corner 2 of cell 8, the first cell of the second row, and so lands on
// grid point (1, 2). The gradient reaches the zenith's colour where direction.y is 0.5, that is 30
// degrees above the horizon.
constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uHorizon;     // gamma-encoded, like uZenith
uniform vec3 uZenith;
uniform ivec2 uGrid;       // columns, rows
uniform float uBottom;     // the grid's lowest y, in clip space
out vec3 vColor;
const ivec2 kCorner[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
void main() {
  int cell = gl_VertexID / 6;
  vec2 at = vec2(ivec2(cell % uGrid.x, cell / uGrid.x) + kCorner[gl_VertexID % 6]);
  vec2 f = at / vec2(uGrid);
  vec2 p = vec2(f.x * 2.0 - 1.0, mix(uBottom, 1.0, f.y));
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCamera);
  vColor = mix(uHorizon, uZenith, smoothstep(0.0, 0.5, direction.y));
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec3 vColor;
out vec4 outColor;
void main() { outColor = vec4(vColor, 1.0); }
)";

// The one-pass floor's shader: per pixel, a view ray normalised and a gradient, the
// work of the sky as it was drawn when the floor was set; kept as it was so the floor
// stays the same yardstick whatever the scene's shaders become.
constexpr const char* kOnePassVertex = R"(
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// uGradient blends between a constant and the gradient: at 0 each pixel takes uZenith, at 1 it
// takes the full smoothstep by the ray's height.
constexpr const char* kOnePassFragment = R"(
in vec4 vFar;
uniform vec3 uCamera;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform float uGradient;
out vec4 outColor;
void main() {
  vec3 direction = normalize(vFar.xyz / vFar.w - uCamera);
  float t = mix(1.0, smoothstep(0.0, 0.3, direction.y), uGradient);
  outColor = vec4(mix(uHorizon, uZenith, t), 1.0);
}
)";

// Value noise of two octaves (8 and 24 cells a side) that wraps around, for the noise
// pattern: a texture read per pixel instead of eight hashes.
constexpr int kNoiseSize = 256;

// Each texel is the weighted sum of two octaves of smoothed lattice values, stored as one byte.
// The result depends on nothing but the constants, so every run gets the same tile.
std::vector<std::uint8_t> noiseTile() {
  // A hash of the lattice point to 0..1. The modulo makes column `cells` the same as column 0,
  // which is what lets the tile wrap. The signed products fit an int for the 8 and 24 cells used:
  // the largest, 24 * 83492791 = 2003826984, is just below 2^31, and 26 cells would overflow.
  const auto lattice = [](int cells, int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>((x % cells) * 73856093) ^ static_cast<std::uint32_t>((y % cells) * 19349663) ^
                      static_cast<std::uint32_t>(cells * 83492791);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
  };
  // Blends the four lattice values around the point, with the fractions smoothed so that the slope
  // is zero at lattice lines and no creases show. u and v must not be negative, as the casts to
  // int stand in for a floor.
  const auto octave = [&](int cells, float u, float v) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const auto smooth = [](float f) { return f * f * (3 - 2 * f); };
    const float fx = smooth(x - static_cast<float>(ix)), fy = smooth(y - static_cast<float>(iy));
    const float bottom = glm::mix(lattice(cells, ix, iy), lattice(cells, ix + 1, iy), fx);
    const float top = glm::mix(lattice(cells, ix, iy + 1), lattice(cells, ix + 1, iy + 1), fx);
    return glm::mix(bottom, top, fy);
  };
  std::vector<std::uint8_t> texels(kNoiseSize * kNoiseSize);
  for (int y = 0; y < kNoiseSize; ++y)
    for (int x = 0; x < kNoiseSize; ++x) {
      // Sampled at texel centres: texel 0 lies at 0.5 / 256 and texel 255 at 255.5 / 256, so the
      // step across the seam is the same as any other.
      const float u = (static_cast<float>(x) + 0.5f) / kNoiseSize, v = (static_cast<float>(y) + 0.5f) / kNoiseSize;
      // The weights add up to 1, which keeps n in 0..1 and n * 255 within a byte. New weights have
      // to keep that sum.
      const float n = octave(8, u, v) * 0.6f + octave(24, u, v) * 0.4f;
      texels[static_cast<std::size_t>(y * kNoiseSize + x)] = static_cast<std::uint8_t>(std::lround(n * 255));
    }
  return texels;
}

// The lowest clip-space y at either side of the screen where a view ray is level, so
// that none below it points up; 1 when none on screen does, -1 when all do.
float horizonBottom(const Mat4& inverseViewProjection, Vec3 eye) {
  // Height of the ray above the eye, times the far point's w: linear in clip-space y.
  const auto rise = [&](float x, float y) {
    // Left undivided by w because the divided height is not linear in y, and the caller
    // interpolates. The sign flip keeps a positive result meaning upward when w is negative.
    const Vec4 far = inverseViewProjection * Vec4(x, y, 1, 1);
    return (far.y - eye.y * far.w) * (far.w < 0 ? -1.0f : 1.0f);
  };
  float bottom = 1;
  for (const float x : {-1.0f, 1.0f}) {
    // Finds where the line from low to top crosses zero: with low = -1 and top = 3 the crossing is
    // at -1 + 2 * 1 / 4 = -0.5. Past the check below, the division is reached only with top > 0
    // and low <= 0, so its divisor is above zero. The lower of the two sides wins, as a rolled
    // camera has a slanted horizon and the grid's bottom edge is level.
    const float top = rise(x, 1), low = rise(x, -1);
    if (top <= 0) continue;
    bottom = std::min(bottom, low > 0 ? -1.0f : -1 + 2 * (-low) / (top - low));
  }
  return bottom;
}

// sRGB to linear light, a close polynomial fit (no pow per instance).
float toLinear(float c) { return c * (c * (c * 0.305306011f + 0.682171111f) + 0.012522878f); }
// Alpha is dropped here; callers that need it carry it over themselves, since it is a coverage and
// not a light value.
Vec3 toLinear(const Color& c) { return {toLinear(c.r), toLinear(c.g), toLinear(c.b)}; }
// What the shaders write for a linear colour.
Vec3 encoded(Vec3 linear) { return glm::pow(glm::max(linear, Vec3(0.0f)), Vec3(1.0f / 2.2f)); }

// The longest of the matrix's three axes, so a scale of (1, 2, 4) gives 4. Comparing squares first
// leaves a single square root per object.
float maxScale(const Mat4& m) {
  return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                             glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// The six planes of the view volume (Gribb and Hartmann), pointing inward.
std::array<Vec4, 6> frustumPlanes(const Mat4& vp) {
  // GLM stores columns, so vp[c][r] is column c, row r, and a row has to be gathered from all four
  // columns. A point is inside when -w <= x, y, z <= w in clip space; each sum or difference with
  // row3 is one of these conditions.
  const Vec4 row0{vp[0][0], vp[1][0], vp[2][0], vp[3][0]};
  const Vec4 row1{vp[0][1], vp[1][1], vp[2][1], vp[3][1]};
  const Vec4 row2{vp[0][2], vp[1][2], vp[2][2], vp[3][2]};
  const Vec4 row3{vp[0][3], vp[1][3], vp[2][3], vp[3][3]};
  std::array<Vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  // Divided by the normal's length, a plane gives distances in world units, which outside() needs
  // to compare with a radius.
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
  return planes;
}

// True only when the whole sphere lies behind a single plane. A sphere near a corner of the volume
// can be out of sight and still pass, which costs a draw but never drops something visible.
bool outside(const std::array<Vec4, 6>& planes, Vec3 centre, float radius) {
  for (const Vec4& p : planes)
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return true;
  return false;
}

// Points attributes 3 to 10 at the records from firstInstance on, which takes the place of a base
// instance in the draw call. A record is 32 floats or 128 bytes, so instance 10 starts at byte
// 1280. GL stores the pointers in the bound vertex array and takes the buffer bound to
// GL_ARRAY_BUFFER at that moment, so both must be bound before the call.
void setInstanceAttributes(std::size_t firstInstance) {
  const auto stride = static_cast<GLsizei>(sizeof(float) * 32);
  const std::size_t base = firstInstance * sizeof(float) * 32;
  for (GLuint i = 0; i < 8; ++i)
    glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + i * sizeof(float) * 4));
}

}  // namespace

// The GL context that made these objects must still be current here. GL ignores deletes of the
// name 0.
SceneRenderer::~SceneRenderer() {
  for (Mesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
  }
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteTextures(1, &noise_);
}

// Builds the programs first and the texture, buffers and meshes after them, so a shader that fails
// returns false, with the reason in error_, before any of those are made.
bool SceneRenderer::init() {
  // The attribute pointers assume eight vec4s without padding. A field added to Instance stops the
  // build here instead of shifting every attribute.
  static_assert(sizeof(Instance) == sizeof(float) * 32);
  for (int p = 0; p < kPatternCount; ++p) {
    // Pattern 0 matches none of the shader's branches and so leaves the plain lit colour.
    const std::string fragment = "#define PATTERN " + std::to_string(p) + "\n" + kShadedFragment;
    if (!shaded_[static_cast<std::size_t>(p)].build("scene pattern " + std::to_string(p), kShadedVertex, fragment)) {
      error_ = shaded_[static_cast<std::size_t>(p)].error();
      return false;
    }
    shaded_[static_cast<std::size_t>(p)].use();
    // A sampler's unit is part of its program's state, so setting it once is enough. glUniform
    // acts on the current program, hence use() just before.
    glUniform1i(shaded_[static_cast<std::size_t>(p)].uniform("uNoise"), kNoiseUnit);
  }
  if (!sky_.build("sky", kSkyVertex, kSkyFragment)) {
    error_ = sky_.error();
    return false;
  }
  if (!onePass_.build("one pass", kOnePassVertex, kOnePassFragment)) {
    error_ = onePass_.error();
    return false;
  }
  const std::vector<std::uint8_t> noise = noiseTile();
  glGenTextures(1, &noise_);
  glBindTexture(GL_TEXTURE_2D, noise_);
  // The texels are packed one byte each with no padding between rows, and GL's default alignment
  // of 4 would misread any width that is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kNoiseSize, kNoiseSize, 0, GL_RED, GL_UNSIGNED_BYTE, noise.data());
  // Reads one mip level instead of blending two, which halves the texel reads of a distant pixel.
  // The wrap mode is left at GL's default, repeat, which the tiled uv of the noise pattern relies
  // on.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenBuffers(1, &instanceBuffer_);
  // The sky's vertices come from gl_VertexID alone, yet a core profile draws nothing without a
  // vertex array bound, so this one stays empty.
  glGenVertexArrays(1, &skyVao_);
  for (int k = 0; k < kMeshKindCount; ++k) {
    const MeshData data = buildPrimitiveMesh(static_cast<MeshKind>(k));
    Mesh& m = meshes_[static_cast<std::size_t>(k)];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vertices);
    glGenBuffers(1, &m.indices);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // Unlike the array buffer, the index buffer's binding is itself stored in the vertex array, so
    // it must be bound while m.vao is, and not unbound before m.vao is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    // Rebound from the mesh's vertices to the shared instance buffer, so that the instance
    // attributes set below read from it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint i = 0; i < 8; ++i) {
      glEnableVertexAttribArray(3 + i);
      // A divisor of 1 advances the attribute once per instance instead of once per vertex.
      glVertexAttribDivisor(3 + i, 1);
    }
    setInstanceAttributes(0);
  }
  glBindVertexArray(0);
  return true;
}

// Chooses the cameras, the look and the dimming for the frame, then leaves the rest to
// drawCamera(). The counters in stats_ start from zero here and add up over all the cameras.
void SceneRenderer::render(const World& world, int width, int height) {
  stats_ = {};
  glViewport(0, 0, width, height);
  cameras_.clear();
  for (Camera* c : Camera::live())
    if (&c->world() == &world) cameras_.push_back(c);
  // By depth, keeping the live order of equals; an insertion sort allocates nothing.
  for (std::size_t i = 1; i < cameras_.size(); ++i)
    for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
      std::swap(cameras_[j], cameras_[j - 1]);

  // The first live SceneLook of this world wins; without one the defaults of RenderSettings hold.
  RenderSettings look;
  for (const SceneLook* l : SceneLook::live())
    if (&l->world() == &world) {
      look = l->settings;
      break;
    }

  const Sparks* sparks = Sparks::of(world);
  // Set before anything calls dimmed(), which reads it, and once per frame, so that every camera
  // and shader uses the same amount.
  frameDim_ = sparks ? mixedToward(sparks->flashAt(world.time().time), dim_) : dim_;
  // A world without cameras still clears, or the window would keep showing the last frame's
  // pixels.
  if (cameras_.empty()) {
    const Vec3 clear = dimmed({0.08f, 0.09f, 0.11f});
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  // A window of height 0 would divide by zero, so it counts as square.
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  bool first = true;
  for (Camera* c : cameras_) {
    drawCamera(world, *c, look, first, aspect);
    first = false;
  }
}

// The order matters: collect() fills the lists, upload() lays them out in the buffer, and the
// draws below count through that layout. The sky comes before the meshes because it ignores depth
// and would paint over them.
void SceneRenderer::drawCamera(const World& world, Camera& camera, const RenderSettings& look, bool first,
                               float aspect) {
  camera.aspect = aspect;
  const Mat4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
  collect(world, camera, viewProjection);
  upload();

  // Each camera draws over what the ones before it drew, in front of it. The first
  // clears colour to the horizon's (a software renderer then starts each tile from a
  // constant instead of loading last frame's pixels), or to the zenith's when the sky is
  // one colour (no fog, fog of the background's colour, orthographic).
  const Sky sky = skyOf(camera, look);
  const bool flatSky = first && (camera.orthographic || sky.zenith == sky.horizon);
  // glClear obeys the depth mask, so writing has to be on or the depth buffer would keep its old
  // values.
  glDepthMask(GL_TRUE);
  if (first) {
    const Vec3 clear = flatSky ? sky.zenith : sky.horizon;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  // Before the world, with no depth test: a flat write costs less than a depth test.
  if (first && !flatSky) drawSky(camera, viewProjection, sky);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // see primitive_mesh.hpp
  // Uniforms belong to a program, so each of the patterns needs its own copy, whether or not this
  // camera ends up drawing with it.
  for (const GlProgram& program : shaded_) {
    program.use();
    setFrameUniforms(program, world, camera, viewProjection, look);
  }
  glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
  glBindTexture(GL_TEXTURE_2D, noise_);
  glActiveTexture(GL_TEXTURE0);
  // The loop above leaves the last pattern's program current, so a remembered pattern would be
  // wrong; -1 matches none and makes the first drawBucket() select its own.
  usedPattern_ = -1;

  // Counts instances in upload()'s order: opaque buckets by number, then blobs, then transparent
  // ones. Empty buckets add 0 and draw nothing.
  std::size_t offset = 0;
  glDisable(GL_BLEND);
  for (int b = 0; b < kBucketCount; ++b) {
    const std::size_t n = opaque_[static_cast<std::size_t>(b)].size();
    drawBucket(b, offset, n);
    offset += n;
  }

  glEnable(GL_BLEND);
  // Alpha has factors of its own so that the framebuffer stays opaque: 0.5 drawn over 1 gives 0.5
  // + 1 * 0.5 = 1, where the colour's factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against the opaque ones but write no depth, so that one does
  // not cut away another drawn after it.
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the blobs toward the viewer in depth, so that a shadow lying almost on
  // the ground does not flicker against it.
  glPolygonOffset(-1, -4);
  drawBucket(bucketOf(kPatternBlob, MeshKind::Plane), offset, blobs_.size());
  offset += blobs_.size();
  glDisable(GL_POLYGON_OFFSET_FILL);

  // Transparent ones back to front, in runs of one bucket.
  std::size_t run = 0;
  // Goes one past the end so that the last run is closed too; the size check comes first and keeps
  // that step from reading out of range. Buckets A, A, B draw two instances at offset + 0, then
  // one at offset + 2. Only neighbours are joined, since regrouping further would break the order
  // by depth.
  for (std::size_t i = 1; i <= transparentOrder_.size(); ++i) {
    const bool ends = i == transparentOrder_.size() ||
                      transparentBuckets_[transparentOrder_[i].index] != transparentBuckets_[transparentOrder_[run].index];
    if (!ends) continue;
    drawBucket(transparentBuckets_[transparentOrder_[run].index], offset + run, i - run);
    run = i;
  }
  // Left on for the next clear, be it the next camera's, that of a frame without cameras or
  // renderOnePass().
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// At the far plane, where the depth buffer still holds its cleared value.
SceneRenderer::Sky SceneRenderer::skyOf(const Camera& camera, const RenderSettings& look) const {
  // Without fog the horizon is a copy of the zenith, so the exact comparison in drawCamera() holds
  // and the sky needs no draw.
  const Vec3 zenith = dimmed(encoded(toLinear(camera.backgroundColor)));
  return {zenith, look.fog ? dimmed(encoded(toLinear(look.fogColor))) : zenith};
}

Vec3 SceneRenderer::dimmed(Vec3 encodedColor) const {
  return glm::mix(encodedColor, Vec3(frameDim_.r, frameDim_.g, frameDim_.b), frameDim_.a);
}

void SceneRenderer::drawSky(const Camera& camera, const Mat4& viewProjection, const Sky& sky) {
  const Mat4 inverse = glm::inverse(viewProjection);
  const Vec3 eye = camera.transform().position();
  const float bottom = horizonBottom(inverse, eye);
  // No ray on screen points up, so the clear to the horizon's colour is already the whole sky.
  if (bottom >= 1) return;
  glDisable(GL_DEPTH_TEST);
  // The grid's triangles run counter-clockwise, while the meshes count clockwise as the front, so
  // culling would remove the sky. It is turned on again after the draw; drawCamera() restores the
  // depth test itself.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  sky_.use();
  glUniformMatrix4fv(sky_.uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform1f(sky_.uniform("uBottom"), bottom);
  glUniform3fv(sky_.uniform("uCamera"), 1, glm::value_ptr(eye));
  glUniform3fv(sky_.uniform("uHorizon"), 1, glm::value_ptr(sky.horizon));
  glUniform3fv(sky_.uniform("uZenith"), 1, glm::value_ptr(sky.zenith));
  glUniform2i(sky_.uniform("uGrid"), kSkyColumns, kSkyRows);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, kSkyVertices);
  glEnable(GL_CULL_FACE);
  ++stats_.drawCalls;
}

// One triangle with corners (-1, -1), (3, -1) and (-1, 3) covers the screen, so each pixel is
// shaded once with no diagonal seam. The camera and colour uniforms are not set here and keep the
// 0 that GL gives them at linking, so the picture is black and only its work counts. stats_ is
// left alone.
void SceneRenderer::renderOnePass(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  onePass_.use();
  glUniformMatrix4fv(onePass_.uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(Mat4(1.0f)));
  glUniform1f(onePass_.uniform("uGradient"), 1.0f);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

// Refills the lists for one camera. Clearing keeps their capacity, so a steady scene soon stops
// allocating.
void SceneRenderer::collect(const World& world, const Camera& camera, const Mat4& viewProjection) {
  for (auto& bucket : opaque_) bucket.clear();
  blobs_.clear();
  transparent_.clear();
  transparentBuckets_.clear();
  transparentOrder_.clear();

  const std::array<Vec4, 6> planes = frustumPlanes(viewProjection);
  const Vec3 eye = camera.transform().position();
  const Vec3 forward = camera.transform().forward();
  for (const MeshRenderer* r : MeshRenderer::live()) {
    const GameObject& object = r->gameObject();
    if (&object.world() != &world) continue;
    const Mat4& model = object.transform().localToWorld();
    const Vec3 centre(model[3]);
    const float radius = primitiveBoundingRadius(r->mesh) * maxScale(model);
    if (outside(planes, centre, radius)) continue;
    // Measured to the sphere's near side: a centre 50 away with radius 5 counts as 45. An object
    // skipped here or by the planes adds no shadow blob either.
    if (glm::length(centre - eye) - radius > camera.cullDistance(object.layer())) continue;

    const Material& m = r->material;
    // The order must follow the shader's locations 3 to 10: four model columns, two colours,
    // emissive and pattern. The w of emissive marks an unlit material, which the vertex shader
    // tests against 0.5.
    Instance instance{model,
                      Vec4(toLinear(m.color), m.color.a),
                      Vec4(toLinear(m.color2), 1),
                      Vec4(toLinear(m.emissive), m.unlit ? 1.0f : 0.0f),
                      Vec4(static_cast<float>(m.texture), m.tiling.x, m.tiling.y, 0)};
    const int bucket = bucketOf(static_cast<int>(m.texture), r->mesh);
    // Nearly opaque colours count as opaque, which lets them write depth and skip the sort.
    if (m.color.a < 0.999f) {
      // The index is taken before the push, so it names the instance added next. transparent_ and
      // transparentBuckets_ must grow together, as one index serves both.
      transparentOrder_.push_back({glm::dot(centre - eye, forward), static_cast<std::uint32_t>(transparent_.size())});
      transparent_.push_back(instance);
      transparentBuckets_.push_back(bucket);
    } else {
      opaque_[static_cast<std::size_t>(bucket)].push_back(instance);
    }

    if (r->castShadowBlob) {
      // Higher above the ground: a wider, fainter blob.
      const float height = std::max(centre.y - r->shadowGroundY, 0.0f);
      // At 3 units above the ground the blob is 1.24 times as wide with a strength of 0.55 * 0.75
      // = 0.4125. From 10.2 units on the strength stays at 0.55 * 0.15 = 0.0825, so a high object
      // keeps a faint mark.
      const float spread = 1.0f + height * 0.08f;
      const float strength = 0.55f * std::clamp(1.0f - height / 12.0f, 0.15f, 1.0f);
      Mat4 blob(1.0f);
      if (r->shadowBlobRadius > 0) {
        blob[0].x = blob[2].z = r->shadowBlobRadius * 2 * spread;
      } else {
        // The object's x and z axes laid flat; a little wider than it, as a soft edge is.
        const auto flat = [](Vec3 axis) { return Vec4(axis.x, 0, axis.z, 0); };
        blob[0] = flat(Vec3(model[0])) * (1.25f * spread);
        blob[2] = flat(Vec3(model[2])) * (1.15f * spread);
      }
      // Raised by 0.01 so that the blob is not coplanar with the ground; the polygon offset at
      // drawing helps where depth is too coarse for that.
      blob[3] = Vec4(centre.x, r->shadowGroundY + 0.01f, centre.z, 1);
      blobs_.push_back({blob, Vec4(0, 0, 0, strength), Vec4(0), Vec4(0, 0, 0, 1), Vec4(static_cast<float>(kPatternBlob), 1, 1, 0)});
    }
  }
  // Added after all the shadows and drawn in the same call, so sparks blend over them.
  if (const Sparks* sparks = Sparks::of(world)) collectSparks(*sparks, camera, world.time().time);
  // Opaque ones front to back, so that hidden pixels fail the depth test before shading.
  const auto depthOf = [&](const Instance& i) { return glm::dot(Vec3(i.model[3]) - eye, forward); };
  // Sorted only inside each bucket, since a bucket is one draw; pixels hidden across buckets
  // depend on the order of the buckets.
  for (auto& bucket : opaque_)
    std::sort(bucket.begin(), bucket.end(), [&](const Instance& a, const Instance& b) { return depthOf(a) < depthOf(b); });
  // Only the small keys are sorted, not the 128-byte instances; upload() follows their indices.
  std::sort(transparentOrder_.begin(), transparentOrder_.end(),
            [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
}

// Unlit soft dots facing the camera: the shadow blob's disc turned up to the view, drawn
// with the blobs (blended, no depth write), so a spark has a round glowing edge.
void SceneRenderer::collectSparks(const Sparks& sparks, const Camera& camera, double now) {
  constexpr float kDisc = 1.6f;  // the disc's solid core is under a third of its width
  // A rotation with no translation: the plane is first tipped up, then turned with the camera. All
  // the sparks share it.
  const Mat4 facing = glm::mat4_cast(camera.transform().rotation()) *
                      glm::rotate(Mat4(1.0f), -std::numbers::pi_v<float> / 2, Vec3(1, 0, 0));  // the plane's up to the eye
  for (const Sparks::Burst& b : sparks.bursts()) {
    const auto age = static_cast<float>(now - b.start);
    const float size = Sparks::sparkSize(age) * kDisc;
    if (size <= 0) continue;
    const Vec4 color(toLinear(b.color), 1);
    for (int i = 0; i < Sparks::kSparksPerBurst; ++i) {
      Mat4 model = facing * glm::scale(Mat4(1.0f), Vec3(size));
      // Replaces the whole translation column, which is still zero at this point, so the scale
      // does not move the spark.
      model[3] = Vec4(b.at + Sparks::sparkOffset(i, age), 1);
      blobs_.push_back({model, color, color, Vec4(0, 0, 0, 1), Vec4(static_cast<float>(kPatternBlob), 1, 1, 0)});
    }
  }
}

// This order is the one drawCamera() counts its offsets by; a change here needs the same change
// there.
void SceneRenderer::upload() {
  upload_.clear();
  for (const auto& bucket : opaque_) upload_.insert(upload_.end(), bucket.begin(), bucket.end());
  upload_.insert(upload_.end(), blobs_.begin(), blobs_.end());
  for (const Sorted& s : transparentOrder_) upload_.push_back(transparent_[s.index]);
  if (upload_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Grows by half again and never shrinks: 300 instances reserve 450, while 100 reserve the
  // minimum of 256. Small rises in the count then leave the store's size as it is.
  if (upload_.size() > instanceCapacity_) instanceCapacity_ = std::max<std::size_t>(upload_.size() * 3 / 2, 256);
  // A fresh store each frame, so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)), upload_.data());
  stats_.instances += static_cast<int>(upload_.size());
}

// The program must be current, as glUniform writes to whichever one is in use.
void SceneRenderer::setFrameUniforms(const GlProgram& shaded, const World& world, const Camera& camera,
                                     const Mat4& viewProjection, const RenderSettings& look) {
  glUniformMatrix4fv(shaded.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const Vec3 eye = camera.transform().position();
  glUniform3fv(shaded.uniform("uCamera"), 1, glm::value_ptr(eye));

  // Without a light in the world the colour stays zero, so meshes show only their ambient and
  // emissive parts; the direction is then only a valid vector to compute with. Otherwise the first
  // live light of this world is the only one used.
  Vec3 lightDirection{0, -1, 0};
  Vec3 lightColor{0};
  for (const Light* l : Light::live())
    if (&l->world() == &world) {
      lightDirection = glm::normalize(l->transform().forward());
      lightColor = toLinear(l->color) * l->intensity;
      break;
    }
  glUniform3fv(shaded.uniform("uLightDirection"), 1, glm::value_ptr(lightDirection));
  glUniform3fv(shaded.uniform("uLightColor"), 1, glm::value_ptr(lightColor));
  const Vec3 sky = toLinear(look.ambientSky) * look.ambientIntensity;
  const Vec3 ground = toLinear(look.ambientGround) * look.ambientIntensity;
  glUniform3fv(shaded.uniform("uAmbientSky"), 1, glm::value_ptr(sky));
  glUniform3fv(shaded.uniform("uAmbientGround"), 1, glm::value_ptr(ground));
  // The fragment shader mixes in fog after encoding and dimming, so its colour has to have been
  // through both; it then equals the horizon's in skyOf().
  const Vec3 fogColor = dimmed(encoded(toLinear(look.fogColor)));
  glUniform4f(shaded.uniform("uDim"), frameDim_.r, frameDim_.g, frameDim_.b, frameDim_.a);
  glUniform3fv(shaded.uniform("uFogColor"), 1, glm::value_ptr(fogColor));
  // Equal ends tell the shader there is no fog, which also keeps it from dividing by zero.
  const Vec2 fogRange = look.fog ? Vec2(look.fogStart, look.fogEnd) : Vec2(0, 0);
  glUniform2fv(shaded.uniform("uFogRange"), 1, glm::value_ptr(fogRange));
}

// Draws count instances from first on, an index into the uploaded buffer. The quotient by
// kMeshKindCount is the pattern and the remainder the mesh, and the program is switched only when
// the pattern changes.
void SceneRenderer::drawBucket(int bucket, std::size_t first, std::size_t count) {
  if (count == 0) return;
  const int pattern = bucket / kMeshKindCount;
  if (pattern != usedPattern_) {
    shaded_[static_cast<std::size_t>(pattern)].use();
    usedPattern_ = pattern;
  }
  const Mesh& m = meshes_[static_cast<std::size_t>(bucket % kMeshKindCount)];
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Rewrites the mesh's instance pointers for every draw, since the vertex array still holds the
  // offset of its last bucket.
  setInstanceAttributes(first);
  glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  ++stats_.drawCalls;
}

}  // namespace engine
