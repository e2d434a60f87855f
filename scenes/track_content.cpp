#include "scenes/track_content.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/physics/collider.hpp"
#include "runner/figure_pose.hpp"
#include "runner/followers.hpp"
#include "runner/ik_emty.hpp"
#include "scenes/primitives.hpp"
#include "track/cotdien.hpp"
#include "track/emty.hpp"
#include "track/makesupway.hpp"
#include "track/shipmuving.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshKind;
using engine::TextureKind;
using engine::Vec2;
using engine::Vec3;

constexpr float G = kGroundTop;
constexpr float kLanes[3] = {-2.5f, 0.0f, 2.5f};
constexpr float kPi = 3.14159265f;
constexpr float kEdgeFace = 3.94f;  // |x| of the railway's side faces

// One warm palette for the whole track: sunlit sandstone, terracotta, teal accents.
namespace palette {
constexpr std::uint32_t gravel = 0xc8ae88, gravelDark = 0xb09672;
constexpr std::uint32_t ballast = 0x9b8b78, sleeper = 0x6f4c33;
constexpr std::uint32_t rail = 0xdcd5cc;
constexpr std::uint32_t wall = 0xe8cda4, wallDark = 0xd4b68a;
constexpr std::uint32_t window = 0x5a6f7c;
constexpr std::uint32_t warnRed = 0xd9483b, warnWhite = 0xf7efe3, warnYellow = 0xf2c14e;
constexpr std::uint32_t steel = 0x8d959c, steelDark = 0x5d646b;
constexpr std::uint32_t concrete = 0xcfc6b8, joint = 0x8f877c;
constexpr std::uint32_t brick = 0xb5563f, mortar = 0xd8c8b0, tile = 0xa8442f;
constexpr std::uint32_t lampOff = 0x9aa3a8, lampOn = 0xfff4d2;
}  // namespace palette

// A colour a step darker (k < 1) or lighter.
Color shade(std::uint32_t rgb, float k) { return Color::hex(rgb).scaled(k); }

// ---- obstacles --------------------------------------------------------------------

struct Livery {
  std::uint32_t body, band, front, roof;
};

// A soft shadow of the part's own footprint on the ground under it, wherever it moves.
void shadowOnGround(GameObject& part) {
  auto* look = part.getComponent<engine::MeshRenderer>();
  look->castShadowBlob = true;
  look->shadowBlobRadius = 0;
  look->shadowGroundY = G;
}

// A 7.6-long car whose origin sits 1.6 above the ground: body 0..3.2, roof on top.
// The front face crashes, the sides stumble, the roof is for running on. Windows, doors,
// wheels and the livery stripe are the body's pattern; the cab end, its lamps and the
// couplers are the only other parts, as the car may move.
void trainCar(Maker& m, GameObject& car, const Livery& l, const Material& lamp) {
  shadowOnGround(m.solid("body", car, MeshKind::Box, patterned(l.body, l.band, TextureKind::Carriage, {7.6f, 3.2f}),
                         {0, 0, 0}, {2.3f, 3.2f, 7.6f}, "shipnotdie"));
  m.solid("front", car, MeshKind::Box, patterned(l.front, l.body, TextureKind::Carriage, {2.2f, 3.0f}),
          {0, -0.1f, -3.85f}, {2.2f, 3.0f, 0.3f}, "ship");
  m.solid("roof", car, MeshKind::Box, patterned(l.roof, palette::steelDark, TextureKind::Panels, {1, 6}),
          {0, 1.7f, 0}, {2.3f, 0.2f, 7.6f}, "headship");
  for (float side : {-1.0f, 1.0f})
    m.part(side < 0 ? "lampleft" : "lampright", car, MeshKind::Cylinder, lamp, {side * 0.68f, -0.8f, -4.02f},
           {0.36f, 0.06f, 0.36f}, {90, 0, 0});
  for (float end : {-1.0f, 1.0f})
    m.part(end < 0 ? "couplerfront" : "couplerback", car, MeshKind::Box, plain(palette::steelDark),
           {0, -1.05f, end * 4.0f}, {0.45f, 0.28f, 0.3f});
}

Material lampLook(bool lit) {
  Material m = plain(lit ? palette::lampOn : palette::lampOff);
  m.unlit = lit;  // a lit lamp is as bright in shade as in sun
  return m;
}

