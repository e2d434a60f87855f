#include "platform/desktop/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/light.hpp"
#include "platform/graphics/primitive_mesh.hpp"
#include "platform/graphics/scene_look.hpp"

namespace engine {
namespace {

// Pattern ids shared with the fragment shader.
constexpr float kPatternBlob = 4;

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
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vColor2;
flat out vec4 vEmissive;
flat out vec4 vPattern;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Inverse-transpose of a rotation-and-scale matrix, without inverting it.
  mat3 m = mat3(model);
  vec3 inverseScale2 = vec3(1.0 / dot(m[0], m[0]), 1.0 / dot(m[1], m[1]), 1.0 / dot(m[2], m[2]));
  vNormal = m * (aNormal * inverseScale2);
  vWorld = world.xyz;
  vUv = aUv;
  vColor = iColor;
  vColor2 = iColor2;
  vEmissive = iEmissive;
  vPattern = iPattern;
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kShadedFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vColor2;
flat in vec4 vEmissive;
flat in vec4 vPattern;
uniform vec3 uCamera;
uniform vec3 uLightDirection;   // the way the light travels
uniform vec3 uLightColor;       // linear, times intensity
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec2 uFogRange;         // start, end; end <= start: no fog
out vec4 outColor;

float hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}

float valueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}

// 0 or 1 in alternating bands of t, filtered over one pixel; bands finer than a pixel
// fade to their average, so distant patterns stay calm instead of shimmering.
float bands(float t) {
  float w = max(fwidth(t), 1e-4);
  float f = fract(t);
  float band = clamp((min(f, 1.0 - f) - 0.25) / w + 0.5, 0.0, 1.0);
  return mix(band, 0.5, smoothstep(0.2, 0.6, w));
}

void main() {
  vec2 uv = vUv * vPattern.yz;
  int kind = int(vPattern.x + 0.5);
  vec3 base = vColor.rgb;
  float alpha = vColor.a;
  if (kind == 1) {
    base = mix(vColor2.rgb, vColor.rgb, bands(uv.x));
  } else if (kind == 2) {
    float a = bands(uv.x), b = bands(uv.y);
    base = mix(vColor2.rgb, vColor.rgb, a * b + (1.0 - a) * (1.0 - b));
  } else if (kind == 3) {
    float n = valueNoise(uv * 8.0) * 0.6 + valueNoise(uv * 23.0) * 0.4;
    base = mix(vColor.rgb, vColor2.rgb, n);
  } else if (kind == 4) {
    float r = length(vUv * 2.0 - 1.0);
    alpha *= 1.0 - smoothstep(0.3, 1.0, r);
  }

  vec3 color;
  if (vEmissive.w > 0.5 || kind == 4) {
    color = base + vEmissive.rgb;
  } else {
    vec3 n = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    vec3 toEye = normalize(uCamera - vWorld);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    // A little wrap keeps the shaded side from going flat.
    float diffuse = max((dot(n, toLight) + 0.15) / 1.15, 0.0);
    float specular = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 40.0) * 0.18 * step(0.0, dot(n, toLight));
    color = base * (ambient + uLightColor * diffuse) + uLightColor * specular + vEmissive.rgb;
  }
  if (uFogRange.y > uFogRange.x) {
    float fog = clamp((distance(uCamera, vWorld) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    color = mix(color, uFogColor, fog * fog * (3.0 - 2.0 * fog));
  }
  outColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), alpha);
}
)";

constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform float uGradient;   // 0: flat zenith colour (orthographic cameras)
out vec4 outColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCamera);
  float t = mix(1.0, smoothstep(0.0, 0.3, direction.y), uGradient);
  outColor = vec4(pow(mix(uHorizon, uZenith, t), vec3(1.0 / 2.2)), 1.0);
}
)";

// sRGB to linear light, a close polynomial fit (no pow per instance).
float toLinear(float c) { return c * (c * (c * 0.305306011f + 0.682171111f) + 0.012522878f); }
Vec3 toLinear(const Color& c) { return {toLinear(c.r), toLinear(c.g), toLinear(c.b)}; }

