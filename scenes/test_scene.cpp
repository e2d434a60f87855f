/*
 * Builds a small scene for trying out rendering, input and UI by hand: a fogged stretch of track
 * with coloured shapes, under a title bar, a gauge and a button. buildTestScene fills the world
 * first and the canvas second. After that the behaviours do the work in their updates: Spin turns
 * shapes, while GestureLabel and GaugeSweep write into UI elements they hold by pointer. Those
 * elements therefore have to live as long as the behaviours do.
 */
#include "scenes/test_scene.hpp"

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/light.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/graphics/scene_look.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {
namespace {

// Turns its object about y, degrees per second of game time.
class Spin : public Behaviour {
 public:
  explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}
  // Scaling by the frame's time keeps the speed independent of the frame rate: at 20 degrees per
  // second a full turn takes 18 seconds. A negative speed turns the other way.
  void update() override { transform().rotate({0, speed_ * time().deltaTime, 0}, Space::World); }

 private:
  float speed_;
};

// Names the last swipe or tap of the pointer, to check input by hand: a press that
// travels farther than 1/15 of the screen's width is a swipe.
class GestureLabel : public Behaviour {
 public:
  explicit GestureLabel(Text& label) : label_(&label) {}
  // Each press yields one label. The distance is tested before the release, so a flick that ends
  // in the same frame still counts as a swipe. Once a swipe is named, tracking stops, and the
  // later release is not reported as a tap.
  void update() override {
    const Input& input = world().input();
    if (input.pointerPressedThisFrame()) tracking_ = true;
    if (!tracking_) return;
    const Vec2 d = input.pointerPosition() - input.pressPosition();
    // On a screen 1200 wide the pointer must travel more than 80.
    if (glm::length(d) > static_cast<float>(input.screenWidth()) / 15.0f) {
      // The longer axis decides, and an exact diagonal counts as vertical. Positive y is read as
      // up.
      const bool across = std::abs(d.x) > std::abs(d.y);
      label_->text = across ? (d.x > 0 ? "swipe right" : "swipe left") : (d.y > 0 ? "swipe up" : "swipe down");
      tracking_ = false;
    } else if (input.pointerReleasedThisFrame()) {
      label_->text = fmt::format("tap at {:.0f}, {:.0f}", input.pointerPosition().x, input.pointerPosition().y);
      tracking_ = false;
    }
  }

 private:
  // Not owned; points at the text in the title bar.
  Text* label_;
  // True from a press until that press has been named.
  bool tracking_ = false;
};

// Sweeps a radial gauge round and round.
class GaugeSweep : public Behaviour {
 public:
  explicit GaugeSweep(Image& gauge) : gauge_(&gauge) {}
  void update() override {
    // The fractional part runs from 0 to 1 every four seconds: at 10 seconds t is 2.5 and the
    // gauge is half full. The whole turns are removed in double, before narrowing, so the sweep
    // stays smooth over a long run.
    const double t = time().time * 0.25;
    gauge_->setFillAmount(static_cast<float>(t - std::floor(t)));
  }

 private:
  Image* gauge_;
};

// The top of the path, where the blobs of the figures lie.
constexpr float kPathTop = 0.04f;

// Creates one shape and returns its object, so callers can go on to rotate it or add a behaviour.
// A blobRadius of 0 means no shadow blob, as for the ground, path and rails.
GameObject& primitive(World& world, const char* name, MeshKind kind, Vec3 position, Vec3 scale, Material material,
                      float blobRadius) {
  GameObject& o = world.createObject(name);
  o.transform().setPosition(position);
  o.transform().setLocalScale(scale);
  MeshRenderer& r = o.addComponent<MeshRenderer>(kind, material);
  r.castShadowBlob = blobRadius > 0;
  r.shadowBlobRadius = blobRadius;
  // One fixed height for every blob, so it fits only shapes that stand over the path.
  r.shadowGroundY = kPathTop;
  return o;
}

void buildWorld(World& world) {
  const Color sky = Color::hex(0x8ec5ea);
  RenderSettings look;
  look.ambientSky = Color::hex(0xcfe4f7);
  look.ambientGround = Color::hex(0x7a6a58);
  look.ambientIntensity = 0.6f;
  look.fogColor = Color::hex(0xd8e8f2);
  look.fogStart = 18;
  look.fogEnd = 90;
  world.createObject("look").addComponent<SceneLook>(look);

  GameObject& cameraObject = world.createObject("camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0, 3.4f, -7.5f});
  cameraObject.transform().lookAt({0, 0.9f, 2});
  Camera& camera = cameraObject.addComponent<Camera>();
  camera.fieldOfView = 55;
  // Well past the fog's end at 90, so distant geometry has faded into the fog before the camera
  // would cut it off.
  camera.farClip = 200;
  camera.backgroundColor = sky;

  GameObject& sun = world.createObject("sun");
  sun.transform().setEulerAngles({48, 35, 0});
  Light& light = sun.addComponent<Light>();
  light.color = Color::hex(0xfff1dc);
  light.intensity = 1.1f;

  // The tiling follows the plane's size: 48 / 6 and 120 / 15 both give 8 units a tile, which keeps
  // the noise from stretching.
  Material ground{Color::hex(0x9cb77f), TextureKind::Noise, Color::hex(0x7f9c66), {6, 15}};
  primitive(world, "ground", MeshKind::Plane, {0, 0, 20}, {48, 1, 120}, ground, 0);
  Material track{Color::hex(0xb9a98f), TextureKind::Noise, Color::hex(0xa08f76), {2, 30}};
  primitive(world, "path", MeshKind::Box, {0, kPathTop / 2, 20}, {8.4f, kPathTop, 120}, track, 0);
  // Stripes run across u: turned a quarter, the plane's u runs along the track.
  Material sleepers{Color::hex(0x6e5a48), TextureKind::Stripes, Color::hex(0xb9a98f), {150, 1}};
  // Because of the quarter turn, the x scale of 120 runs along the track and 1.6 across it; 150
  // repeats give a stripe pattern every 0.8 units. The extra 0.005 lifts the planes off the path's
  // top so the two surfaces don't flicker.
  for (float x : {-2.5f, 0.0f, 2.5f})
    primitive(world, "sleepers", MeshKind::Plane, {x, kPathTop + 0.005f, 20}, {120, 1, 1.6f}, sleepers, 0)
        .transform()
        .setEulerAngles({0, 90, 0});
  // Two rails for each of the three tracks. Centred at 0.1 and 0.12 high, they rest exactly on the
  // path's top at 0.04.
  Material rail{Color::hex(0x8a8f96)};
  for (float x : {-2.5f, 0.0f, 2.5f})
    for (float side : {-0.55f, 0.55f})
      primitive(world, "rail", MeshKind::Box, {x + side, 0.1f, 20}, {0.12f, 0.12f, 120}, rail, 0);

  // The figures stand on the track centres, and each centre height is half the figure's height:
  // 0.75 for a box of 1.5.
  primitive(world, "redbox", MeshKind::Box, {-2.5f, 0.75f, 0}, {1.5f, 1.5f, 1.5f}, {Color::hex(0xe23b3b)}, 1.35f)
      .addComponent<Spin>(20.0f);
  primitive(world, "greensphere", MeshKind::Sphere, {0, 0.8f, 0}, Vec3(1.6f), {Color::hex(0x3bbf5a)}, 1.15f);
  primitive(world, "bluecapsule", MeshKind::Capsule, {2.5f, 1.0f, 0}, {1, 1, 1}, {Color::hex(0x3a6fe0)}, 0.9f);
  Material stripes{Color::hex(0xf2c230), TextureKind::Stripes, Color::hex(0x33302a), {6, 1}};
  primitive(world, "yellowcylinder", MeshKind::Cylinder, {0, 1.0f, 9}, {1.4f, 2, 1.4f}, stripes, 1.2f)
      .addComponent<Spin>(-30.0f);
  Material glow{Color::hex(0xff8a3d), TextureKind::None, Color::black(), {1, 1}, Color::hex(0x803010)};
  // The lamp has a radius of 0.3, so at 2.6 its underside meets the top of the post at 2.3. Change
  // the two together.
  primitive(world, "lamp", MeshKind::Sphere, {-4.5f, 2.6f, 7}, Vec3(0.6f), glow, 0);
  primitive(world, "post", MeshKind::Cylinder, {-4.5f, 1.15f, 7}, {0.15f, 2.3f, 0.15f}, rail, 0);
}

void buildUi(World& world) {
  using ui::Anchor;
  using ui::Layout;
  Canvas& canvas = ui::makeCanvas(world, "canvas");
  GameObject& root = canvas.gameObject();

  // Stretched between the top corners with no extra width, so the bar follows the canvas width and
  // hangs 84 down from the top edge.
  Panel& bar = ui::makePanel(root, "titlebar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 84}},
                             Color::hex(0x1d2733, 0.82f));
  ui::makeText(bar.gameObject(), "title", Layout::fill(24), "Rail Run", 40, Color::white(),
               TextAlignment::MiddleLeft)
      .bold = true;
  // Shares the bar's whole area with the title; only the opposite alignments keep the two texts
  // apart.
  Text& gesture = ui::makeText(bar.gameObject(), "gesture", Layout::fill(24), "swipe, tap or use the arrow keys", 24,
                               Color::hex(0xc9d6e3), TextAlignment::MiddleRight);
  world.createObject("gestures").addComponent<GestureLabel>(gesture);

  Image& gaugeBack = ui::makeImage(root, "gaugeback", Layout::at(Anchor::BottomLeft, {36, 36}, {96, 96}), "",
                                   Color::hex(0x1d2733, 0.6f));
  Image& gauge = ui::makeImage(gaugeBack.gameObject(), "gauge", Layout::fill(8), "", Color::hex(0xffc23d));
  // The sweep sets only the fill amount; the radial method and top origin make it show as a
  // turning wedge.
  gauge.fillMethod = FillMethod::Radial360;
  gauge.fillOrigin = FillOrigin::Top;
  world.createObject("sweep").addComponent<GaugeSweep>(gauge);

  Button& start = ui::makeButton(root, "startbutton", Layout::at(Anchor::Bottom, {0, 40}, {300, 84}), "Start",
                                 {Color::hex(0xff7a1a), Color::white(), 38, ""});
  ui::markKey(start, KeyRole::Main);
  // Relies on makeButton naming its text child "Text".
  Text* label = start.gameObject().findChild("Text")->getComponent<Text>();
  label->bold = true;
  // The count must outlive this function, so the click handler shares ownership of it, and copies
  // of the handler still count together. The first click shows "Pressed 1".
  auto presses = std::make_shared<int>(0);
  start.onClick.push_back([label, presses] { label->text = fmt::format("Pressed {}", ++*presses); });
}

}  // namespace

void buildTestScene(World& world) {
  buildWorld(world);
  buildUi(world);
}

}  // namespace engine
