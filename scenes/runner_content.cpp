/*
 * Assembles the player object, its three figures and gear, and the camera rig that looks at it,
 * all from primitive shapes. buildRunner creates the body and the Playermuving component first,
 * then stores pointers to each built part in that component's fields; figures come before the shoe
 * attach points, and the gear before the hands that reach for its magnet. buildCameraRig finds the
 * finished player by name and hands its transform to the follow scripts. Objects that belong to a
 * power-up start hidden, with their parts left active, so one switch on the parent shows them.
 */
#include "scenes/runner_content.hpp"

#include <string>

#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/light.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/camerafolow.hpp"
#include "runner/effectswendie.hpp"
#include "runner/figure_pose.hpp"
#include "runner/followers.hpp"
#include "runner/ikanimation.hpp"
#include "runner/input.hpp"
#include "runner/manageritem.hpp"
#include "runner/myani.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "runner/slideraxspeed.hpp"
#include "runner/swipe_controls.hpp"
#include "scenes/characters.hpp"
#include "scenes/primitives.hpp"

using engine::Color;
using engine::GameObject;
using engine::MeshKind;
using engine::Vec3;

namespace railrun {
namespace {

// ---- tuning the game leaves to the scene ----
constexpr float kRunnerMass = 1;
constexpr float kRunnerDrag = 0;
constexpr Vec3 kInitialGravity{0.0f, -40.0f, 0.0f};  // the run's own jump gravity from the first frame
constexpr float kLookHeight = 0.6f;    // look-at target above the runner's centre
constexpr float kLookDamping = 4;      // vertical
constexpr float kLookDampingSide = 6;  // sideways
constexpr float kFieldOfView = 75;
constexpr float kCheckerOffset = 1.25f;  // the side checkers, half a lane out     // the speed boost widens it to 100 and back
// The menu: the character stands at (-1.25, 0, -7) facing the camera behind it.
constexpr Vec3 kMenuModel{-1.25f, 0.0f, -7.0f};
constexpr Vec3 kMenuRig{-1.6f, 1.2f, -10.5f};

// ---- palette ----
constexpr Color kWhite = Color::hex(0xf4f4f4);
constexpr Color kInk = Color::hex(0x22252b);
constexpr Color kGlow = Color::hex(0x39ff14);
constexpr Color kMagnetRed = Color::hex(0xe63946);
constexpr Color kSteel = Color::hex(0xadb5bd);

GameObject& node(engine::World& world, GameObject& parent, const char* name, Vec3 at) {
  return Maker(world).node(name, &parent, at);
}

// A primitive of the given size (world units; a capsule's height is size.y) at a local spot.
GameObject& part(engine::World& world, GameObject& parent, const char* name, MeshKind mesh, Vec3 at, Vec3 size,
                 const engine::Material& material) {
  return Maker(world).part(name, parent, mesh, material, at, size);
}

// Shorthand for a part in one flat colour; it wraps the colour with plain and forwards to the
// overload above.
GameObject& part(engine::World& world, GameObject& parent, const char* name, MeshKind mesh, Vec3 at, Vec3 size,
                 Color color) {
  return part(world, parent, name, mesh, at, size, plain(color));
}

// ---- the three characters ----

struct Figure {
  // None of these are owned. buildFigure fills them, so the dress functions and the attach step,
  // which dereference them unchecked, have to come after it.
  GameObject* root = nullptr;
  GameObject* torso = nullptr;
  GameObject* footLeft = nullptr;
  GameObject* footRight = nullptr;
  GameObject* grab = nullptr;  // where the chaser's hand reaches
};

// Builds one body as a tree: hips carry the torso and legs, the torso carries the head and arms.
// Turning a joint node therefore moves everything beyond it. The bulk factor scales widths and the
// sideways spacing of limbs, never heights, so the feet of all builds end at the same level.
Figure buildFigure(engine::World& world, GameObject& runner, const CharacterLook& o) {
  Figure f;
  // The figure is a child of the runner, so the runner's start is subtracted to land on the menu
  // spot in the world: (-1.25, 0, -7) minus (0, 0.8, 0) gives the local (-1.25, -0.8, -7). This
  // holds while the runner is unturned and stands at kRunnerStart.
  GameObject& root = node(world, runner, o.name, kMenuModel - kRunnerStart);
  root.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  root.addComponent<engine::Animator>();
  f.root = &root;

  GameObject& hips = node(world, root, "hips", {0.0f, 0.9f, 0.0f});
  part(world, hips, "pelvis", MeshKind::Box, {0, 0, 0}, {0.42f * o.bulk, 0.2f, 0.24f}, o.bottom);
  GameObject& torso = node(world, hips, "torso", {0.0f, 0.08f, 0.0f});
  f.torso = &torso;
  part(world, torso, "chest", MeshKind::Box, {0, 0.3f, 0}, {0.46f * o.bulk, 0.55f, 0.27f}, o.top);
  part(world, torso, "face", MeshKind::Sphere, {0, 0.8f, 0}, {0.38f, 0.38f, 0.38f}, o.skin);
  // The eyes must break through the face. At their offset from its centre the sphere of radius
  // 0.19 has its surface at about z 0.17, and the eyes reach 0.165 + 0.02 = 0.185, so a thin cap
  // shows.
  for (float side : {-1.0f, 1.0f})
    part(world, torso, side < 0 ? "eyeleft" : "eyeright", MeshKind::Sphere, {side * 0.075f, 0.84f, 0.165f},
         {0.055f, 0.07f, 0.04f}, kInk);
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    GameObject& arm = node(world, torso, left ? "armleft" : "armright", {side * 0.31f * o.bulk, 0.52f, 0.0f});
    // The capsule is 0.56 long and centred 0.28 below the node, so its top end sits on the node
    // and the arm swings from the shoulder. The leg uses the same scheme with 0.84 and 0.42.
    part(world, arm, "sleeve", MeshKind::Capsule, {0, -0.28f, 0}, {0.14f, 0.56f, 0.14f}, o.top);
    part(world, arm, "hand", MeshKind::Sphere, {0, -0.6f, 0}, {0.13f, 0.13f, 0.13f}, o.skin);
    GameObject& leg = node(world, hips, left ? "legleft" : "legright", {side * 0.12f * o.bulk, -0.05f, 0.0f});
    part(world, leg, "trouser", MeshKind::Capsule, {0, -0.42f, 0}, {0.18f, 0.84f, 0.18f}, o.bottom);
    GameObject& foot = part(world, leg, left ? "footleft" : "footright", MeshKind::Box, {0, -0.83f, 0.05f},
                            {0.17f, 0.1f, 0.3f}, o.shoes);
    (left ? f.footLeft : f.footRight) = &foot;
  }
  // At z -0.2 the point lies behind the back, and as a child of the torso it follows its lean.
  f.grab = &node(world, torso, "grab", {0.0f, 0.45f, -0.2f});
  root.addComponent<FigurePose>();
  return f;
}

// Clothes hang on the torso so they move with it. The colour comes from entry 0 of kCharacters, so
// this must be given the figure built from that entry; the girl and the bear likewise use 1 and 2.
void dressBoy(engine::World& world, Figure& f) {
  GameObject& torso = *f.torso;
  const Color cap = kCharacters[0].accent;
  part(world, torso, "cap", MeshKind::Sphere, {0, 0.93f, 0}, {0.4f, 0.2f, 0.4f}, cap);
  part(world, torso, "brim", MeshKind::Box, {0, 0.9f, 0.2f}, {0.3f, 0.04f, 0.2f}, cap);
  part(world, torso, "hood", MeshKind::Box, {0, 0.58f, -0.16f}, {0.34f, 0.16f, 0.08f}, Color::hex(0xa4161a));
  part(world, torso, "backpack", MeshKind::Box, {0, 0.3f, -0.2f}, {0.32f, 0.38f, 0.14f}, Color::hex(0xffb703));
}

void dressGirl(engine::World& world, Figure& f) {
  GameObject& torso = *f.torso;
  const CharacterLook& girl = kCharacters[1];
  // The hair is wider than the face but set back by 0.04: its front ends at z 0.17 while the face
  // reaches 0.19, which leaves the face uncovered.
  part(world, torso, "hair", MeshKind::Sphere, {0, 0.86f, -0.04f}, {0.42f, 0.36f, 0.42f}, kCharacterHair);
  part(world, torso, "ponytail", MeshKind::Capsule, {0, 0.7f, -0.26f}, {0.12f, 0.36f, 0.12f}, kCharacterHair);
  part(world, torso, "skirt", MeshKind::Cylinder, {0, 0.02f, 0}, {0.52f, 0.2f, 0.36f}, girl.accent);
  part(world, torso, "bow", MeshKind::Box, {0, 1.0f, -0.1f}, {0.2f, 0.07f, 0.07f}, girl.shoes);
}

void dressBear(engine::World& world, Figure& f) {
  GameObject& torso = *f.torso;
  const Color fur = Color::hex(0x8b5a2b);
  const Color pale = kCharacters[2].accent;
  part(world, torso, "belly", MeshKind::Sphere, {0, 0.28f, 0.1f}, {0.4f, 0.44f, 0.16f}, pale);
  part(world, torso, "muzzle", MeshKind::Sphere, {0, 0.76f, 0.17f}, {0.17f, 0.13f, 0.12f}, pale);
  // Centred on the front of the muzzle, 0.17 + 0.06 = 0.23, so half of the nose sticks out.
  part(world, torso, "nose", MeshKind::Sphere, {0, 0.79f, 0.23f}, {0.06f, 0.05f, 0.05f}, kInk);
  for (float side : {-1.0f, 1.0f})
    part(world, torso, side < 0 ? "earleft" : "earright", MeshKind::Sphere, {side * 0.16f, 0.98f, 0}, {0.14f, 0.14f, 0.08f},
         fur);
}

// ---- boards and power-up visuals ----

void buildBoards(engine::World& world, GameObject& anchor) {
  // All three boards share one spot under the anchor and none is hidden here, so showing a single
  // board means switching the others off. buildGear calls this for two anchors; each gets the same
  // names in the same order.
  engine::Material stripes = plain(Color::hex(0xff7f11));
  stripes.texture = engine::TextureKind::Stripes;
  stripes.color2 = kWhite;
  stripes.tiling = {4, 1};
  part(world, anchor, "vanchinh", MeshKind::Box, {0, 0, 0}, {0.55f, 0.07f, 1.3f}, stripes);
  part(world, anchor, "vantron", MeshKind::Cylinder, {0, 0, 0}, {0.8f, 0.07f, 1.25f}, Color::hex(0x17bebb));
  engine::Material camo = plain(Color::hex(0x4b5320));
  camo.texture = engine::TextureKind::Noise;
  camo.color2 = Color::hex(0x8b7d5b);
  camo.tiling = {3, 6};
  part(world, anchor, "vancamap", MeshKind::Box, {0, 0, 0}, {0.6f, 0.07f, 1.35f}, camo);
}

// Returns its argument, so an object can be created, hidden and stored in one expression.
GameObject& hidden(GameObject& o) {
  o.setActive(false);
  return o;
}

engine::Material glowing(Color c) {
  engine::Material m = plain(c);
  m.emissive = c.scaled(0.6f);
  return m;
}

// Builds the boards and power-up pieces as children of the runner, so they travel with it, and
// stores them in p. It has to run before the hands are set up in buildRunner, which dereference
// p.magnet.
void buildGear(engine::World& world, GameObject& runner, Playermuving& p) {
  const Vec3 feet{0.0f, -0.95f, 0.0f};
  GameObject& board = hidden(node(world, runner, "van", feet));
  GameObject& anchor = node(world, board, "vantranform", {0, 0, 0});
  buildBoards(world, anchor);
  p.van = &board;
  p.vantranform = &anchor.transform();

  // A second set of boards, 0.3 higher than the first, with its own parent and anchor so that
  // either set can be shown alone.
  GameObject& low = hidden(node(world, runner, "downvan", feet + Vec3{0.0f, 0.3f, 0.0f}));
  GameObject& lowAnchor = node(world, low, "vantranformdown", {0, 0, 0});
  buildBoards(world, lowAnchor);
  p.downvan = &low;
  p.vantranformdown = &lowAnchor.transform();

  GameObject& wings = hidden(node(world, runner, "baycao", {0.0f, 0.2f, -0.3f}));
  for (float side : {-1.0f, 1.0f})
    part(world, wings, side < 0 ? "wingleft" : "wingright", MeshKind::Box, {side * 0.45f, 0, 0}, {0.7f, 0.05f, 0.3f},
         glowing(Color::hex(0x4cc9f0)));
  p.baycao = &wings;

  GameObject& jetpack = hidden(node(world, runner, "baycaodai", {0.0f, 0.15f, -0.3f}));
  for (float side : {-1.0f, 1.0f}) {
    part(world, jetpack, side < 0 ? "tankleft" : "tankright", MeshKind::Capsule, {side * 0.12f, 0, 0},
         {0.18f, 0.55f, 0.18f}, kSteel);
    // The flame's top is at -0.38 + 0.13 = -0.25 and the tank's bottom at -0.275, so the two
    // overlap slightly and no gap shows between them.
    part(world, jetpack, side < 0 ? "flameleft" : "flameright", MeshKind::Sphere, {side * 0.12f, -0.38f, 0},
         {0.14f, 0.26f, 0.14f}, glowing(Color::hex(0xff9e00)));
  }
  p.baycaodai = &jetpack;

  for (int i = 0; i < 2; ++i) {
    // Both shoes start at the same point under the runner and belong to it, not to a leg; the
    // attach points made in buildRunner say where they go on each figure.
    GameObject& shoe = hidden(part(world, runner, i == 0 ? "giayleft" : "giayrigh", MeshKind::Sphere, feet,
                                   {0.22f, 0.13f, 0.36f}, glowing(kGlow)));
    (i == 0 ? p.giayleft : p.giayrigh) = &shoe;
  }

  // The bar and the two steel poles form a U: the bar spans x 0.30 to 0.60, the poles stand on its
  // ends at 0.32 and 0.58. The poles are siblings of the bar's node, not children, so showing the
  // magnet alone leaves them hidden.
  GameObject& magnet = hidden(node(world, runner, "magnet", {0.45f, 0.1f, 0.3f}));
  part(world, magnet, "bow", MeshKind::Box, {0, 0, 0}, {0.3f, 0.1f, 0.1f}, kMagnetRed);
  p.magnet = &magnet;
  p.magnet1 = &hidden(part(world, runner, "magnet1", MeshKind::Box, {0.32f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.1f}, kSteel));
  p.magnet2 = &hidden(part(world, runner, "magnet2", MeshKind::Box, {0.58f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.1f}, kSteel));

  // A faint glow around the runner: it marks a pick-up without hiding the figure.
  engine::Material flash = plain(Color::hex(0xfff3b0).withAlpha(0.25f));
  flash.unlit = true;
  p.itemeffct = &hidden(part(world, runner, "itemeffct", MeshKind::Sphere, {0, 0, 0}, {1.6f, 1.9f, 1.6f}, flash));

  // No field of p keeps these two, so they can be reached only through the object tree, by name.
  for (const char* name : {"biinhxit1", "biinhxit2"})
    hidden(part(world, runner, name, MeshKind::Cylinder, {0.3f, 0.1f, -0.2f}, {0.1f, 0.25f, 0.1f},
                Color::hex(0xf72585)));
}

}  // namespace

