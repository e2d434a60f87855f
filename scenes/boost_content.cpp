/*
 * Builds the scene side of the speed boost and plugs it into an existing Slideraxspeed. buildBoost
 * finds the gauge, the runner and the HUD by name, then each helper creates one part and stores
 * its pointer in a gauge field. The gauge's start copies the icon and emitter templates, so
 * buildBoost has to run before it, or the pools stay empty. Ball and smash volume are built
 * inactive and wait for ClicToMaxSpeed to show them.
 */
#include "scenes/boost_content.hpp"

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "runner/boost_effects.hpp"
#include "runner/followers.hpp"
#include "runner/slideraxspeed.hpp"
#include "scenes/pickup_content.hpp"
#include "scenes/primitives.hpp"
#include "scenes/sounds.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshKind;
using engine::TextureKind;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Anchor;
using engine::ui::Layout;

constexpr const char* kDisc = "hud_disc";  // the HUD's soft white disc
constexpr Color kCard = Color::hex(0x2b1a10, 0.82f);
constexpr Color kCream = Color::hex(0xfff4e0);
constexpr Color kGold = Color::hex(0xffc233);
constexpr Color kCharge = Color::hex(0xff8a1f);
constexpr Color kTrack = Color::hex(0x1a0f08);

constexpr float kGaugeSize = 170;

// Keeps a graphic out of pointer hits, so that decoration does not take taps meant for the button.
void quiet(engine::Graphic& g) { g.raycastTarget = false; }

engine::Image& disc(GameObject& parent, const char* name, const Layout& layout, Color color) {
  engine::Image& image = engine::ui::makeImage(parent, name, layout, kDisc, color);
  quiet(image);
  return image;
}

Layout centred(float size) { return Layout::at(Anchor::Centre, {0, 0}, {size, size}); }

// The gauge: a dark card, the charge ring (radial fill from the bottom), a needle that
// points left when empty and right when full, the percent, and the button over it all.
void buildGauge(GameObject& hud, Slideraxspeed& gauge) {
  // The extra 34 of height leaves room under the 170 dial for the 30 high label, with a gap of 4.
  GameObject& root =
      engine::ui::makeGroup(hud, "maxspeedgauge", Layout::at(Anchor::BottomLeft, {24, 24}, {kGaugeSize, kGaugeSize + 34}))
          .gameObject();
  GameObject& dial = engine::ui::makeGroup(root, "dial", Layout::at(Anchor::Top, {0, 0}, {kGaugeSize, kGaugeSize}))
                         .gameObject();
  disc(dial, "back", centred(kGaugeSize), kCard);
  disc(dial, "track", centred(kGaugeSize - 22), kTrack);
  engine::Image& ring = disc(dial, "ring", centred(kGaugeSize - 22), kCharge);
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = engine::FillOrigin::Left;
  ring.setFillAmount(0);
  // Covers the middle of the ring: 148 across against 118 leaves a band 15 wide. It is opaque
  // because the card colour's own alpha would let the ring show through.
  disc(dial, "hole", centred(kGaugeSize - 52), kCard.withAlpha(1));
  gauge._imgshowmaxspeed = &ring;

  // A group of size zero is a bare pivot at the dial's centre. The hand is attached by its right
  // end and so points left; the coins' negative turns carry it over the top to the right.
  GameObject& needle = engine::ui::makeGroup(dial, "kim", centred(0)).gameObject();
  engine::Panel& hand = engine::ui::makePanel(needle, "hand", {Vec2{0.5f}, Vec2{0.5f}, Vec2{1, 0.5f}, Vec2{0}, Vec2{56, 6}},
                                              kGold);
  quiet(hand);
  disc(needle, "hub", centred(16), kGold);
  gauge._kim = &needle;

  engine::Text& percent =
      engine::ui::makeText(dial, "_Showloaddelay", Layout::at(Anchor::Centre, {0, -30}, {120, 40}), "0%", kit::kType.body, kCream);
  percent.bold = true;
  quiet(percent);
  gauge._Showloaddelay = &percent;
  engine::Text& label =
      engine::ui::makeText(root, "label", Layout::at(Anchor::Bottom, {0, 0}, {kGaugeSize, 30}), "BOOST", kit::kType.caption, kGold);
  label.bold = true;
  quiet(label);

  engine::ui::ButtonStyle style;
  style.background = Color::hex(0xffffff, 0.0f);
  // The button's background is fully transparent, yet it takes taps over the whole gauge. The
  // click goes through instance rather than a captured reference, so it does nothing when no gauge
  // is registered.
  engine::Button& tap = engine::ui::makeButton(root, "maxspeedbutton", Layout::fill(), "", style, [] {
    if (Slideraxspeed* g = Slideraxspeed::instance) g->ClicToMaxSpeed();
  });
  engine::ui::markKey(tap, engine::KeyRole::Action);  // Enter in a run
  GameObject& states = engine::ui::makeGroup(root, "maxspeedojectanimator", Layout::fill()).gameObject();
  // Off until the gauge fills: Getvalue enables it, and DelayMaxSpeed disables it again after the
  // cool-down.
  states.addComponent<engine::Animator>().setEnabled(false);
  gauge.maxspeedojectanimator = &states;
}

