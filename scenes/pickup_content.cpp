/*
 * Gives a Makesupway its template objects, the coin and eight items, and adds what rides with the
 * runner: a shadow and two trigger volumes. Each item starts from itemRoot, which supplies the
 * tagged trigger and an empty model for the item's own function to fill with parts. The layer
 * table then decides which triggers can meet: the reveal volume meets items alone, the trailing
 * one also coins and layer 0. The runner must already exist under the name "player" when
 * buildPickups is called, or the shadow and volumes are left out.
 */
#include "scenes/pickup_content.hpp"

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/followers.hpp"
#include "scenes/primitives.hpp"
#include "track/chekdestroi.hpp"
#include "track/goodcpu.hpp"
#include "track/intheitem.hpp"
#include "track/makesupway.hpp"
#include "track/shader.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshKind;
using engine::TextureKind;
using engine::Vec3;

constexpr float kCoinRadius = 0.6f;    // trigger: a lane's coins are 2 apart
constexpr Vec3 kItemTrigger{1.3f, 1.5f, 1.3f};
// A cylinder's axis is y, and the quarter turn about x lays it along z. Disc sizes are given as
// before the turn: diameter, thickness, diameter.
constexpr Vec3 kFaceForward{90, 0, 0};  // a disc's flat side toward the runner

namespace palette {
constexpr std::uint32_t gold = 0xffc928, goldDeep = 0xd99a0b, goldLight = 0xfff0a0;
constexpr std::uint32_t magnetRed = 0xe63946, steel = 0xd5dde3;
constexpr std::uint32_t sneaker = 0x3ddc84, sole = 0xf7f7f2;
constexpr std::uint32_t wing = 0x4cc9f0, jet = 0x9aa5b1, flame = 0xff8c1a;
constexpr std::uint32_t key = 0x3a86ff, boxViolet = 0x8338ec, board = 0xff7f11, boardGlow = 0x00f5d4;
constexpr std::uint32_t doubleViolet = 0xb5179e;
}  // namespace palette

// The glow is the base colour scaled, so a part keeps its hue in poor light: at 0.35 a full
// channel gives off 0.35.
Material shiny(std::uint32_t rgb, float glow = 0.35f) {
  Material m = plain(rgb);
  m.emissive = Color::hex(rgb).scaled(glow);
  return m;
}

// ---- the coin ---------------------------------------------------------------------

// A gold disc with a raised darker rim and a bright inner face; the disc is the child
// "Coincon" that spins, the trigger stays on the coin itself.
const GameObject& coinTemplate(engine::World& world) {
  Maker m(world, true);
  GameObject& coin = m.node("coin");
  coin.setTag("coin");
  coin.setLayer(kCoinLayer);
  coin.addComponent<engine::SphereCollider>(kCoinRadius).setIsTrigger(true);
  coin.addComponent<Chekdestroi>();
  GameObject& spin = m.node("Coincon", &coin);
  // The face is narrower than the rim but thicker, 0.16 against 0.12, so it stands out on both
  // sides and leaves the rim showing as a ring.
  m.part("rim", spin, MeshKind::Cylinder, shiny(palette::goldDeep), {0, 0, 0}, {0.8f, 0.12f, 0.8f}, kFaceForward);
  m.part("face", spin, MeshKind::Cylinder, shiny(palette::gold, 0.45f), {0, 0, 0}, {0.62f, 0.16f, 0.62f}, kFaceForward);
  m.part("mark", spin, MeshKind::Box, shiny(palette::goldLight, 0.5f), {0, 0, 0}, {0.12f, 0.36f, 0.2f});
  return coin;
}

// ---- the items --------------------------------------------------------------------

// An item: the tagged trigger on the root, the model under "conitem" (hidden until the
// reveal volume meets it). conitem is turned so that its z axis points up: the item's
// slow turn about that axis spins the upright model.
GameObject& itemRoot(Maker& m, const char* name, const char* tag, GameObject*& model) {
  // The model goes out through the reference, which is set whatever it held before. Parts belong
  // on the model; anything hung on the root would escape both the hiding and the turn.
  GameObject& root = m.node(name);
  root.setTag(tag);
  root.setLayer(kItemLayer);
  root.addComponent<engine::BoxCollider>(kItemTrigger).setIsTrigger(true);
  root.addComponent<Intheitem>();
  GameObject& con = m.node("conitem", &root);
  con.transform().setLocalEulerAngles({-90, 0, 0});
  model = &m.node("model", &con);
  // Undoes the parent's quarter turn, so that parts can be placed with y up.
  model->transform().setLocalEulerAngles({90, 0, 0});
  // Hides this branch alone: the root stays active, and with it the trigger that has to be met.
  con.setActive(false);
  return root;
}

