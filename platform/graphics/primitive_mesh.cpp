/*
 * Generates the vertices and indices of the unit-sized primitives, and gives a bounding radius for
 * each. Each shape function fills a fresh Builder from rectangles, discs and grids, which append
 * their vertices first and then join them by index. All triangles pass through one method that
 * settles their winding from the vertex normals, so a shape must get its normals right but not its
 * corner order.
 */
#include "platform/graphics/primitive_mesh.hpp"

#include <cmath>
#include <functional>
#include <numbers>

namespace engine {
namespace {

// The capsule divides this by 4 and the sphere by 2 to get their rows, so keep it a multiple of 4.
constexpr int kAround = 32;  // segments around round meshes
constexpr float kTau = 2 * std::numbers::pi_v<float>;

class Builder {
 public:
  // Normals may come in with any length but zero, such as the prism's (-1, 0.5, 0). Indices are 16
  // bits wide, so one mesh can hold at most 65536 vertices.
  std::uint16_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
    data_.vertices.push_back({p, glm::normalize(n), uv});
    return static_cast<std::uint16_t>(data_.vertices.size() - 1);
  }

  // Adds a triangle facing along its vertices' normals; drops degenerate ones (poles).
  void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const auto& v = data_.vertices;
    const Vec3 n = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // The cross product's length is twice the triangle's area. At a pole a whole row of vertices
    // meets in one point, so one triangle of each cell there collapses; its vertices stay in the
    // list, unused.
    if (glm::length(n) < 1e-7f) return;
    const Vec3 outward = v[a].normal + v[b].normal + v[c].normal;
    // Swapping two corners reverses the winding, so that the cross product always points to the
    // side the normals do.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    data_.indices.insert(data_.indices.end(), {a, b, c});
  }

  // A flat rectangle: centre, two half-extent axes, normal.
  void rectangle(Vec3 centre, Vec3 halfU, Vec3 halfV, Vec3 normal) {
    const auto a = vertex(centre - halfU - halfV, normal, {0, 0});
    const auto b = vertex(centre + halfU - halfV, normal, {1, 0});
    const auto c = vertex(centre + halfU + halfV, normal, {1, 1});
    const auto d = vertex(centre - halfU + halfV, normal, {0, 1});
    triangle(a, b, c);
    triangle(a, c, d);
  }

  // A surface of (columns + 1) x (rows + 1) vertices from a (u, v) -> point, normal map.
  void grid(int columns, int rows, const std::function<void(float u, float v, Vec3& p, Vec3& n)>& at) {
    const auto first = static_cast<std::uint16_t>(data_.vertices.size());
    // The last column repeats the first one's positions on a round mesh, but with u = 1 instead of
    // 0. Sharing those vertices would run the texture backwards across the last segment.
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= columns; ++c) {
        const float u = static_cast<float>(c) / static_cast<float>(columns);
        const float v = static_cast<float>(r) / static_cast<float>(rows);
        Vec3 p, n;
        at(u, v, p, n);
        vertex(p, n, {u, v});
      }
    const int stride = columns + 1;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        // On the sphere a row has 33 vertices, so the cell at row 1, column 2 has i = 35, right =
        // 36, up = 68 and upRight = 69.
        const auto i = static_cast<std::uint16_t>(first + r * stride + c);
        const auto right = static_cast<std::uint16_t>(i + 1);
        const auto up = static_cast<std::uint16_t>(i + stride);
        const auto upRight = static_cast<std::uint16_t>(up + 1);
        triangle(i, right, upRight);
        triangle(i, upRight, up);
      }
  }

  // A disc facing up (+1) or down (-1) at height y.
  void disc(float y, float radius, float facing) {
    const Vec3 n{0, facing, 0};
    const auto centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint16_t>(data_.vertices.size());
    // The rim's first point is added again at the end, so the last triangle needs no wrap-around
    // index.
    for (int i = 0; i <= kAround; ++i) {
      const float a = kTau * static_cast<float>(i) / kAround;
      const float x = std::cos(a), z = std::sin(a);
      vertex({x * radius, y, z * radius}, n, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
    }
    for (int i = 0; i < kAround; ++i)
      triangle(centre, static_cast<std::uint16_t>(first + i), static_cast<std::uint16_t>(first + i + 1));
  }

  void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
    triangle(vertex(a, normal, uvA), vertex(b, normal, uvB), vertex(c, normal, uvC));
  }

  MeshData take() { return std::move(data_); }

 private:
  MeshData data_;
};

// A point on a circle about the y axis, starting at +x and reaching +z at u = 0.25. It also serves
// for normals: a radius of sin and a y of cos of the same angle give a unit vector.
Vec3 around(float u, float radius, float y) {
  const float a = kTau * u;
  return {std::cos(a) * radius, y, std::sin(a) * radius};
}