// The point over the runner where the coin icons set off, and their template there.
void buildIcons(engine::Canvas& canvas, Slideraxspeed& gauge) {
  // The group spans the canvas, so its rectangle serves as the canvas in WorldToCanvasPosition.
  // The marker inside it is fully transparent and follows the runner from update, carrying the
  // idle icons with it.
  engine::RectTransform& screen = engine::ui::makeGroup(canvas.gameObject(), "coinflight", Layout::fill());
  engine::Image& follow =
      disc(screen.gameObject(), "imgposition", Layout::at(Anchor::BottomLeft, {0, 0}, {1, 1}), kGold.withAlpha(0));
  gauge.imgposition = &follow;
  gauge.rectranform = &screen;
  engine::Image& icon = disc(follow.gameObject(), "coinicon", centred(30), kGold);
  icon.setEnabled(false);  // the home itself shows nothing; its copies fly
  gauge.makeintance = &icon.gameObject();
}

// Only clip and volume are fixed here. The pitch is set by delaycoin at each play, so it need not
// be in the template.
void buildEmitter(engine::World& world, Slideraxspeed& gauge, const GameSounds& sounds) {
  // A short name: its copies' names fit the audio play record without allocating.
  GameObject& emitter = world.createTemplate("coinsfx");
  auto& ding = emitter.addComponent<engine::AudioSource>();
  ding.setClip(sounds.find("coin"));
  ding.setVolume(GameSounds::volume("coin"));
  gauge.coin = &emitter;
}

// A translucent glowing ball around the runner; it starts small and grows by 9.
void buildBall(engine::World& world, GameObject& runner, Slideraxspeed& gauge, const GameSounds& sounds) {
  Maker m(world);
  GameObject& ball = m.node("effctpaler", &runner, {0, 0.1f, 0});
  ball.transform().setLocalScale(Vec3{0.4f});
  engine::Material glow = patterned(0x7df9ff, 0xffffff, TextureKind::Stripes, {6, 1});
  glow.color = Color::hex(0x7df9ff, 0.35f);
  glow.unlit = true;
  m.part("shell", ball, MeshKind::Sphere, glow, {0, 0, 0}, Vec3{0.3f});
  // The hum must sit on the same object as BollEffcts: camerafile reaches this source through
  // BollEffcts::instance when it shifts the pitch with the view.
  auto& hum = ball.addComponent<engine::AudioSource>();
  hum.setClip(sounds.find("boostball"));
  hum.setLoop(true);
  hum.setVolume(GameSounds::volume("boostball"));
  hum.setPlayOnAwake(true);
  ball.addComponent<BollEffcts>();
  ball.setActive(false);
  gauge.effctpaler = &ball;
}