void goldCoinDisc(Maker& m, GameObject& at, const char* name, Vec3 centre, float size) {
  m.part(name, at, MeshKind::Cylinder, shiny(palette::gold, 0.45f), centre, {size, 0.12f, size}, kFaceForward);
}

const GameObject& doubleCoins(Maker& m) {
  GameObject* model = nullptr;
  GameObject& root = itemRoot(m, "itemx2coin", "x2coin", model);
  m.part("badge", *model, MeshKind::Cylinder, shiny(palette::doubleViolet, 0.5f), {0, 0, 0.08f}, {1.15f, 0.08f, 1.15f},
         kFaceForward);
  // The coins overlap, so their z sets them apart: -0.1 brings the front one nearer the runner
  // than -0.02, and the badge at 0.08 stays behind both.
  goldCoinDisc(m, *model, "coinback", {-0.18f, 0.14f, -0.02f}, 0.62f);
  goldCoinDisc(m, *model, "coinfront", {0.18f, -0.14f, -0.1f}, 0.62f);
  return root;
}

const GameObject& sneakers(Maker& m) {
  GameObject* model = nullptr;
  GameObject& root = itemRoot(m, "itemgiay", "iteamgiay", model);
  for (float side : {-0.26f, 0.26f}) {
    m.part("sole", *model, MeshKind::Box, shiny(palette::sole, 0.2f), {side, -0.3f, 0}, {0.36f, 0.12f, 0.8f});
    m.part("upper", *model, MeshKind::Box, shiny(palette::sneaker, 0.5f), {side, -0.08f, 0.12f}, {0.34f, 0.34f, 0.5f});
    m.part("toe", *model, MeshKind::Sphere, shiny(palette::sneaker, 0.5f), {side, -0.16f, -0.2f}, {0.34f, 0.22f, 0.36f});
    // The ankle collar makes the outline a shoe's, not a slipper's.
    m.part("collar", *model, MeshKind::Box, shiny(palette::sole, 0.3f), {side, 0.14f, 0.3f}, {0.36f, 0.14f, 0.2f});
    // The factor puts the wing's centre at 0.455, just past the sole's edge at 0.26 + 0.18 = 0.44;
    // the tilt is mirrored with the side.
    m.part("wing", *model, MeshKind::Box, shiny(palette::sole, 0.4f), {side * 1.75f, 0.05f, 0.18f}, {0.18f, 0.3f, 0.06f},
           {0, 0, side > 0 ? -30.0f : 30.0f});
  }
  return root;
}

const GameObject& magnet(Maker& m) {
  GameObject* model = nullptr;
  GameObject& root = itemRoot(m, "itemhutcoin", "namcham", model);
  const Material red = shiny(palette::magnetRed, 0.35f), steel = shiny(palette::steel, 0.3f);
  for (float side : {-0.3f, 0.3f}) {
    m.part("arm", *model, MeshKind::Box, red, {side, 0.05f, 0}, {0.24f, 0.7f, 0.24f});
    m.part("pole", *model, MeshKind::Box, steel, {side, 0.5f, 0}, {0.26f, 0.2f, 0.26f});
  }
  // The width of 0.84 matches the arms' outer edges, 0.3 + 0.12 = 0.42 to either side. The arms
  // end at the disc's centre, -0.3, so its lower half closes the U.
  m.part("bend", *model, MeshKind::Cylinder, red, {0, -0.3f, 0}, {0.84f, 0.24f, 0.54f}, kFaceForward);
  return root;
}

const GameObject& wings(Maker& m) {
  GameObject* model = nullptr;
  GameObject& root = itemRoot(m, "itembay", "bay", model);
  m.part("crest", *model, MeshKind::Cylinder, shiny(palette::gold, 0.45f), {0, 0, 0}, {0.34f, 0.1f, 0.34f}, kFaceForward);
  // Each further feather lies farther out, lower, shorter and flatter: x is 0.3, 0.42, 0.54, the
  // length 0.5, 0.4, 0.3 and the tilt 25, 13, 1 degrees. The sign of side mirrors the set.
  for (float side : {-1.0f, 1.0f})
    for (int f = 0; f < 3; ++f)
      m.part("feather", *model, MeshKind::Box, shiny(palette::wing, 0.55f),
             {side * (0.3f + 0.12f * static_cast<float>(f)), 0.1f - 0.12f * static_cast<float>(f), 0},
             {0.5f - 0.1f * static_cast<float>(f), 0.1f, 0.12f}, {0, 0, side * (25.0f - 12.0f * static_cast<float>(f))});
  return root;
}