float maxScale(const Mat4& m) {
  return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                             glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// The six planes of the view volume (Gribb and Hartmann), pointing inward.
std::array<Vec4, 6> frustumPlanes(const Mat4& vp) {
  const Vec4 row0{vp[0][0], vp[1][0], vp[2][0], vp[3][0]};
  const Vec4 row1{vp[0][1], vp[1][1], vp[2][1], vp[3][1]};
  const Vec4 row2{vp[0][2], vp[1][2], vp[2][2], vp[3][2]};
  const Vec4 row3{vp[0][3], vp[1][3], vp[2][3], vp[3][3]};
  std::array<Vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
  return planes;
}

bool outside(const std::array<Vec4, 6>& planes, Vec3 centre, float radius) {
  for (const Vec4& p : planes)
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return true;
  return false;
}

void setInstanceAttributes(std::size_t firstInstance) {
  const auto stride = static_cast<GLsizei>(sizeof(float) * 32);
  const std::size_t base = firstInstance * sizeof(float) * 32;
  for (GLuint i = 0; i < 8; ++i)
    glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + i * sizeof(float) * 4));
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  for (Mesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
  }
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &skyVao_);
}

bool SceneRenderer::init() {
  static_assert(sizeof(Instance) == sizeof(float) * 32);
  if (!shaded_.build("scene", kShadedVertex, kShadedFragment) || !sky_.build("sky", kSkyVertex, kSkyFragment)) {
    error_ = shaded_.error().empty() ? sky_.error() : shaded_.error();
    return false;
  }
  glGenBuffers(1, &instanceBuffer_);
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint i = 0; i < 8; ++i) {
      glEnableVertexAttribArray(3 + i);
      glVertexAttribDivisor(3 + i, 1);
    }
    setInstanceAttributes(0);
  }
  glBindVertexArray(0);
  return true;
}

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

  RenderSettings look;
  for (const SceneLook* l : SceneLook::live())
    if (&l->world() == &world) {
      look = l->settings;
      break;
    }

  if (cameras_.empty()) {
    glClearColor(0.08f, 0.09f, 0.11f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  bool first = true;
  for (Camera* c : cameras_) {
    drawCamera(world, *c, look, first, aspect);
    first = false;
  }
}

void SceneRenderer::drawCamera(const World& world, Camera& camera, const RenderSettings& look, bool first,
                               float aspect) {
  camera.aspect = aspect;
  const Mat4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
  collect(world, camera, viewProjection);
  upload();

  // Each camera draws over what the ones before it drew, in front of it.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // see primitive_mesh.hpp
  shaded_.use();
  setFrameUniforms(world, camera, viewProjection, look);

  std::size_t offset = 0;
  glDisable(GL_BLEND);
  for (int k = 0; k < kMeshKindCount; ++k) {
    const std::size_t n = opaque_[static_cast<std::size_t>(k)].size();
    drawRange(static_cast<MeshKind>(k), offset, n);
    offset += n;
  }
  // The sky after the opaque objects: it shades only what they left uncovered.
  if (first) drawSky(camera, viewProjection, look);

  shaded_.use();
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  drawRange(MeshKind::Plane, offset, blobs_.size());
  offset += blobs_.size();
  glDisable(GL_POLYGON_OFFSET_FILL);

  // Transparent ones back to front, in runs of one mesh kind.
  std::size_t run = 0;
  for (std::size_t i = 1; i <= transparentOrder_.size(); ++i) {
    const bool ends = i == transparentOrder_.size() ||
                      transparentKinds_[transparentOrder_[i].index] != transparentKinds_[transparentOrder_[run].index];
    if (!ends) continue;
    drawRange(transparentKinds_[transparentOrder_[run].index], offset + run, i - run);
    run = i;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// At the far plane, where the depth buffer still holds its cleared value.
void SceneRenderer::drawSky(const Camera& camera, const Mat4& viewProjection, const RenderSettings& look) {
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.use();
  const Vec3 zenith = toLinear(camera.backgroundColor);
  const Vec3 horizon = look.fog ? toLinear(look.fogColor) : zenith;
  const Mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(sky_.uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  const Vec3 eye = camera.transform().position();
  glUniform3fv(sky_.uniform("uCamera"), 1, glm::value_ptr(eye));
  glUniform3fv(sky_.uniform("uHorizon"), 1, glm::value_ptr(horizon));
  glUniform3fv(sky_.uniform("uZenith"), 1, glm::value_ptr(zenith));
  glUniform1f(sky_.uniform("uGradient"), camera.orthographic ? 0.0f : 1.0f);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
  ++stats_.drawCalls;
}

void SceneRenderer::collect(const World& world, const Camera& camera, const Mat4& viewProjection) {
  for (auto& bucket : opaque_) bucket.clear();
  blobs_.clear();
  transparent_.clear();
  transparentKinds_.clear();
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
    if (glm::length(centre - eye) - radius > camera.cullDistance(object.layer())) continue;

    const Material& m = r->material;
    Instance instance{model,
                      Vec4(toLinear(m.color), m.color.a),
                      Vec4(toLinear(m.color2), 1),
                      Vec4(toLinear(m.emissive), m.unlit ? 1.0f : 0.0f),
                      Vec4(static_cast<float>(m.texture), m.tiling.x, m.tiling.y, 0)};
    if (m.color.a < 0.999f) {
      transparentOrder_.push_back({glm::dot(centre - eye, forward), static_cast<std::uint32_t>(transparent_.size())});
      transparent_.push_back(instance);
      transparentKinds_.push_back(r->mesh);
    } else {
      opaque_[static_cast<std::size_t>(r->mesh)].push_back(instance);
    }

    if (r->castShadowBlob) {
      // Higher above the ground: a wider, fainter blob.
      const float height = std::max(centre.y - r->shadowGroundY, 0.0f);
      const float spread = 1.0f + height * 0.08f;
      const float strength = 0.55f * std::clamp(1.0f - height / 12.0f, 0.15f, 1.0f);
      const float size = r->shadowBlobRadius * 2 * spread;
      Mat4 blob = glm::translate(Mat4(1.0f), Vec3(centre.x, r->shadowGroundY + 0.01f, centre.z));
      blob = glm::scale(blob, Vec3(size, 1, size));
      blobs_.push_back({blob, Vec4(0, 0, 0, strength), Vec4(0), Vec4(0, 0, 0, 1), Vec4(kPatternBlob, 1, 1, 0)});
    }
  }
  std::sort(transparentOrder_.begin(), transparentOrder_.end(),
            [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
}

void SceneRenderer::upload() {
  upload_.clear();
  for (const auto& bucket : opaque_) upload_.insert(upload_.end(), bucket.begin(), bucket.end());
  upload_.insert(upload_.end(), blobs_.begin(), blobs_.end());
  for (const Sorted& s : transparentOrder_) upload_.push_back(transparent_[s.index]);
  if (upload_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (upload_.size() > instanceCapacity_) instanceCapacity_ = std::max<std::size_t>(upload_.size() * 3 / 2, 256);
  // A fresh store each frame, so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)), upload_.data());
  stats_.instances += static_cast<int>(upload_.size());
}

void SceneRenderer::setFrameUniforms(const World& world, const Camera& camera, const Mat4& viewProjection,
                                     const RenderSettings& look) {
  glUniformMatrix4fv(shaded_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const Vec3 eye = camera.transform().position();
  glUniform3fv(shaded_.uniform("uCamera"), 1, glm::value_ptr(eye));

  Vec3 lightDirection{0, -1, 0};
  Vec3 lightColor{0};
  for (const Light* l : Light::live())
    if (&l->world() == &world) {
      lightDirection = glm::normalize(l->transform().forward());
      lightColor = toLinear(l->color) * l->intensity;
      break;
    }
  glUniform3fv(shaded_.uniform("uLightDirection"), 1, glm::value_ptr(lightDirection));
  glUniform3fv(shaded_.uniform("uLightColor"), 1, glm::value_ptr(lightColor));
  const Vec3 sky = toLinear(look.ambientSky) * look.ambientIntensity;
  const Vec3 ground = toLinear(look.ambientGround) * look.ambientIntensity;
  glUniform3fv(shaded_.uniform("uAmbientSky"), 1, glm::value_ptr(sky));
  glUniform3fv(shaded_.uniform("uAmbientGround"), 1, glm::value_ptr(ground));
  const Vec3 fogColor = toLinear(look.fogColor);
  glUniform3fv(shaded_.uniform("uFogColor"), 1, glm::value_ptr(fogColor));
  const Vec2 fogRange = look.fog ? Vec2(look.fogStart, look.fogEnd) : Vec2(0, 0);
  glUniform2fv(shaded_.uniform("uFogRange"), 1, glm::value_ptr(fogRange));
}

void SceneRenderer::drawRange(MeshKind kind, std::size_t first, std::size_t count) {
  if (count == 0) return;
  const Mesh& m = meshes_[static_cast<std::size_t>(kind)];
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  setInstanceAttributes(first);
  glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  ++stats_.drawCalls;
}

}  // namespace engine