GameObject& standingTrain(Maker& m, const char* name, const Livery& l) {
  GameObject& root = m.node(name);
  trainCar(m, root, l, lampLook(false));
  return root;
}

// The oncoming train: the moving body is the child "tauchetdi".
GameObject& oncomingTrain(Maker& m) {
  GameObject& root = m.node("tauchetdi");
  GameObject& body = m.node("tauchetdi", &root);
  trainCar(m, body, {0xf08a3c, 0xfbe3c0, 0xfff3b0, 0x7b8790}, lampLook(true));
  root.addComponent<Shipmuving>();
  return root;
}

// A ramp wagon (origin 0.6 above the ground): a slab from the ground at its front up
// to roof height at its back, with guard rails, so the runner can climb onto trains.
// The slab is thick: a runner coming down off another wagon's top falls 0.4 a physics
// step, and must land on it rather than pass through.
GameObject& rampWagon(Maker& m) {
  GameObject& root = m.node("toa");
  const float rootY = 0.6f, top = 3.45f, half = 3.8f, thick = 1.2f;
  const float angle = std::atan2(top - G, 2 * half);
  const float length = std::hypot(top - G, 2 * half);
  const Vec3 normal{0, std::cos(angle), -std::sin(angle)};
  const Vec3 surfaceMid{0, (G + top) / 2 - rootY, 0};
  const Vec3 tilt{-angle * 180 / kPi, 0, 0};
  m.solid("ramp", root, MeshKind::Box, patterned(0x8a7f73, 0x5f564d, TextureKind::Panels, {1, 10}),
          surfaceMid - normal * (thick / 2), {2.3f, thick, length}, "taucat", tilt);
  for (float side : {-1.2f, 1.2f})
    m.solid(side < 0 ? "guardleft" : "guardright", root, MeshKind::Box, plain(palette::warnYellow),
            surfaceMid + normal * 0.4f + Vec3{side, 0, 0}, {0.12f, 0.8f, length}, "shipnotdie", tilt);
  shadowOnGround(m.part("support", root, MeshKind::Box,
                        patterned(0x4f6d7a, palette::warnYellow, TextureKind::Carriage, {3.4f, 1.3f}),
                        {0, G + 0.65f - rootY, 1.9f}, {2.2f, 1.3f, 3.4f}));
  return root;
}

// A barrier board in a lane, bottom and top in world heights, origin at rootY.
GameObject& barrier(Maker& m, const char* name, float rootY, float bottom, float top, bool posts) {
  GameObject& root = m.node(name);
  const float mid = (bottom + top) / 2 - rootY;
  shadowOnGround(m.solid("bar", root, MeshKind::Box,
                         patterned(palette::warnRed, palette::warnWhite, TextureKind::Stripes, {6, 1}), {0, mid, 0},
                         {2.3f, top - bottom, 0.3f}, "thanhchan"));
  if (posts)
    for (float side : {-1.12f, 1.12f})
      m.part(side < 0 ? "postleft" : "postright", root, MeshKind::Box, plain(palette::steel),
             {side, (G + top) / 2 - rootY, 0.22f}, {0.14f, top - G, 0.14f});
  return root;
}

// A power pole between two lanes (origin 2.0 above the ground) with a blinking lamp "cd".
GameObject& powerPole(Maker& m) {
  GameObject& root = m.node("pCylinder14");
  m.solid("pole", root, MeshKind::Cylinder, plain(palette::steelDark), {0, (G + 4.84f) / 2 - 2.0f, 0},
          {0.3f, 4.84f - G, 0.3f}, "die");
  m.part("arm", root, MeshKind::Box, plain(palette::steel), {0, 2.7f, 0}, {1.8f, 0.14f, 0.14f});
  GameObject& lamp = m.part("cd", root, MeshKind::Sphere, plain(0xffd27a), {0.85f, 2.55f, 0}, Vec3{0.28f});
  lamp.getComponent<engine::MeshRenderer>()->material.emissive = Color::hex(0xff9a2e);
  root.addComponent<Cotdien>();
  return root;
}

