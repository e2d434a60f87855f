#pragma once
// What an object looks like: one primitive mesh with one material. The component's
// enabled flag is its visibility. The meshes are unit-sized in the object's space:
//   Box      1 x 1 x 1, centred            Sphere   diameter 1, centred
//   Cylinder diameter 1, height 1, along y Capsule  diameter 1, height 2, along y
//   Plane    1 x 1 in x-z, facing +y       Quad     1 x 1 in x-y, facing -z (the camera)
//   Prism    1 x 1 x 1, centred: a gable along z, ridge at the top (y 0.5, x 0)
// Scale the transform for other sizes.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/live_list.hpp"

namespace engine {

enum class MeshKind { Box, Sphere, Cylinder, Capsule, Plane, Quad, Prism };
inline constexpr int kMeshKindCount = 7;

// Patterns computed on the surface from the mesh's texture coordinates (0..1 across a
// face, around a round mesh) times the material's tiling.
enum class TextureKind {
  None,
  Stripes,  // bands across u: color, then color2
  Checker,  // squares of color and color2
  Noise,    // soft value noise between color and color2
  // 4 is the renderer's shadow blob. Kinds are drawn in this order: what stands in front
  // (walls, trains) before what it hides (facades), so hidden pixels are not shaded.
  Bricks = 5,  // bricks of color in joints of color2, a course per unit of v
  Panels,      // concrete slabs of color, a slab per unit, joints of color2
  Carriage,    // a railway car's side or cab end; tiling is the face's size in units,
               // color the body, color2 the livery stripe
  Windows,     // a facade: a window of color2 in each cell (storeys along v), ledges
};

struct Material {
  Color color = Color::white();
  TextureKind texture = TextureKind::None;
  Color color2 = Color::hex(0x404040);
  Vec2 tiling{1, 1};                 // pattern repeats across u and v
  Color emissive = Color::black();   // added to the lit colour (rgb; alpha unused)
  bool unlit = false;                // colour as given, no light or shade (still fogged)

  friend bool operator==(const Material&, const Material&) = default;
};

class MeshRenderer : public Component {
 public:
  MeshKind mesh = MeshKind::Box;
  Material material;
  // A soft dark disc on the ground (y = shadowGroundY) under the object, for figures
  // that must read as standing on something.
  bool castShadowBlob = false;
  float shadowBlobRadius = 0.5f;  // world units; 0: an oval the object's own size in x and z, turned with it
  float shadowGroundY = 0;        // world y of the ground below; the owner moves it

  MeshRenderer() = default;
  explicit MeshRenderer(MeshKind kind, Material look = {}) : mesh(kind), material(look) {}
  MeshRenderer(const MeshRenderer& other) = default;
  ~MeshRenderer() override { live_.remove(this); }

  static const std::vector<MeshRenderer*>& live() { return live_.items(); }

 protected:
  void onEnable() override { live_.add(this); }
  void onDisable() override { live_.remove(this); }

 private:
  static inline LiveList<MeshRenderer> live_;
};

}  // namespace engine
