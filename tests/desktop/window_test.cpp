// Runs the built railrun program with SDL's offscreen video driver (real GL, no X
// server) and checks the picture it takes of the engine's test scene.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/media/bitmap.hpp"
#include "tests/desktop/railrun_program.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Means stay on the 0 to 255 scale of the picture's bytes, which is what the limits in the tests
// refer to.
struct Average {
  float r = 0, g = 0, b = 0;
};

// The mean colour of a square patch around a point given as fractions of the picture
// (y from the top).
Average patch(const Bitmap& picture, float fx, float fy) {
  // Fractions are cut down to whole pixels: 0.32 of 640 is 204.8, which gives column 204.
  const int cx = static_cast<int>(fx * static_cast<float>(picture.width));
  const int cy = static_cast<int>(fy * static_cast<float>(picture.height));
  Average a;
  int n = 0;
  // Nine by nine pixels, 81 in all, so one odd pixel hardly shifts the mean. Nothing is clamped
  // here: the centre must lie at least 4 pixels inside the picture on every side.
  for (int y = cy - 4; y <= cy + 4; ++y)
    for (int x = cx - 4; x <= cx + 4; ++x) {
      const std::uint8_t* p = picture.pixel(x, y);
      a.r += p[0];
      a.g += p[1];
      a.b += p[2];
      ++n;
    }
  a.r /= static_cast<float>(n);
  a.g /= static_cast<float>(n);
  a.b /= static_cast<float>(n);
  return a;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(railrunProgram())) << "build the railrun target first: " << railrunProgram();
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder = fs::temp_directory_path() / ("railrun-window-test-" + std::to_string(getpid()));
    // A stopped earlier process with the same id may have left files; an old picture or settings
    // file would falsify the checks.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(WindowTest, DrawsTheTestSceneWhereItBelongs) {
  const fs::path shot = folder / "shot.png";
  // Size, seed and frame count are fixed so that the picture can be compared at known places. The
  // data folder lies inside the test's own, so the run neither reads nor changes a player's
  // settings.
  const ProgramRun run = runRailrun("--scene test --mute --seed 7 --size 640x360 --frames 10 --data-dir '" +
                             (folder / "data").string() + "' --screenshot '" + shot.string() + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(shot, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::string error;
  const auto picture = decodeImage(bytes, &error);
  ASSERT_TRUE(picture) << error;
  // The places below were picked for this size and shape, so another size stops the test here.
  ASSERT_EQ(picture->width, 640);
  ASSERT_EQ(picture->height, 360);

  const Average redBox = patch(*picture, 0.32f, 0.58f);
  // Channels are compared with each other rather than with exact values, which leaves room for
  // shading.
  EXPECT_GT(redBox.r, redBox.g + 60) << "red box";
  EXPECT_GT(redBox.r, redBox.b + 60) << "red box";
  const Average greenSphere = patch(*picture, 0.5f, 0.57f);
  EXPECT_GT(greenSphere.g, greenSphere.r + 40) << "green sphere";
  EXPECT_GT(greenSphere.g, greenSphere.b + 40) << "green sphere";
  const Average blueCapsule = patch(*picture, 0.672f, 0.55f);
  EXPECT_GT(blueCapsule.b, blueCapsule.r + 60) << "blue capsule";
  EXPECT_GT(blueCapsule.b, blueCapsule.g + 30) << "blue capsule";
  const Average sky = patch(*picture, 0.5f, 0.2f);
  EXPECT_GT(sky.b, 180) << "sky";
  const Average titleBar = patch(*picture, 0.5f, 0.04f);
  // The three channels together stay under 270, a mean below 90 each: a dark bar.
  EXPECT_LT(titleBar.r + titleBar.g + titleBar.b, 3 * 90) << "title bar";
  const Average startButton = patch(*picture, 0.42f, 0.86f);  // beside the label
  EXPECT_GT(startButton.r, 200) << "start button";
  EXPECT_LT(startButton.b, 80) << "start button";

  EXPECT_TRUE(fs::exists(folder / "data" / "settings.db")) << "stored settings are saved at quit";
}

TEST_F(WindowTest, AnArrowKeyDrawsTheFocusRingAroundTheScreensButton) {
  // Gold pixels in the row through the middle of the start button, just left of it.
  const auto ringPixels = [&](const std::string& presses) {
    const fs::path shot = folder / "focus.png";
    const ProgramRun run = runRailrun("--scene test --mute --size 640x360 --frames 6 --data-dir '" +
                                      (folder / "data").string() + "' --screenshot '" + shot.string() + "' " + presses);
    // A fatal ASSERT cannot be used in a lambda that returns a value, so a failed run is only
    // recorded and the picture is still tried.
    EXPECT_EQ(run.status, 0) << run.output;
    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    const auto picture = decodeImage(bytes, &error);
    // Minus one is neither 0 nor at least 2, so a picture that cannot be read fails both checks
    // below.
    if (!picture) return -1;
    int gold = 0;
    for (int x = 225; x < 245; ++x) {  // the button's left edge is at x = 245
      const std::uint8_t* p = picture->pixel(x, 319);
      // The whole condition counts as 0 or 1. The button itself is also high in red and low in
      // blue, which is why the scan stops before its edge.
      gold += p[0] > 220 && p[1] > 160 && p[1] < 225 && p[2] < 110;
    }
    return gold;
  };
  // The run without a key comes first as the baseline: it proves that nothing else in these 20
  // columns passes for gold.
  EXPECT_EQ(ringPixels(""), 0);
  EXPECT_GE(ringPixels("--press right@3"), 2);
}

// What the figures are is the benchmark's business; here: it plays, measures and says so.
TEST_F(WindowTest, BenchPlaysTheGameAndReportsItsFrames) {
  const ProgramRun run = runRailrun("--bench 0.5 --mute --seed 3 --size 320x180 --data-dir '" + (folder / "data").string() + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  // Only the fixed wording is looked for, since the numbers vary by machine. Each missing line is
  // reported by itself, with the full output.
  for (const char* line : {"bench: ", "frames per second: median ", "CPU per frame: median ", "one-pass floor: CPU ", "bot: "})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << " in:\n" << run.output;
}

TEST_F(WindowTest, CommandLineMistakesStopWithOneLine) {
  // Besides malformed values and unknown names, this covers options that depend on each other: a
  // key press without a screenshot, a benchmark together with a screenshot, autoplay alone, and
  // autoplay together with a click.
  for (const char* arguments : {"--size 12", "--size 800by600", "--frames 0", "--bogus", "--scene nowhere",
                                "--screenshot x.png --press up@0", "--screenshot x.png --press jump@5",
                                "--press up@5", "--bench 0", "--bench 1 --screenshot x.png", "--autoplay",
                                "--screenshot x.png --autoplay --click PLAY@5"}) {
    const ProgramRun run = runRailrun(arguments);
    // Status 2 marks a command line mistake, apart from the 0 of a good run.
    EXPECT_EQ(run.status, 2) << arguments << ": " << run.output;
    // Exactly one newline in everything captured: a second message, a usage text or a stray log
    // line would fail here.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << arguments << ": " << run.output;
  }
  const ProgramRun help = runRailrun("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("Shift twice quickly"), std::string::npos) << help.output;
  const ProgramRun version = runRailrun("--version");
  EXPECT_EQ(version.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(version.output.rfind("railrun ", 0), 0u) << version.output;
}

}  // namespace
}  // namespace engine