// A footbridge over the three tracks (origin 2.4 above the ground), deck from 4.8 to
// 5.6: clear from the ground, in the way on a train roof. pierLane -1: no pier.
GameObject& footbridge(Maker& m, const char* name, int pierLane) {
  GameObject& root = m.node(name);
  const float rootY = 2.4f, deckBottom = 4.8f;
  const Material deck = patterned(palette::concrete, palette::joint, TextureKind::Panels, {5, 1});
  const float height = deckBottom - G;
  m.solid("deck", root, MeshKind::Box, deck, {0, deckBottom + 0.4f - rootY, 0}, {13, 0.8f, 3}, "cau");
  for (float z : {-1.45f, 1.45f})
    m.part(z < 0 ? "railingfront" : "railingback", root, MeshKind::Box,
           patterned(palette::steel, palette::steelDark, TextureKind::Stripes, {40, 1}),
           {0, deckBottom + 1.05f - rootY, z}, {13, 0.5f, 0.1f});
  const float pillarMid = (G + deckBottom) / 2 - rootY;
  for (float side : {-5.6f, 5.6f})
    m.solid(side < 0 ? "pillarleft" : "pillarright", root, MeshKind::Box,
            patterned(palette::brick, palette::mortar, TextureKind::Bricks, {2.4f, height / 0.25f}), {side, pillarMid, 0},
            {1, height, 1.2f}, "cau");
  if (pierLane >= 0)
    m.solid("pier", root, MeshKind::Box,
            patterned(palette::brick, palette::mortar, TextureKind::Bricks, {4.6f, height / 0.25f}),
            {kLanes[pierLane], pillarMid, 0}, {2.3f, height, 1.4f}, "cau");
  return root;
}

void buildObstacles(engine::World& world, Makesupway& g) {
  Maker m(world, true);
  g.makeemtyshipdie1 = &standingTrain(m, "tauchet1", {0xc8553d, 0xf3e1c7, 0xf2c14e, 0x8a939b});
  g.makeemtyshipdie2 = &standingTrain(m, "tauchet2", {0x2f7f8f, 0xe9f1ef, 0xf2c14e, 0x8a939b});
  g.makeemtyshipdiemuving = &oncomingTrain(m);
  g.makeemtyship = &rampWagon(m);
  g.makeembars_smore = &barrier(m, "thanhchanthap", 0.5f, 0.0f, 1.0f, false);
  g.makeembars_big = &barrier(m, "thanhchancao", 1.4f, 1.15f, 2.05f, true);
  g.makeembars_biger = &barrier(m, "thanhchancaolon", 2.0f, 1.15f, 3.6f, true);
  g.powerpoles = &powerPole(m);
  g.makeembridge = &footbridge(m, "makeembridge", -1);
  g.makeembridgeleft = &footbridge(m, "makeembridgeleft", 0);
  g.makeembridgerigh = &footbridge(m, "makeembridgerigh", 2);
}

// ---- the chaser --------------------------------------------------------------------

// A railway guard in a navy uniform with a peaked cap, hi-vis vest and whistle: bulkier
// than the runners and dressed apart from them. Joints as FigurePose expects.
void guardFigure(Maker& m, GameObject& body) {
  const Material navy = plain(0x1d2f5f), navyDark = plain(0x14213d), skin = plain(0xe0ac69);
  const Material vest = patterned(0xd4ff3a, 0xf5f5f5, TextureKind::Stripes, {1, 4});
  const Material boots = plain(0x111111), badge = plain(0xf2c14e);
  GameObject& hips = m.node("hips", &body, {0, 0.9f, 0});
  m.part("pelvis", hips, MeshKind::Box, navyDark, {0, 0, 0}, {0.5f, 0.22f, 0.28f});
  m.part("belt", hips, MeshKind::Box, plain(0x3b2a1a), {0, 0.12f, 0}, {0.52f, 0.06f, 0.3f});
  GameObject& torso = m.node("torso", &hips, {0, 0.08f, 0});
  m.part("jacket", torso, MeshKind::Box, navy, {0, 0.32f, 0}, {0.56f, 0.6f, 0.32f});
  m.part("vest", torso, MeshKind::Box, vest, {0, 0.3f, 0.01f}, {0.58f, 0.42f, 0.33f});
  m.part("badge", torso, MeshKind::Box, badge, {0.14f, 0.5f, 0.17f}, {0.08f, 0.1f, 0.02f});
  m.part("whistle", torso, MeshKind::Cylinder, plain(0xd9d9d9), {-0.12f, 0.5f, 0.18f}, {0.04f, 0.1f, 0.04f},
         {90, 0, 0});
  m.part("face", torso, MeshKind::Sphere, skin, {0, 0.84f, 0}, Vec3{0.4f});
  m.part("moustache", torso, MeshKind::Box, plain(0x3d2b1f), {0, 0.78f, 0.19f}, {0.18f, 0.04f, 0.04f});
  m.part("cap", torso, MeshKind::Cylinder, navyDark, {0, 1.05f, 0}, {0.44f, 0.16f, 0.44f});
  m.part("peak", torso, MeshKind::Box, plain(0x0b0f1a), {0, 0.98f, 0.2f}, {0.36f, 0.04f, 0.18f});
  m.part("capbadge", torso, MeshKind::Box, badge, {0, 1.06f, 0.22f}, {0.1f, 0.08f, 0.02f});
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    GameObject& arm = m.node(left ? "armleft" : "armright", &torso, {side * 0.37f, 0.55f, 0});
    m.part("sleeve", arm, MeshKind::Box, navy, {0, -0.28f, 0}, {0.16f, 0.58f, 0.16f});
    m.part("hand", arm, MeshKind::Sphere, skin, {0, -0.62f, 0}, Vec3{0.14f});
    GameObject& leg = m.node(left ? "legleft" : "legright", &hips, {side * 0.14f, -0.05f, 0});
    m.part("trouser", leg, MeshKind::Box, navyDark, {0, -0.4f, 0}, {0.2f, 0.8f, 0.2f});
    m.part("stripe", leg, MeshKind::Box, plain(0xd9483b), {side * 0.105f, -0.4f, 0}, {0.02f, 0.8f, 0.05f});
    m.part("boot", leg, MeshKind::Box, boots, {0, -0.84f, 0.06f}, {0.2f, 0.12f, 0.34f});
  }
}