// A chunk of the obstacle's colours; the boost throws it up and ahead.
GameObject& debris(Maker& m, const char* name, engine::Material look, Vec3 size) {
  GameObject& root = m.node(name);
  m.part("chunk", root, MeshKind::Box, look, {0, 0, 0}, size);
  root.addComponent<Debris>();
  return root;
}

// The volume is a separate object that follows the runner through RideAlong, not a child of his.
// Relative to its origin the box reaches 3.8 to each side, from 2.8 - 3.5 = -0.7 to 6.3 in height
// and from 3.5 - 4.5 = -1 to 8 along z. With the runner 0.8 above the floor, its underside clears
// the floor by 0.1.
void buildSmashVolume(engine::World& world, GameObject& runner, Slideraxspeed& gauge) {
  GameObject& volume = world.createObject("_showmaxspeed");
  volume.setLayer(kSmashLayer);
  // A kinematic body without gravity lets RideAlong decide where the volume is, so neither falling
  // nor collisions move it.
  auto& body = volume.addComponent<engine::Rigidbody>();
  body.setIsKinematic(true);
  body.setUseGravity(false);
  // Across all three lanes, from just behind the runner to 8 ahead: obstacles break
  // before the runner's body reaches them. Its bottom stays above the floors (the runner
  // runs 0.8 above them) and its sides inside the railway's edges.
  volume.addComponent<engine::BoxCollider>(Vec3{7.6f, 7, 9}, Vec3{0, 2.8f, 3.5f}).setIsTrigger(true);
  auto& ride = volume.addComponent<RideAlong>();
  ride.target = &runner.transform();
  ride.alongside = true;
  auto& smash = volume.addComponent<Itemmaxspeed>();
  Maker m(world, true);
  const engine::Material red = plain(0xc8553d), teal = plain(0x2f7f8f), orange = plain(0xf08a3c);
  const engine::Material board = patterned(0xd9483b, 0xf7efe3, TextureKind::Stripes, {3, 1});
  // Each field gets its own piece, sized and coloured for one kind of obstacle; the three boards
  // share a striped material and differ in size.
  smash.createship = &debris(m, "createship", teal, {1.6f, 1.4f, 2.4f});
  smash.createship1 = &debris(m, "createship1", red, {1.6f, 1.4f, 2.4f});
  smash.taucat = &debris(m, "taucat", plain(0x8a7f73), {1.6f, 0.4f, 2.6f});
  smash.taudi = &debris(m, "taudi", orange, {1.6f, 1.4f, 2.4f});
  smash.thanhchancao = &debris(m, "thanhchancao", board, {1.6f, 1.2f, 0.3f});
  smash.thanhcahnthap = &debris(m, "thanhcahnthap", board, {1.4f, 0.6f, 0.3f});
  smash.thanhchanvua = &debris(m, "thanhchanvua", board, {1.4f, 0.7f, 0.3f});
  smash.cotdien = &debris(m, "cotdien", plain(0x5d646b), {0.3f, 2.5f, 0.3f});
  volume.setActive(false);
  // DelayMaxSpeed looks for the BoxCollider on this very object, so the collider must not be moved
  // to a child.
  gauge._showmaxspeed = &volume;
}

}  // namespace

void buildBoost(engine::World& world, engine::Canvas& canvas, const GameSounds& sounds) {
  GameObject* gaugeObject = world.find("Slideraxspeed");
  GameObject* runner = world.find("player");
  GameObject* hud = canvas.gameObject().findChild("panelcoin");
  Slideraxspeed* gauge = gaugeObject ? gaugeObject->getComponent<Slideraxspeed>() : nullptr;
  // Checked before anything is built, so a scene lacking one of the three gets a log entry and no
  // half-made boost.
  if (!gauge || !runner || !hud) {
    engine::log().error("buildBoost: the scene lacks the gauge, the runner or the HUD; no speed boost");
    return;
  }
  buildGauge(*hud, *gauge);
  buildIcons(canvas, *gauge);
  buildEmitter(world, *gauge, sounds);
  buildBall(world, *runner, *gauge, sounds);
  buildSmashVolume(world, *runner, *gauge);
}

}  // namespace railrun
