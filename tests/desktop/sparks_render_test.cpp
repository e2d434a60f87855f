// Sparks are drawn by the renderer alone: a burst shows where it was thrown and is gone
// once over; a flash mixes the 3D frame toward its colour and fades. Real GL, offscreen.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/scene_look.hpp"
#include "platform/graphics/sparks.hpp"
#include "tests/desktop/offscreen_window.hpp"

namespace engine {
namespace {

constexpr int kSize = 64;
// Red 32, green 64 and blue 160: mostly blue, so a gold burst and a white flash both differ
// clearly from it.
const Color kSky = Color::hex(0x2040a0);

class SparksRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log().setEcho(false);
    ASSERT_NE(offscreenWindow(kSize, kSize), nullptr);
    ASSERT_TRUE(renderer.init()) << renderer.error();
    world.createObject("camera").addComponent<Camera>().backgroundColor = kSky;
    RenderSettings look;
    // Without fog, distance cannot tint the colours that the tests compare.
    look.fog = false;
    GameObject& holder = world.createObject("look");
    holder.addComponent<SceneLook>(look);
    sparks = &holder.addComponent<Sparks>();
  }

  // The centre pixel's colour.
  std::array<int, 3> centre() {
    // Every call draws the world afresh but moves no time on, so two calls in a row differ only by
    // what the test did in between.
    renderer.render(world, kSize, kSize);
    std::array<std::uint8_t, 4> p{};
    glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return {p[0], p[1], p[2]};
  }
  void wait(double seconds) {
    // Steps of at most a quarter second: 0.6 runs frames of 0.25, 0.25 and 0.1. Zero or less runs
    // none.
    for (double left = seconds; left > 0; left -= 0.25) world.frame(std::min(left, 0.25));
  }

  World world;
  SceneRenderer renderer;
  Sparks* sparks = nullptr;
};

TEST_F(SparksRenderTest, ABurstShowsWhereItWasThrownUntilItIsOver) {
  const std::array<int, 3> sky = centre();
  // This point lies straight ahead of the camera, so the burst covers the one pixel that centre()
  // reads.
  sparks->burst({0, 0, 5}, Color::hex(0xffd23f));
  const std::array<int, 3> lit = centre();
  // The burst's colour is 255, 210, 63 and the sky's is 32, 64, 160; each limit lies between the
  // two, so the sky alone would fail all three.
  EXPECT_GT(lit[0], 230);
  EXPECT_GT(lit[1], 190);
  EXPECT_LT(lit[2], 100);
  wait(Sparks::kBurstSeconds + 0.05);
  EXPECT_EQ(centre(), sky);
}

TEST_F(SparksRenderTest, AFlashMixesTheFrameTowardItsColourAndFades) {
  const std::array<int, 3> sky = centre();
  sparks->flash(Color::white());
  const std::array<int, 3> flashed = centre();
  // Each channel moves the same share of its way to 255: red starts at 32, so a strength of 0.5
  // would give 143.5. The tolerance of 3 takes up rounding.
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(flashed[static_cast<std::size_t>(k)],
                sky[static_cast<std::size_t>(k)] + (255 - sky[static_cast<std::size_t>(k)]) * Sparks::kFlashStrength,
                3)
        << "channel " << k;
  wait(Sparks::kFlashSeconds + 0.05);
  EXPECT_EQ(centre(), sky);
}

TEST(SparksTest, ANewBurstTakesTheOldestPlaceAndNothingGrows) {
  World world;
  Sparks& sparks = world.createObject("sparks").addComponent<Sparks>();
  // One burst more than there are places. Each has its number as x, so a place's x tells which
  // burst holds it: the last overwrites burst 0, and burst 1 stays.
  for (int i = 0; i <= Sparks::kBursts; ++i) sparks.burst({static_cast<float>(i), 0, 0}, Color::white());
  EXPECT_EQ(sparks.bursts().size(), static_cast<std::size_t>(Sparks::kBursts));
  EXPECT_EQ(sparks.bursts()[0].at.x, static_cast<float>(Sparks::kBursts));  // the first one's place
  EXPECT_EQ(sparks.bursts()[1].at.x, 1.0f);
}

}  // namespace
}  // namespace engine