// The chaser follows the runner from 20 behind (the follower's start distance), its
// feet on the runner's floor; its body is hidden until a run calls it.
void buildChaser(engine::World& world) {
  GameObject* runner = world.find("player");
  if (!runner) return;  // a track on its own (tests, tools) has nobody to chase
  Maker live(world, false);
  GameObject& chaser = live.node("emty");
  chaser.transform().setPosition(runner->transform().position() - Vec3{0, 1, 20});
  auto& follower = chaser.addComponent<folow>();
  follower.target = &runner->transform();
  follower.height = -1;  // the runner's root stands 1 above its feet

  // Short and a little to one side: the camera, low behind them at the start of a run,
  // sees the runner past the guard that runs close behind.
  GameObject& body = live.node("pCylinder17", &chaser, {-0.8f, 0, 0});
  body.transform().setLocalScale(Vec3{0.72f});
  auto& animator = body.addComponent<engine::Animator>();
  guardFigure(live, body);
  body.addComponent<FigurePose>();
  auto& hands = body.addComponent<IkEmty>();
  hands.animationPlayer = &animator;
  auto grab = [&](const char* character) -> engine::Transform* {
    GameObject* point = runner->findChild(std::string(character) + "/hips/torso/grab");
    return point ? &point->transform() : nullptr;
  };
  hands.positionmangnetl = grab("nvchinh");
  hands.positionmangnetlgirl = grab("nvgirl");
  hands.positionmangnetlgau = grab("nvgau");
  body.setActive(false);

  auto& chase = chaser.addComponent<emty>();
  chase.con = &body;
  chase.amin = &animator;
  // It stops running only once it has the runner in its hands.
  chase.playertaget = &live.node("emtytaget", runner, {0, 0, 1});
}

// ---- scenery ------------------------------------------------------------------------

enum class Scenery { Station, City, Tunnel, Suburb, Market, Plain };

// A block's palette: the side walls, three house colours and the glass of their windows.
struct Look {
  Scenery kind;
  std::uint32_t wall;
  std::uint32_t houses[3];
  std::uint32_t glass;
};