const GameObject& jetpack(Maker& m) {
  GameObject* model = nullptr;
  GameObject& root = itemRoot(m, "itembaylong", "baycao", model);
  for (float side : {-0.2f, 0.2f}) {
    m.part("tank", *model, MeshKind::Capsule, shiny(palette::jet, 0.2f), {side, 0.1f, 0}, {0.32f, 0.85f, 0.32f});
    m.part("cap", *model, MeshKind::Sphere, shiny(palette::magnetRed, 0.3f), {side, 0.52f, 0}, Vec3{0.2f});
    m.part("flame", *model, MeshKind::Sphere, shiny(palette::flame, 0.9f), {side, -0.46f, 0}, {0.2f, 0.34f, 0.2f});
  }
  m.part("strap", *model, MeshKind::Box, shiny(palette::magnetRed, 0.3f), {0, 0.15f, 0}, {0.5f, 0.12f, 0.36f});
  return root;
}

const GameObject& key(Maker& m) {
  GameObject* model = nullptr;
  GameObject& root = itemRoot(m, "itemkey", "key", model);
  const Material blue = shiny(palette::key, 0.45f);
  m.part("bow", *model, MeshKind::Cylinder, blue, {0, 0.34f, 0}, {0.5f, 0.1f, 0.5f}, kFaceForward);
  // A dark disc passes for the opening. It is as thick as the bow, so it is moved 0.04 toward the
  // runner to keep its face from being buried.
  m.part("hole", *model, MeshKind::Cylinder, plain(0x0b1d3a), {0, 0.34f, -0.04f}, {0.22f, 0.1f, 0.22f}, kFaceForward);
  m.part("shaft", *model, MeshKind::Box, blue, {0, -0.15f, 0}, {0.12f, 0.62f, 0.1f});
  m.part("bit", *model, MeshKind::Box, blue, {0.12f, -0.36f, 0}, {0.2f, 0.08f, 0.1f});
  m.part("bit2", *model, MeshKind::Box, blue, {0.1f, -0.2f, 0}, {0.16f, 0.07f, 0.1f});
  return root;
}

const GameObject& mysteryBox(Maker& m) {
  GameObject* model = nullptr;
  GameObject& root = itemRoot(m, "itembox", "hopqua", model);
  const Material ribbon = shiny(palette::gold, 0.45f);
  m.part("crate", *model, MeshKind::Box, patterned(palette::boxViolet, 0x6a1fd1, TextureKind::Checker, {2, 2}),
         {0, 0, 0}, Vec3{0.8f});
  // The bands measure 0.84 against the crate's 0.8 and so stand 0.02 proud of it; faces at the
  // same depth would flicker.
  m.part("ribbonv", *model, MeshKind::Box, ribbon, {0, 0, 0}, {0.16f, 0.84f, 0.84f});
  m.part("ribbonh", *model, MeshKind::Box, ribbon, {0, 0, 0}, {0.84f, 0.84f, 0.16f});
  for (float side : {-1.0f, 1.0f})
    m.part("bow", *model, MeshKind::Sphere, ribbon, {side * 0.13f, 0.5f, 0}, {0.24f, 0.16f, 0.16f});
  return root;
}

const GameObject& hoverboard(Maker& m) {
  GameObject* model = nullptr;
  GameObject& root = itemRoot(m, "itemvan", "van", model);
  GameObject& board = m.node("board", model);
  board.transform().setLocalEulerAngles({-35, 0, 0});
  // Round nose and tail: a board, not a plank.
  const float width = 0.55f, straight = 0.75f;
  m.part("deck", board, MeshKind::Box, patterned(palette::board, palette::sole, TextureKind::Stripes, {4, 1}),
         {0, 0, 0}, {width, 0.08f, straight});
  // Discs as wide as the deck, centred on its ends at 0.375 either way, add half a disc each: 0.75
  // + 0.55 = 1.3 long in all.
  for (float end : {-1.0f, 1.0f})
    m.part(end < 0 ? "nose" : "tail", board, MeshKind::Cylinder, shiny(palette::board, 0.3f), {0, 0, end * straight / 2},
           {width, 0.08f, width});
  m.part("glow", board, MeshKind::Box, shiny(palette::boardGlow, 0.9f), {0, -0.06f, 0}, {0.4f, 0.04f, 1.1f});
  return root;
}

