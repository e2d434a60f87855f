// The `screen` step: the window resized in the middle of a scenario, and what the
// snapshot then says of the UI's rectangles and texts.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.hpp"
#include "sim/scenario.hpp"
#include "sim/scenario_runner.hpp"
#include "sim/session.hpp"
#include "sim/snapshot.hpp"

namespace sim {
namespace {

TEST(ScreenStepTest, ReadsWidthAndHeightAndRefusesWhatIsNoScreen) {
  std::string error;
  const auto ok = parseScenario("screen 390 844", error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->steps[0].kind, Step::Kind::Screen);
  EXPECT_EQ(ok->steps[0].x, 390);
  EXPECT_EQ(ok->steps[0].y, 844);
  for (const char* line : {"screen", "screen 390", "screen 390x844", "screen 10 844", "screen 390 844.5",
                           "screen 390 844 2", "screen -390 844", "screen 390 100000"}) {
    EXPECT_FALSE(parseScenario(line, error)) << line;
    EXPECT_EQ(error, "line 1: screen needs W H in pixels, each 16 to 99999") << line;
  }
}

// The menu's PLAY: pinned 60 units above the bottom centre of the menu, which keeps clear
// of the banner's strip (50 units), 360 x 120 units, its label DejaVu Sans Bold at 56
// units: a line of 1.164 em. At the resize's frame the menu keeps its wide layout.
TEST(ScreenStepTest, TheCanvasRescalesAtOnceAndTheSnapshotSaysWhere) {
  engine::log().setEcho(false);
  std::string error;
  const auto scenario = parseScenario(
      "seconds 6\n"
      "expect ui.startbutton.visible == true\n"
      "snapshot\n"
      "screen 450 800\n"  // scale 0.625: the width's and height's blend
      "snapshot\n",
      error);
  ASSERT_TRUE(scenario) << error;
  Session session({});
  std::vector<nlohmann::json> shots;
  ASSERT_TRUE(runScenario(*scenario, session, [&](const nlohmann::json& s) { shots.push_back(s); }).passed);
  ASSERT_EQ(shots.size(), 2u);
  const auto rect = [](const nlohmann::json& shot, const char* side) {
    return lookUp(shot, std::string("ui.startbutton.rect.") + side).get<double>();
  };
  EXPECT_NEAR(rect(shots[0], "x"), 640 - 180, 1e-3);
  EXPECT_NEAR(rect(shots[0], "y"), 720 - 50 - 180, 1e-3);  // from the top
  EXPECT_NEAR(rect(shots[0], "width"), 360, 1e-3);
  EXPECT_NEAR(rect(shots[0], "height"), 120, 1e-3);
  EXPECT_NEAR(rect(shots[1], "x"), 225 - 112.5, 1e-3);
  EXPECT_NEAR(rect(shots[1], "y"), 800 - 31.25 - 112.5, 1e-3);
  EXPECT_NEAR(rect(shots[1], "width"), 225, 1e-3);
  EXPECT_NEAR(rect(shots[1], "height"), 75, 1e-3);
  EXPECT_EQ(session.screen().width, 450);

  // The menu's title, "RAIL RUN" in bold at 120 units, measured as laid out: a line of
  // DejaVu Sans is 1.164 em high, and the block scales with the screen.
  EXPECT_EQ(lookUp(shots[0], "ui.title.text"), "RAIL RUN");
  const auto textSize = [](const nlohmann::json& shot, const char* side) {
    return lookUp(shot, std::string("ui.title.text_size.") + side).get<double>();
  };
  EXPECT_NEAR(textSize(shots[0], "height"), 120 * 1.164, 0.2);
  EXPECT_NEAR(textSize(shots[1], "height"), 120 * 1.164 * 0.625, 0.2);
  EXPECT_NEAR(textSize(shots[1], "width"), textSize(shots[0], "width") * 0.625, 0.01);
  EXPECT_LT(textSize(shots[0], "width"), 900);  // within its box
  EXPECT_GT(textSize(shots[0], "width"), 400);
}

}  // namespace
}  // namespace sim