// Ground, the three tracks (sleepers drawn as stripes, two rails each) and side walls of
// dressed stone.
void trackBed(Maker& m, GameObject& piece, float length, std::uint32_t wall) {
  m.solid("ground", piece, MeshKind::Box, patterned(palette::gravel, palette::gravelDark, TextureKind::Noise,
                                                    {8, length / 5}),
          {0, G - 0.5f, length / 2}, {17, 1, length + 0.4f}, "wall");
  for (float x : kLanes) {
    m.part("sleepers", piece, MeshKind::Plane,
           patterned(palette::ballast, palette::sleeper, TextureKind::Stripes, {length / 2, 1}),
           {x, G + 0.01f, length / 2}, {length, 1, 2.6f}, {0, 90, 0});
    for (float side : {-0.72f, 0.72f})
      m.part("rail", piece, MeshKind::Box, plain(palette::rail), {x + side, G + 0.08f, length / 2},
             {0.12f, 0.14f, length});
  }
  for (float side : {-6.9f, 6.9f})
    m.part("wall", piece, MeshKind::Box, patterned(wall, palette::wallDark, TextureKind::Bricks, {length / 1.2f, 6}),
           {side, G + 1.2f, length / 2}, {0.6f, 2.4f, length});
  // The railway's edge: a kerb the player sees, and a side face as high as a runner beside
  // the lanes can be. The runner is held at |x| <= 3.5, so its capsule (radius 0.46) just
  // meets the face when a swipe takes it outward, and the bump sends it back.
  for (float side : {-1.0f, 1.0f}) {
    m.part("kerb", piece, MeshKind::Box, patterned(palette::warnYellow, 0xb8913a, TextureKind::Panels, {length / 1.5f, 1}),
           {side * 4.2f, G + 0.1f, length / 2}, {0.5f, 0.2f, length});
    GameObject& edge = m.node(side < 0 ? "edgeleft" : "edgeright", &piece, {side * (kEdgeFace + 0.5f), 5, length / 2});
    edge.addComponent<engine::BoxCollider>(Vec3{1, 10.5f, length});
    edge.setTag("wall");
  }
}

enum class Roof { Flat, Gable };

// A building beside the track, its near side at |x| = 7.6: storeys of windows (bays of
// about 2.6, storeys of about 3), under a cornice or a tiled gable.
void building(Maker& m, GameObject& piece, float side, float z, Vec3 size, std::uint32_t colour, std::uint32_t glass,
              Roof roof = Roof::Flat) {
  const float x = side * (7.6f + size.x / 2);
  const Vec2 cells{std::max(1.0f, std::round(size.z / 2.6f)), std::max(1.0f, std::round(size.y / 3.0f))};
  m.part("building", piece, MeshKind::Box, patterned(colour, glass, TextureKind::Windows, cells),
         {x, G + size.y / 2, z}, size);
  if (roof == Roof::Gable)
    m.part("roof", piece, MeshKind::Prism, patterned(palette::tile, 0x7d3222, TextureKind::Bricks, {size.z / 0.5f, 12}),
           {x, G + size.y + 1.0f, z}, {size.x + 0.6f, 2.0f, size.z + 0.6f});
  else
    m.part("cornice", piece, MeshKind::Box,
           patterned(shade(colour, 0.8f), Color::hex(palette::joint), TextureKind::Panels, {size.z / 3, 1}),
           {x, G + size.y + 0.2f, z}, {size.x + 0.5f, 0.4f, size.z + 0.5f});
}

// A shop sign flat on a building's near side: white lettering blocks on a coloured board.
void sign(Maker& m, GameObject& piece, float side, float z, float height, float width, std::uint32_t colour) {
  m.part("sign", piece, MeshKind::Box,
         patterned(colour, palette::warnWhite, TextureKind::Windows, {std::round(width / 0.8f), 1}),
         {side * 7.45f, G + height, z}, {0.2f, 1.1f, width});
}

// A striped awning over a ground-floor shop, sloping down toward the track over the wall.
void awning(Maker& m, GameObject& piece, float side, float z, float width, std::uint32_t colour) {
  m.part("awning", piece, MeshKind::Box, patterned(colour, palette::warnWhite, TextureKind::Stripes, {6, 1}),
         {side * 7.0f, G + 3.1f, z}, {1.3f, 0.1f, width}, {0, 0, side * -18});
}

void stationDressing(Maker& m, GameObject& piece, float length) {
  const float roofLength = length - 20, roofBottom = 5.1f, platformTop = G + 0.9f;
  for (float side : {-1.0f, 1.0f}) {
    m.part("platform", piece, MeshKind::Box,
           plain(0xd7c3a3),
           {side * 5.3f, G + 0.45f, length / 2}, {2.4f, 0.9f, length - 10});
    m.part("platformedge", piece, MeshKind::Box, plain(palette::warnYellow), {side * 4.2f, G + 0.91f, length / 2},
           {0.2f, 0.02f, length - 10});
    m.part("canopy", piece, MeshKind::Prism, plain(0x2f7f8f),
           {side * 5.3f, roofBottom + 0.3f, length / 2}, {2.8f, 0.6f, roofLength});
    for (float z = 15; z <= length - 15; z += 10)
      m.part("column", piece, MeshKind::Cylinder, plain(palette::steelDark),
             {side * 5.6f, (platformTop + roofBottom) / 2, z}, {0.2f, roofBottom - platformTop, 0.2f});
  }
}