// Hands over addresses, not copies, so the templates must stay in the world for as long as the
// track uses them.
void buildItems(engine::World& world, Makesupway& g) {
  Maker m(world, true);
  g.makeitemx2coin = &doubleCoins(m);
  g.makeitemnhay = &sneakers(m);
  g.makeitemhutcoin = &magnet(m);
  g.makeitembay = &wings(m);
  g.makeitembaylong = &jetpack(m);
  g.makeitemkey = &key(m);
  g.makeitembox = &mysteryBox(m);
  g.makeitemvan = &hoverboard(m);
}

// ---- the volumes that ride along -------------------------------------------------

// A kinematic box trigger that keeps `ahead` units of z from the runner, its bottom just
// above the floors' tops and its sides inside the railway's edges: it never touches
// either, so it costs nothing where nothing is to be done.
GameObject& ridingVolume(engine::World& world, const char* name, engine::Transform& runner, float ahead, Vec3 size,
                         int layer) {
  GameObject& o = world.createObject(name);
  o.setLayer(layer);
  // Half the height lifts a 40-high box to span 0 to 40. The z is set here too, so the volume is
  // in place before RideAlong first moves it.
  o.transform().setPosition({0, size.y / 2, runner.position().z + ahead});
  // Kinematic and without gravity, so that neither forces nor falling take it from the place
  // RideAlong gives it.
  auto& body = o.addComponent<engine::Rigidbody>();
  body.setIsKinematic(true);
  body.setUseGravity(false);
  o.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
  auto& ride = o.addComponent<RideAlong>();
  ride.target = &runner;
  ride.ahead = ahead;
  return o;
}

// The trailing volume's back is 16 behind the runner, out of the camera's view; the
// reveal volume shows items from 70 ahead and lets them go 10 behind.
constexpr float kTrailAhead = -14, kRevealAhead = 30;
// Depth is split about the centre: the trail spans -14 - 2 = -16 to -12 and the reveal 30 - 40 =
// -10 to 70, so changing a depth moves both ends.
constexpr Vec3 kTrailSize{7.6f, 40, 4}, kRevealSize{7.6f, 40, 80};

// A soft dark disc under the runner.
void buildShadow(engine::World& world, GameObject& runner) {
  Maker m(world);
  GameObject& blob = m.node("shadow");
  Material dark = plain(Color::hex(0x2b1a10, 0.35f));
  dark.unlit = true;
  // Raised 0.02, because a disc level with the floor would flicker against it.
  m.part("disc", blob, MeshKind::Cylinder, dark, {0, 0.02f, 0}, {0.9f, 0.01f, 0.9f});
  blob.addComponent<shader>().playertaget = &runner.transform();
}

void buildVolumes(engine::World& world) {
  GameObject* runner = world.find("player");
  if (!runner) return;  // a track on its own has nothing to follow
  buildShadow(world, *runner);
  ridingVolume(world, "goodCPU", runner->transform(), kTrailAhead, kTrailSize, kTrailLayer).addComponent<goodCPU>();
  ridingVolume(world, "GoddCPUshow", runner->transform(), kRevealAhead, kRevealSize, kRevealLayer)
      .addComponent<GoddCPUshow>();
}

// Some pairs are written by two rows, such as coin and trail. The rows agree on these, so their
// order doesn't matter, but a change to one must be made in the other as well. Items have no row
// of their own: their pairs with layers not handled here keep the setting they had.
void setLayers(engine::PhysicsWorld& physics) {
  for (int layer = 0; layer < engine::PhysicsWorld::kLayerCount; ++layer) {
    physics.setLayerCollision(kRevealLayer, layer, layer == kItemLayer);
    physics.setLayerCollision(kTrailLayer, layer, layer == 0 || layer == kItemLayer || layer == kCoinLayer);
    physics.setLayerCollision(kSmashLayer, layer, layer == 0 || layer == kItemLayer);
    physics.setLayerCollision(kCoinLayer, layer, layer == 0 || layer == kTrailLayer);
  }
}

}  // namespace

// Meant for one call per world: a second would add another shadow and another pair of volumes
// behind the same runner.
void buildPickups(engine::World& world, Makesupway& track) {
  if (world.parts().physics) setLayers(world.physics());  // a bare track world has none
  track.makeitemcoin = &coinTemplate(world);
  buildItems(world, track);
  buildVolumes(world);
}

}  // namespace railrun
