/*
 * Turns a name, a unit mesh, a look and a size into scene objects. The three Maker methods stack:
 * solid calls part and part calls node, so creation happens in node alone, and the callers add the
 * scale, rotation and renderer, then a box collider and a tag. The free functions start from a
 * default Material and change just the fields they are given; the hex versions convert their
 * colours and pass them on.
 */
#include "scenes/primitives.hpp"

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"

namespace railrun {

engine::Material plain(engine::Color color) {
  engine::Material m;
  m.color = color;
  return m;
}

engine::Material plain(std::uint32_t rgb) { return plain(engine::Color::hex(rgb)); }

engine::Material patterned(engine::Color color, engine::Color color2, engine::TextureKind kind, engine::Vec2 tiling) {
  engine::Material m = plain(color);
  m.texture = kind;
  m.color2 = color2;
  m.tiling = tiling;
  return m;
}

engine::Material patterned(std::uint32_t rgb, std::uint32_t rgb2, engine::TextureKind kind, engine::Vec2 tiling) {
  return patterned(engine::Color::hex(rgb), engine::Color::hex(rgb2), kind, tiling);
}

engine::GameObject& Maker::node(std::string name, engine::GameObject* parent, engine::Vec3 local) {
  engine::Transform* p = parent ? &parent->transform() : nullptr;
  // The parent decides between template and live object. templates_ counts only for a root, so a
  // Maker set for live objects can still add children to a template tree.
  const bool asTemplate = parent ? parent->isTemplate() : templates_;
  engine::GameObject& o = asTemplate ? world_.createTemplate(std::move(name), p) : world_.createObject(std::move(name), p);
  o.transform().setLocalPosition(local);
  return o;
}

engine::GameObject& Maker::part(std::string name, engine::GameObject& parent, engine::MeshKind mesh,
                                const engine::Material& look, engine::Vec3 centre, engine::Vec3 size,
                                engine::Vec3 eulerDegrees) {
  engine::GameObject& o = node(std::move(name), &parent, centre);
  // The unit capsule is 2 tall; every other unit mesh is 1.
  const float meshHeight = mesh == engine::MeshKind::Capsule ? 2.0f : 1.0f;
  // A capsule asked to be 1.8 tall gets a y scale of 0.9; a cube of the same height gets 1.8.
  o.transform().setLocalScale({size.x, size.y / meshHeight, size.z});
  o.transform().setLocalEulerAngles(eulerDegrees);
  o.addComponent<engine::MeshRenderer>(mesh, look);
  return o;
}

engine::GameObject& Maker::solid(std::string name, engine::GameObject& parent, engine::MeshKind mesh,
                                 const engine::Material& look, engine::Vec3 centre, engine::Vec3 size, const char* tag,
                                 engine::Vec3 eulerDegrees) {
  engine::GameObject& o = part(std::move(name), parent, mesh, look, centre, size, eulerDegrees);
  o.addComponent<engine::BoxCollider>();
  o.setTag(tag);
  return o;
}

}  // namespace railrun