void tunnelDressing(Maker& m, GameObject& piece, float length) {
  const float inside = length - 10;
  m.part("roof", piece, MeshKind::Box, patterned(0x9c8f80, 0x6f6459, TextureKind::Panels, {5, inside / 3}),
         {0, 8.5f, length / 2}, {15, 1, inside});
  for (float side : {-7.0f, 7.0f})
    m.part("tunnelwall", piece, MeshKind::Box, patterned(0x9c8f80, 0x6f6459, TextureKind::Panels, {inside / 3, 3}),
           {side, 4.2f, length / 2}, {1, 8.8f, inside});
  m.part("portal", piece, MeshKind::Box, patterned(palette::brick, palette::mortar, TextureKind::Bricks, {28, 16}),
         {0, 10, 5}, {17, 4, 1.2f});
  // Inside, the follow camera comes down (and scenery coins are laid).
  GameObject& zone = m.node("backmapzone", &piece, {0, 2.5f, length / 2});
  auto& trigger = zone.addComponent<engine::BoxCollider>(Vec3{8, 6, length - 20});
  trigger.setIsTrigger(true);
  zone.setTag("backmap");
}

void suburbDressing(Maker& m, GameObject& piece, const Look& look) {
  for (int i = 0; i < 3; ++i) {
    const float z = 12 + 26 * static_cast<float>(i);
    for (float side : {-1.0f, 1.0f}) {
      m.part("trunk", piece, MeshKind::Cylinder, plain(0x7a5538), {side * 8.4f, G + 1.2f, z + 8}, {0.35f, 2.4f, 0.35f});
      m.part("crown", piece, MeshKind::Sphere, patterned(0x7fa650, 0x6a8f42, TextureKind::Noise, {2, 2}),
             {side * 8.4f, G + 3.4f, z + 8}, {2.6f, 2.4f, 2.6f});
    }
  }
  for (int i = 0; i < 2; ++i) {
    const float z = 20 + 40 * static_cast<float>(i);
    building(m, piece, -1, z, {6, 5, 10}, look.houses[i], look.glass, Roof::Gable);
    building(m, piece, 1, z + 12, {6, 4.5f, 9}, look.houses[i + 1], look.glass, Roof::Gable);
  }
}

void marketDressing(Maker& m, GameObject& piece, const Look& look) {
  for (int i = 0; i < 3; ++i) {
    const float z = 14 + 24 * static_cast<float>(i);
    for (float side : {-1.0f, 1.0f}) {
      m.part("stall", piece, MeshKind::Box, plain(0xa8774f), {side * 8.6f, G + 0.6f, z}, {2.2f, 1.2f, 6});
      m.part("awning", piece, MeshKind::Box,
             patterned(look.houses[i], palette::warnWhite, TextureKind::Stripes, {8, 1}),
             {side * 8.4f, G + 3.0f, z}, {3.0f, 0.12f, 6.4f}, {0, 0, side * -14});
    }
  }
  building(m, piece, -1, 40, {7, 11, 30}, look.houses[2], look.glass);
  building(m, piece, 1, 40, {7, 9, 26}, look.houses[0], look.glass);
  sign(m, piece, -1, 40, 8, 9, look.houses[1]);
}

void cityDressing(Maker& m, GameObject& piece, const Look& look) {
  const float heights[4] = {16, 22, 12, 19};
  const std::uint32_t signs[2] = {palette::warnRed, 0x2f7f8f};
  for (int i = 0; i < 4; ++i) {
    const float z = 10 + 20 * static_cast<float>(i);
    building(m, piece, -1, z, {8, heights[i], 17}, look.houses[i % 3], look.glass);
    building(m, piece, 1, z + 6, {8, heights[3 - i], 15}, look.houses[(i + 1) % 3], look.glass);
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    sign(m, piece, side, z + (side < 0 ? 0 : 6), 4.6f, 6, signs[i / 2]);
    awning(m, piece, -side, z + (side < 0 ? 6 : 0), 8, look.houses[(i + 2) % 3]);
  }
}

