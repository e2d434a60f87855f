#pragma once
// The vertices of the primitive meshes (sizes in mesh_renderer.hpp). Triangles are
// wound so that cross(b - a, c - a) points out of the surface; in the engine's
// left-handed view that is clockwise on screen.

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/graphics/mesh_renderer.hpp"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;  // three per triangle
};

MeshData buildPrimitiveMesh(MeshKind kind);

// Radius of a sphere about the mesh's origin that holds the whole unit mesh.
float primitiveBoundingRadius(MeshKind kind);

}  // namespace engine
