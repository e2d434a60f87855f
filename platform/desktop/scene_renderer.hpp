#pragma once
// Draws the 3D part of a world: every live camera in increasing depth, each with the
// live mesh renderers of its world, instanced by mesh kind (a handful of draw calls
// per camera), one directional light, hemispheric ambient light, distance fog to a
// sky gradient, and shadow blobs. Colours are shaded in linear light and written
// gamma-encoded. Steady-state frames allocate nothing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "platform/core/math.hpp"
#include "platform/desktop/gl_program.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/mesh_renderer.hpp"

namespace engine {

class Camera;
class Sparks;
class World;
struct RenderSettings;

class SceneRenderer {
 public:
  struct Stats {
    int instances = 0;  // drawn, after culling, shadow blobs included
    int drawCalls = 0;
  };

  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Builds shaders and meshes; needs a current GL context. False with error() on failure.
  bool init();
  const std::string& error() const { return error_; }

  // Draws world into the bound framebuffer of width x height pixels; clears it first.
  // Sets each drawn camera's aspect to the framebuffer's.
  void render(const World& world, int width, int height);
  const Stats& stats() const { return stats_; }
  // From the next render on, every colour drawn is mixed toward dim's (as written, like
  // the UI's colours) by its alpha: a modal screen's backdrop at no cost per pixel.
  void setDim(Color dim) { dim_ = dim; }
  // A clear and one full-screen pass of a shader that works per pixel (the sky's as it
  // was when the floor was set, kept fixed): the least a frame can cost.
  void renderOnePass(int width, int height);

 private:
  struct Instance {
    Mat4 model;
    Vec4 color;     // linear rgb, alpha
    Vec4 color2;    // linear rgb of the pattern's second colour
    Vec4 emissive;  // linear rgb, w: 1 = unlit
    Vec4 pattern;   // x: pattern kind, y/z: tiling
  };
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  struct Sorted {
    float depth;
    std::uint32_t index;
  };
  // A pattern (TextureKind, then the shadow blob) has a program of its own; instances
  // are bucketed by pattern, then mesh kind.
  static constexpr int kPatternCount = 9;
  static constexpr int kBucketCount = kPatternCount * kMeshKindCount;
  static int bucketOf(int pattern, MeshKind mesh) { return pattern * kMeshKindCount + static_cast<int>(mesh); }

  void drawCamera(const World& world, Camera& camera, const RenderSettings& look, bool first, float aspect);
  void collect(const World& world, const Camera& camera, const Mat4& viewProjection);
  void collectSparks(const Sparks& sparks, const Camera& camera, double now);
  struct Sky {
    Vec3 zenith, horizon;  // gamma-encoded
  };
  Sky skyOf(const Camera& camera, const RenderSettings& look) const;
  Vec3 dimmed(Vec3 encodedColor) const;
  void drawSky(const Camera& camera, const Mat4& viewProjection, const Sky& sky);
  void setFrameUniforms(const GlProgram& program, const World& world, const Camera& camera,
                        const Mat4& viewProjection, const RenderSettings& look);
  void upload();
  // Draws count instances from first of one bucket, switching program if needed.
  void drawBucket(int bucket, std::size_t first, std::size_t count);

  std::array<GlProgram, kPatternCount> shaded_;
  int usedPattern_ = -1;  // the program in use, during a camera's drawing
  GlProgram sky_;
  GlProgram onePass_;
  GLuint skyVao_ = 0;
  GLuint noise_ = 0;
  std::array<Mesh, kMeshKindCount> meshes_{};
  GLuint instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;

  // Per frame, kept to avoid allocation: the opaque instances by bucket, then blobs,
  // then the transparent ones sorted back to front.
  std::array<std::vector<Instance>, kBucketCount> opaque_;
  std::vector<Instance> blobs_;
  std::vector<Instance> transparent_;
  std::vector<int> transparentBuckets_;
  std::vector<Sorted> transparentOrder_;
  std::vector<Instance> upload_;
  std::vector<Camera*> cameras_;
  Color dim_{0, 0, 0, 0};
  Color frameDim_{0, 0, 0, 0};  // dim_ with this frame's flash under it
  Stats stats_;
  std::string error_;
};

}  // namespace engine