// A scenery piece of `length` units starting at its origin.
GameObject& scenery(Maker& m, const char* name, float length, const Look& look) {
  GameObject& piece = m.node(name);
  trackBed(m, piece, length, look.wall);
  switch (look.kind) {
    case Scenery::Station:
      stationDressing(m, piece, length);
      building(m, piece, 1, length / 2, {7, 8, length - 20}, look.houses[0], look.glass);
      sign(m, piece, 1, length / 2, 6.6f, 10, 0x2f7f8f);
      break;
    case Scenery::City: cityDressing(m, piece, look); break;
    case Scenery::Tunnel: tunnelDressing(m, piece, length); break;
    case Scenery::Suburb: suburbDressing(m, piece, look); break;
    case Scenery::Market: marketDressing(m, piece, look); break;
    case Scenery::Plain:
      building(m, piece, -1, length * 0.3f, {7, 10, 12}, look.houses[0], look.glass);
      building(m, piece, 1, length * 0.7f, {7, 7, 14}, look.houses[1], look.glass);
      awning(m, piece, -1, length * 0.3f, 8, look.houses[1]);
      sign(m, piece, 1, length * 0.7f, 4.4f, 5, look.houses[0]);
      break;
  }
  return piece;
}

// Signboards along the first metres of the tutorial run.
GameObject& tutorialSigns(Maker& m) {
  GameObject& signs = m.node("maphd");
  const std::uint32_t colours[4] = {0x2f7f8f, 0xd9826b, 0xe8b44c, 0x7fa650};
  const float at[4] = {8, 28, 40, 55};
  for (int i = 0; i < 4; ++i) {
    m.part("signpost", signs, MeshKind::Cylinder, plain(palette::steel), {5.2f, G + 1.5f, at[i]}, {0.15f, 3, 0.15f});
    m.part("signboard", signs, MeshKind::Box, patterned(colours[i], palette::warnWhite, TextureKind::Stripes, {3, 1}),
           {5.2f, G + 3.3f, at[i]}, {1.8f, 1.2f, 0.12f});
  }
  signs.setActive(false);
  return signs;
}

constexpr float kParkedZ = -400;  // pieces wait here, hidden, until the ring places them

GameObject& parked(GameObject& piece) {
  piece.transform().setPosition({0, 0, kParkedZ});
  piece.setActive(false);
  return piece;
}

void buildScenery(engine::World& world, Makesupway& g) {
  Maker live(world, false);
  Maker templ(world, true);
  const Look station{Scenery::Station, palette::wall, {0xf2e2c4, 0xd9826b, 0x5fa8a0}, palette::window};
  GameObject& start = scenery(live, "mainmap", 60, station);
  start.transform().setPosition({0, 0, -60});
  g.Map1 = &parked(scenery(live, "Map1", 80, station));
  g.Map2 = &parked(scenery(live, "Map2", 80, {Scenery::City, 0xe3c39a, {0xd9826b, 0xf2e2c4, 0xe8b44c}, 0x4d6a80}));
  g.Map4 = &parked(scenery(live, "map4", 80, {Scenery::Tunnel, 0xcdb08a, {0xb5563f, 0xb5563f, 0xb5563f}, 0}));
  g.Map5 = &parked(scenery(live, "Map5", 80, {Scenery::Suburb, 0xeed8b4, {0xf2e2c4, 0x9cc5b8, 0xe8b44c}, 0x6b7f6e}));
  g.Map6hamcho =
      &parked(scenery(live, "Map6hamcho", 80, {Scenery::Market, 0xe8cda4, {0xd9483b, 0x2f7f8f, 0xe8b44c}, 0x5a5f7c}));
  GameObject& segment =
      scenery(templ, "makesupwaymap3", 40, {Scenery::Plain, palette::wall, {0xe8b44c, 0x5fa8a0, 0}, palette::window});
  g.makesupwaymap1 = &segment;
  g.makesupwaymap2 = &segment;
  g.makesupwaymap3 = &segment;
  g.MapHowToPlay = &tutorialSigns(live);
}

}  // namespace

Makesupway& buildTrack(engine::World& world) {
  GameObject& root = world.createObject("Makesupway");
  auto& generator = root.addComponent<Makesupway>();
  generator.makesupway = &root;
  buildObstacles(world, generator);
  buildScenery(world, generator);
  buildChaser(world);
  return generator;
}

}  // namespace railrun