MeshData box() {
  Builder b;
  const float h = 0.5f;
  // Each face has four vertices of its own, 24 in all, because a shared corner could hold only one
  // normal and would shade the edges round.
  b.rectangle({h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
  b.rectangle({-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
  b.rectangle({0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
  b.rectangle({0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
  b.rectangle({0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
  b.rectangle({0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
  return b.take();
}

MeshData sphere() {
  Builder b;
  // Half as many rows as columns makes both steps 11.25 degrees, as the rows cover only half a
  // turn.
  b.grid(kAround, kAround / 2, [](float u, float v, Vec3& p, Vec3& n) {
    const float polar = std::numbers::pi_v<float> * v;  // 0 at the bottom
    n = around(u, std::sin(polar), -std::cos(polar));
    p = n * 0.5f;
  });
  return b.take();
}

MeshData cylinder() {
  Builder b;
  b.grid(kAround, 1, [](float u, float v, Vec3& p, Vec3& n) {
    n = around(u, 1, 0);
    p = around(u, 0.5f, v - 0.5f);
  });
  // The caps bring their own rim vertices with vertical normals, which keeps the edge to the side
  // sharp.
  b.disc(0.5f, 0.5f, 1);
  b.disc(-0.5f, 0.5f, -1);
  return b.take();
}

MeshData capsule() {
  // One surface from the bottom pole to the top: a half sphere, the body, a half sphere.
  constexpr int capRows = kAround / 4;
  // With 8 rows per cap this is 17: vertex rows 0 to 8 form the lower half sphere and 9 to 17 the
  // upper. The single row of cells between 8 and 9 is the straight body, from y -0.5 to 0.5.
  constexpr int rows = capRows * 2 + 1;
  Builder b;
  b.grid(kAround, rows, [](float u, float v, Vec3& p, Vec3& n) {
    // Rounding recovers the row number; truncating could land one row too low when v * rows falls
    // just under a whole number.
    const int row = static_cast<int>(std::lround(v * rows));
    if (row <= capRows) {
      const float polar = std::numbers::pi_v<float> * 0.5f * static_cast<float>(row) / capRows;
      n = around(u, std::sin(polar), -std::cos(polar));
      p = n * 0.5f + Vec3{0, -0.5f, 0};
    } else {
      const float polar = std::numbers::pi_v<float> * 0.5f * static_cast<float>(row - capRows - 1) / capRows;
      n = around(u, std::cos(polar), std::sin(polar));
      p = n * 0.5f + Vec3{0, 0.5f, 0};
    }
  });
  return b.take();
}

MeshData plane() {
  Builder b;
  b.rectangle({0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
  return b.take();
}

MeshData quad() {
  Builder b;
  b.rectangle({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
  return b.take();
}

// Roofs and wedges: two slopes from the bottom edges to a ridge along z. The slopes' v
// runs up to the ridge, their u along it.
MeshData prism() {
  Builder b;
  const float h = 0.5f;
  b.rectangle({0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
  // The centre is halfway up the slope and the second axis is half of it, so it runs from (-0.5,
  // -0.5) to the ridge at (0, 0.5) in x and y. The normal is perpendicular to that axis: -0.25 +
  // 0.25 = 0.
  b.rectangle({-h / 2, 0, 0}, {0, 0, h}, {h / 2, h, 0}, {-1, 0.5f, 0});
  b.rectangle({h / 2, 0, 0}, {0, 0, -h}, {-h / 2, h, 0}, {1, 0.5f, 0});
  // z doubles as the normal's direction: -0.5 and 0.5 are normalized to -1 and 1.
  for (float z : {-h, h})
    b.triangle({-h, -h, z}, {h, -h, z}, {0, h, z}, {0, 0, z}, {0, 0}, {1, 0}, {0.5f, 1});
  return b.take();
}

}  // namespace

MeshData buildPrimitiveMesh(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box: return box();
    case MeshKind::Sphere: return sphere();
    case MeshKind::Cylinder: return cylinder();
    case MeshKind::Capsule: return capsule();
    case MeshKind::Plane: return plane();
    case MeshKind::Quad: return quad();
    case MeshKind::Prism: return prism();
  }
  // Reached only by a value that is none of the enumerators.
  return box();
}

// Measured from the object's origin before any scaling. The box's half diagonal is sqrt(0.75) =
// 0.86603 and the cylinder's sqrt(0.5) = 0.70711; both are rounded up so that no corner lies
// outside the sphere.
float primitiveBoundingRadius(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box:
    case MeshKind::Prism: return 0.8661f;
    case MeshKind::Sphere: return 0.5f;
    case MeshKind::Cylinder: return 0.7072f;
    case MeshKind::Capsule: return 1.0f;
    case MeshKind::Plane:
    case MeshKind::Quad: return 0.7072f;
  }
  return 1.0f;
}

}  // namespace engine
