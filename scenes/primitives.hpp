#pragma once
// Scene content is built from primitives: this is the one way the builders make them.

#include <cstdint>
#include <string>

#include "platform/core/math.hpp"
#include "platform/graphics/mesh_renderer.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace railrun {

// A plain colour, and a colour with a procedural pattern in a second one.
engine::Material plain(engine::Color color);
engine::Material plain(std::uint32_t rgb);
engine::Material patterned(std::uint32_t rgb, std::uint32_t rgb2, engine::TextureKind kind, engine::Vec2 tiling);
engine::Material patterned(engine::Color color, engine::Color color2, engine::TextureKind kind, engine::Vec2 tiling);

// Makes objects of the live scene, or of template trees when asked; a child is always
// of the same kind as its parent.
class Maker {
 public:
  Maker(engine::World& world, bool templates = false) : world_(world), templates_(templates) {}

  engine::GameObject& node(std::string name, engine::GameObject* parent = nullptr, engine::Vec3 local = engine::Vec3{0.0f});
  // A visible part: a unit mesh scaled to size (a capsule's size.y is its whole height),
  // centred at centre in the parent.
  engine::GameObject& part(std::string name, engine::GameObject& parent, engine::MeshKind mesh,
                           const engine::Material& look, engine::Vec3 centre, engine::Vec3 size,
                           engine::Vec3 eulerDegrees = engine::Vec3{0.0f});
  // A part that collides as a box of its size and carries tag.
  engine::GameObject& solid(std::string name, engine::GameObject& parent, engine::MeshKind mesh,
                            const engine::Material& look, engine::Vec3 centre, engine::Vec3 size, const char* tag,
                            engine::Vec3 eulerDegrees = engine::Vec3{0.0f});

 private:
  engine::World& world_;
  bool templates_;
};

}  // namespace railrun