void buildRunner(engine::World& world) {
  // Gravity belongs to the whole physics world, so it acts on every body that obeys it, not just
  // on the runner.
  world.physics().setGravity(kInitialGravity);
  world.createObject("Manageritem").addComponent<Manageritem>();
  world.createObject("Slideraxspeed").addComponent<Slideraxspeed>();

  GameObject& runner = world.createObject("player");
  runner.setTag("Player");
  runner.setLayer(kRunnerLayer);
  runner.transform().setPosition(kRunnerStart);
  auto& body = runner.addComponent<engine::Rigidbody>();
  body.setMass(kRunnerMass);
  body.setDrag(kRunnerDrag);
  // Without this a collision could tip the capsule over, and the figures and side checkers with
  // it.
  body.setFreezeRotation(true);
  const Playermuving::CapsuleShape& standing = Playermuving::kStanding;
  // The shape comes from Playermuving's own standing values, so the collider at the start cannot
  // drift apart from them.
  runner.addComponent<engine::CapsuleCollider>(standing.radius, standing.height, standing.center);
  auto& p = runner.addComponent<Playermuving>();

  node(world, runner, "head", {0.0f, 0.7f, 0.0f});
  // The runner faces along its z axis with x to the right, so the right checker is at +1.25 and
  // the left one at -1.25.
  p.Rightcheck = &node(world, runner, "Rightcheck", {kCheckerOffset, 0.0f, 0.0f});
  p.LeftCheck = &node(world, runner, "LeftCheck", {-kCheckerOffset, 0.0f, 0.0f});

  Figure figures[3];
  // Allplayer keeps the order of kCharacters, so an index means the same character in both. All
  // three figures stand on one spot and none is hidden here.
  for (int i = 0; i < 3; ++i) {
    figures[i] = buildFigure(world, runner, kCharacters[i]);
    p.Allplayer.push_back(figures[i].root);
  }
  dressBoy(world, figures[0]);
  dressGirl(world, figures[1]);
  dressBear(world, figures[2]);

  // The shoes are fitted at attach point + offset (world) while the figure faces the
  // menu camera (turned 180 degrees); the points sit so that the shoes land on the feet.
  auto attach = [&](Figure& f, bool left, Vec3 offset) {
    GameObject& foot = *(left ? f.footLeft : f.footRight);
    GameObject& leg = foot.transform().parent()->gameObject();
    // A half turn about y flips local x against world x and leaves y alone, hence x is added and y
    // subtracted. For the offset (0.1, -0.03) the point sits at foot + (0.1, 0.03) locally, which
    // is (-0.1, +0.03) in the world; adding the offset gives back the foot. The z of the offset is
    // ignored, and the legs must still be unturned.
    const Vec3 at = foot.transform().localPosition() + Vec3{offset.x, -offset.y, 0.0f};
    return &node(world, leg, left ? "giaypointleft" : "giaypointright", at).transform();
  };
  // Each offset has to equal the one used when the shoe is fitted to that figure; change one
  // without the other and the shoe lands beside the foot.
  p.tagettranformgiayleft = attach(figures[0], true, {0.2f, 0, 0});
  p.tagettranformgiayright = attach(figures[0], false, {0.2f, 0, 0});
  p.tagettranformgiayleftgirl = attach(figures[1], true, {0.1f, 0, 0});
  p.tagettranformgiayrightgirl = attach(figures[1], false, {0.1f, -0.03f, 0});
  p.tagettranformgiayleftgau = attach(figures[2], true, {0.1f, 0, 0});
  p.tagettranformgiayrightgau = attach(figures[2], false, {0.2f, 0, 0});

  buildGear(world, runner, p);

  GameObject& companion = node(world, runner, "myani", {0, 0, 0});
  companion.addComponent<engine::Animator>();
  p.myanimodel = &companion.addComponent<myani>();

  // Each character reaches for the magnet; the shown one starts and takes IKMAGNET.
  for (Figure& f : figures) {
    auto& hands = f.root->addComponent<IKanimation>();
    // The Animator is the one buildFigure put on the same root, so the pointer is found here for
    // each figure.
    hands.animationPlayer = f.root->getComponent<engine::Animator>();
    hands.positionmangnetl = &p.magnet->transform();
  }

  // Follows the runner while the board protects it; the crash marker of the track.
  p.checkdie = &world.createObject("checkdie");
  p.checkdie->transform().setPosition(kRunnerStart);

  GameObject& controls = world.createObject("touchcontrols");
  controls.addComponent<SwipeControls>();
  controls.addComponent<input>();
}

