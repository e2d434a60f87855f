/*
 * Builds each kind of primitive mesh and checks its geometry: size, centring, bounding radius,
 * unit normals and the winding of its triangles. Both tests run once for each Extent in the list
 * at the end, which pairs a kind with the size it must have.
 */
#include "platform/graphics/primitive_mesh.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Extent {
  MeshKind kind;
  Vec3 size;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<Extent> {};

TEST_P(PrimitiveMeshTest, HasTheDocumentedSizeAndFitsItsBoundingSphere) {
  const MeshData mesh = buildPrimitiveMesh(GetParam().kind);
  ASSERT_FALSE(mesh.indices.empty());
  // Each bound starts far beyond the mesh on the wrong side, so the first vertex replaces both.
  Vec3 lo(1e9f), hi(-1e9f);
  for (const MeshVertex& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    EXPECT_LE(glm::length(v.position), primitiveBoundingRadius(GetParam().kind) + 1e-4f);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  const Vec3 size = hi - lo;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(size[i], GetParam().size[i], 1e-4f) << "axis " << i;
  // The sum of opposite corners is zero only when the mesh is centred: a capsule of height 2 must
  // run from -1 to 1.
  EXPECT_NEAR(glm::length(lo + hi), 0.0f, 1e-4f);  // centred
}

// Back faces are culled: a triangle wound the wrong way is a hole in the mesh.
TEST_P(PrimitiveMeshTest, EveryTriangleFacesOutward) {
  const MeshData mesh = buildPrimitiveMesh(GetParam().kind);
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
    const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
    const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // The comparison is strict, so a triangle without area, whose cross product is zero, fails as
    // well.
    EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
    // A flat mesh lies in a plane through the origin, where this product is zero whichever way the
    // triangle faces.
    if (GetParam().size.y > 0 && GetParam().size.z > 0) {  // closed meshes: away from the middle
      EXPECT_GE(glm::dot(face, centre), 0.0f) << "triangle " << i / 3;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrimitiveMeshTest,
                         ::testing::Values(Extent{MeshKind::Box, {1, 1, 1}}, Extent{MeshKind::Sphere, {1, 1, 1}},
                                           Extent{MeshKind::Cylinder, {1, 1, 1}},
                                           Extent{MeshKind::Capsule, {1, 2, 1}}, Extent{MeshKind::Plane, {1, 0, 1}},
                                           Extent{MeshKind::Quad, {1, 1, 0}},
                                           Extent{MeshKind::Prism, {1, 1, 1}}));

}  // namespace
}  // namespace engine
