// A modal screen's backdrop is not blended over the frame: the 3D frame and the UI laid
// out before it are mixed toward its colour instead. Drawn with real GL (offscreen), the
// picture must be the one a blend of the backdrop would have given.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/font_atlas.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/desktop/ui_renderer.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/scene_look.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"
#include "tests/desktop/offscreen_window.hpp"

namespace engine {
namespace {

// The frame is small because only four points are sampled, and a row of 64 RGBA pixels is 256
// bytes, so the read-back has no padding between rows.
constexpr int kWidth = 64, kHeight = 48;

using Rgb = std::array<float, 3>;

// Moves each channel from the colour below toward c by c's alpha: 0.5 below a channel of 1.0 at
// alpha 0.6 gives 0.5 + 0.5 * 0.6 = 0.8. Alpha 1 replaces the colour and alpha 0 leaves it.
Rgb over(Rgb below, Color c) {
  return {below[0] + (c.r - below[0]) * c.a, below[1] + (c.g - below[1]) * c.a, below[2] + (c.b - below[2]) * c.a};
}

// The corners are used as anchors with no offset or extra size, so a panel covers exactly this
// part of the canvas.
struct Panel {
  Vec2 min, max;  // fractions of the screen
  Color color;
};

struct Case {
  const char* name;
  std::vector<Panel> panels;  // in drawing order
  bool dims;                  // a backdrop darkens the frame instead of being drawn
};

class BackdropDimTest : public ::testing::TestWithParam<Case> {};

// The colour a stack of panels blended one over the other gives at a point.
Rgb blended(Rgb sky, const std::vector<Panel>& panels, Vec2 at) {
  Rgb c = sky;
  // The order matters, since each panel is mixed over the result of those before it. A point
  // outside a panel passes through unchanged.
  for (const Panel& p : panels)
    if (at.x >= p.min.x && at.x <= p.max.x && at.y >= p.min.y && at.y <= p.max.y) c = over(c, p.color);
  return c;
}

TEST_P(BackdropDimTest, LooksAsTheBlendWould) {
  log().setEcho(false);
  // The window comes first because both renderers need its GL context when they initialise.
  Window* window = offscreenWindow(kWidth, kHeight);
  ASSERT_NE(window, nullptr);
  SceneRenderer scene;
  ASSERT_TRUE(scene.init()) << scene.error();
  UiRenderer ui;
  ASSERT_TRUE(ui.init(kDefaultFont, kDefaultBoldFont)) << ui.error();

  World world;
  Input input;
  input.setScreen(kWidth, kHeight);
  world.parts().input = &input;
  world.addSystem(input);
  UiSystem uiSystem;
  world.addSystem(uiSystem);
  const Color skyColour = Color::hex(0x4080c0);
  world.createObject("camera").addComponent<Camera>().backgroundColor = skyColour;
  RenderSettings look;
  // Fog is off and the world holds no meshes, so the 3D frame is the camera's plain background
  // colour, which is what the expected colours start from.
  look.fog = false;
  world.createObject("look").addComponent<SceneLook>(look);
  Canvas& canvas = ui::makeCanvas(world, "Canvas", {kWidth, kHeight});
  for (const Panel& p : GetParam().panels)
    ui::makePanel(canvas.gameObject(), "panel", {p.min, p.max, Vec2{0.5f}, Vec2{0}, Vec2{0}}, p.color);
  // One frame lays the panels out, which has to happen before the UI renderer prepares them.
  world.frame(1.0 / 60);

  // Preparing comes before the scene is drawn because it decides how far that scene must be
  // dimmed. The dim is then handed to the scene renderer, and the UI is drawn last, over the
  // dimmed frame.
  ui.prepare(world, kWidth, kHeight);
  EXPECT_EQ(ui.sceneDim().a > 0, GetParam().dims);
  scene.setDim(ui.sceneDim());
  scene.render(world, kWidth, kHeight);
  ui.draw(kWidth, kHeight);
  std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
  // GL returns rows from the bottom up, which agrees with panel fractions that grow upward, so no
  // flip is needed.
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  const Rgb sky{skyColour.r, skyColour.g, skyColour.b};
  for (const Vec2 at : {Vec2{0.1f, 0.1f}, Vec2{0.3f, 0.6f}, Vec2{0.6f, 0.4f}, Vec2{0.9f, 0.9f}}) {
    const int x = static_cast<int>(at.x * kWidth), y = static_cast<int>(at.y * kHeight);
    const std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kWidth + x) * 4)];
    // The expected colour is taken at the pixel's centre, not at the requested point. For 0.1, 0.1
    // the pixel is 6, 4 and its centre lies at 6.5 / 64 and 4.5 / 48.
    const Rgb want = blended(sky, GetParam().panels, {(static_cast<float>(x) + 0.5f) / kWidth,
                                                      (static_cast<float>(y) + 0.5f) / kHeight});
    // Alpha is not compared. The tolerance of 3 out of 255 leaves room for rounding to bytes at
    // each drawing step.
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(p[k], want[static_cast<std::size_t>(k)] * 255, 3.0) << "channel " << k << " at " << x << "," << y;
  }
}

const Color kDark = Color::hex(0x1a0f08, 0.6f);

// A translucent panel over the whole screen dims, while one covering 0.8 of the width must be
// blended as usual. In twoBackdrops the point 0.1, 0.1 lies under both full-screen panels but
// outside the white one, so 0.4 * 0.5 = 0.2 of the HUD's colour remains there.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackdropDimTest,
    ::testing::Values(
        Case{"backdropAlone", {{{0, 0}, {1, 1}, kDark}}, true},
        Case{"hudUnderBackdrop", {{{0, 0}, {0.5f, 0.5f}, Color::hex(0xe04020)}, {{0, 0}, {1, 1}, kDark}}, true},
        Case{"translucentHudUnderBackdrop",
             {{{0.2f, 0.2f}, {0.7f, 0.8f}, Color::hex(0x20e040, 0.5f)}, {{0, 0}, {1, 1}, kDark}},
             true},
        Case{"cardOverBackdrop", {{{0, 0}, {1, 1}, kDark}, {{0.5f, 0.3f}, {1, 0.7f}, Color::hex(0xfff4e0)}}, true},
        Case{"twoBackdrops",
             {{{0, 0}, {0.5f, 0.5f}, Color::hex(0xe04020)},
              {{0, 0}, {1, 1}, kDark},
              {{0.4f, 0}, {1, 1}, Color::hex(0xffffff, 0.3f)},
              {{0, 0}, {1, 1}, Color::hex(0x000000, 0.5f)}},
             true},
        Case{"partialShadeIsBlended", {{{0, 0}, {0.8f, 1}, kDark}}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
