/*
 * Builds the intro's props from primitive meshes and hands them to the two components that use
 * them, mapitro and ManagernewSceen. The helpers place the parts and fill in pointers; apart from
 * the component put on the trains, nothing here moves. buildIntro makes the holders first, because
 * the cart, the bus and the figures hang under one of them.
 */
#include "scenes/intro_content.hpp"

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "scenes/primitives.hpp"
#include "track/managernewsceen.hpp"
#include "track/mapitro.hpp"

namespace railrun {
namespace {

using engine::GameObject;
using engine::MeshKind;
using engine::TextureKind;
using engine::Vec3;

constexpr Vec3 kCartStart{2.5f, 0.0f, 4.0f};  // drives in to z -7, beside the menu's character
// Ground height relative to a prop's origin. The cart, bus and train parts add it to their
// heights, so a change shifts them together; the standing figures do not use it.
constexpr float kGround = -0.16f;

// Colours are 0xRRGGBB: skin for the head, top for the body, bottom for the legs.
struct Look {
  const char* name;
  std::uint32_t skin, top, bottom;
};
// The first entry also dresses the cart's rider, and the order here becomes the order of
// intro.tho.
constexpr Look kCharacters[3] = {{"nvchinh", 0xf1c27d, 0xd7263d, 0x1b4965},
                                 {"nvgirl", 0xf1c27d, 0xf6ae2d, 0x2c3e50},
                                 {"nvgau", 0x8b5a2b, 0x8b5a2b, 0x7a4e25}};

// A simple standing figure, feet at its origin.
GameObject& figure(Maker& m, GameObject& parent, const char* name, const Look& look, Vec3 at) {
  // Positions are part centres: legs 0.84 high centred at 0.42 put the soles at height 0, so at is
  // the point the figure stands on.
  GameObject& f = m.node(name, &parent, at);
  m.part("legs", f, MeshKind::Capsule, plain(look.bottom), {0, 0.42f, 0}, {0.34f, 0.84f, 0.22f});
  m.part("body", f, MeshKind::Capsule, plain(look.top), {0, 1.05f, 0}, {0.46f, 0.62f, 0.3f});
  m.part("head", f, MeshKind::Sphere, plain(look.skin), {0, 1.6f, 0}, Vec3{0.38f});
  return f;
}

// A railway handcart: a deck on the rails, a lever post, two wheels (one is "banhxe").
GameObject& handcart(Maker& m, GameObject& parent, ManagernewSceen& intro) {
  GameObject& cart = m.node("CarmuVingitro", &parent, kCartStart);
  m.part("deck", cart, MeshKind::Box, patterned(0x8a5a3b, 0x6f4c33, TextureKind::Stripes, {1, 6}),
         {0, kGround + 0.55f, 0}, {1.7f, 0.18f, 2.4f});
  m.part("post", cart, MeshKind::Box, plain(0x5d646b), {0, kGround + 1.1f, 0.3f}, {0.14f, 1.0f, 0.14f});
  m.part("lever", cart, MeshKind::Box, plain(0xd9483b), {0, kGround + 1.6f, 0.3f}, {1.3f, 0.1f, 0.12f});
  // The quarter turn about z lays the cylinders on their side, with their axis across the cart. Of
  // the four wheels, intro receives the one at x 0.72, z -0.8.
  for (float z : {-0.8f, 0.8f}) {
    GameObject& wheel = m.part(z < 0 ? "banhxe" : "wheelback", cart, MeshKind::Cylinder, plain(0x2b2b2b),
                               {0.72f, kGround + 0.3f, z}, {0.5f, 0.12f, 0.5f}, {0, 0, 90});
    if (z < 0) intro.banhxe = &wheel;
    m.part("wheelother", cart, MeshKind::Cylinder, plain(0x2b2b2b), {-0.72f, kGround + 0.3f, z}, {0.5f, 0.12f, 0.5f},
           {0, 0, 90});
  }
  // The deck is centred at 0.55 and 0.18 thick, so its top is 0.64 above kGround, exactly where
  // the rider's feet go. The half turn below makes him face -z, the way the cart drives.
  GameObject& rider = figure(m, cart, "thotrenxe", kCharacters[0], {0, kGround + 0.64f, -0.3f});
  rider.transform().setLocalEulerAngles({0, 180, 0});
  intro.thotrenxe = &rider;
  intro.CarmuVingitro = &cart;
  return cart;
}

// The body's top is 2.8 above the ground and the roof's underside 2.775, so the two overlap
// slightly and no gap shows.
GameObject& bus(Maker& m, GameObject& parent) {
  GameObject& b = m.node("bus", &parent, {-5.4f, 0.0f, 16.0f});
  m.part("body", b, MeshKind::Box, patterned(0xf2c14e, 0x5a6f7c, TextureKind::Stripes, {6, 1}),
         {0, kGround + 1.5f, 0}, {2.4f, 2.6f, 8.0f});
  m.part("roof", b, MeshKind::Box, plain(0xf7efe3), {0, kGround + 2.85f, 0}, {2.3f, 0.15f, 7.8f});
  return b;
}

// Two trains on a crossing line at the far end of the start area, both running toward +x.
GameObject& crossingTrains(Maker& m) {
  GameObject& group = m.node("CSSidie");
  const struct {
    const char* name;
    float z, turn;
    std::uint32_t colour;
  } trains[] = {{"Shipmuvingright", 70, -90, 0x2f7f8f}, {"Shipmuvingleft", 78, 90, 0xc8553d}};
  for (const auto& t : trains) {
    // Cars are 7.8 long and 8.2 apart, which leaves 0.4 between them. The opposite turns make the
    // two trains' cars trail to opposite sides of x -40, and the different z keeps the trains on
    // separate lines.
    GameObject& train = m.node(t.name, &group, {-40.0f, 0.0f, t.z});
    train.transform().setLocalEulerAngles({0, t.turn, 0});
    for (int car = 0; car < 3; ++car)
      m.part("car", train, MeshKind::Box, patterned(t.colour, 0xf3e1c7, TextureKind::Stripes, {7, 1}),
             {0, kGround + 1.7f, static_cast<float>(car) * 8.2f}, {2.3f, 3.2f, 7.8f});
    train.addComponent<ShipMuvinginItro>();
  }
  return group;
}

}  // namespace

// mapitro and ManagernewSceen both end up pointing at the same bus, so what one does to it the
// other sees. The three figures share one spot, (1.3, 0, -7.5): it takes the cart's x but not its
// z, so moving the cart's start along the track leaves them in place.
void buildIntro(engine::World& world) {
  Maker m(world);
  GameObject& holder = m.node("mapitro");
  auto& pieces = holder.addComponent<mapitro>();
  pieces.CSSidie = &crossingTrains(m);
  GameObject& scene = m.node("ManagernewSceen");
  auto& intro = scene.addComponent<ManagernewSceen>();
  handcart(m, scene, intro);
  intro.bus = &bus(m, scene);
  for (const Look& look : kCharacters)
    intro.tho.push_back(&figure(m, scene, look.name, look, kCartStart * Vec3{1, 0, 0} + Vec3{-1.2f, 0, -7.5f}));
  pieces.mapitroativer = intro.bus;
}

}  // namespace railrun