namespace {

// Any Light component counts, whatever its kind. Objects already marked destroyed may still be in
// the list and are skipped, so a dying light does not keep the sun from being made.
bool sceneHasLight(const engine::World& world) {
  for (const auto& o : world.objects())
    if (!o->isDestroyed() && o->getComponent<engine::Light>()) return true;
  return false;
}

// Makes the burst as a template and not as a live object of the scene; the camera script receives
// a pointer to it to make copies from.
GameObject& buildContinueEffect(engine::World& world) {
  GameObject& burst = world.createTemplate("Effects");
  engine::Material spark = plain(Color::hex(0xffd166));
  spark.unlit = true;
  for (int i = 0; i < 8; ++i) {
    GameObject& ray = part(world, burst, "spark", MeshKind::Box, {0, 0, 0}, {0.08f, 1.2f, 0.08f}, spark);
    // Eight rays at steps of 45 degrees close the full circle. Each is turned before it is
    // shifted; the first, unturned, is 1.2 long and centred at 1.1, so it spans 0.5 to 1.7 and
    // leaves the middle open.
    ray.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(i)});
    ray.transform().translate({0.0f, 1.1f, 0.0f});
  }
  burst.addComponent<Effectswendie>();
  return burst;
}

}  // namespace

void buildCameraRig(engine::World& world) {
  Playermuving* runner = nullptr;
  if (GameObject* o = world.find("player")) runner = o->getComponent<Playermuving>();
  // A missing runner is logged but not fatal: the rig, camera and light are still built, with a
  // null target in both follow scripts.
  if (!runner) engine::log().error("buildCameraRig: no runner in the scene; the rig follows nothing");
  engine::Transform* target = runner ? &runner->transform() : nullptr;

  GameObject& rig = world.createObject("camerarig");
  rig.transform().setPosition(kMenuRig);
  rig.addComponent<engine::Animator>();
  auto& follow = rig.addComponent<Perencamera>();
  follow.target = target;

  GameObject& aim = world.createObject("tagetlockat");
  // Starts at the height that lock.height is set to, so the aim has no vertical distance to make
  // up at the start. With the runner at y 0.8 that is 1.4.
  aim.transform().setPosition(kRunnerStart + Vec3{0.0f, kLookHeight, 0.0f});
  auto& lock = aim.addComponent<TagetLockAT>();
  lock.TAGETPLAYER = target;
  lock.height = kLookHeight;
  lock.heightDamping = kLookDamping;
  lock.heightDamping1 = kLookDampingSide;

  GameObject& anchor = node(world, rig, "folowtofly", {0, 0, 0});
  GameObject& streaks = hidden(node(world, rig, "EffctsFly", {0.0f, 0.0f, 4.0f}));
  engine::Material streak = plain(Color::hex(0xe0fbfc));
  streak.unlit = true;
  for (int i = 0; i < 6; ++i) {
    // Two rows of three, with depth alternating between 0 and 2. For i = 4, x is (1 - 1) * 1.6 =
    // 0, y is -1.1 and z is 0.
    const float x = (i % 3 - 1) * 1.6f;
    const float y = i < 3 ? 1.1f : -1.1f;
    part(world, streaks, "streak", MeshKind::Box, {x, y, 2.0f * static_cast<float>(i % 2)}, {0.03f, 0.03f, 2.5f}, streak);
  }
  follow.EffctsFly = &streaks;

  GameObject& cameraObject = node(world, rig, "Main Camera", {0, 0, 0});
  cameraObject.setTag("MainCamera");
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.fieldOfView = kFieldOfView;
  // Gives the camera its first direction. It reads world positions, so the rig and the aim must
  // both be placed by now.
  cameraObject.transform().lookAt(aim.transform().position());
  auto& eye = cameraObject.addComponent<Camerafolow>();
  eye.folowtofly = &anchor;
  eye.tagetlockat = &aim.transform();
  eye.Effects = &buildContinueEffect(world);

  if (!sceneHasLight(world)) {
    GameObject& sun = world.createObject("sun");
    sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<engine::Light>();
  }
}

}  // namespace railrun
