/*
 * Feeds pointer events into an Input, advances a World frame by frame and checks what a behaviour
 * sees during its update. Tests queue events with the push calls or with a pointer script, run
 * frames, then look at the recorded snapshots or ask the Input directly. The recorder adds one
 * snapshot per frame, so an index into seen is a frame number counted from 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_script.hpp"

namespace engine {
namespace {

// What one frame's snapshot showed to a behaviour's update.
struct Seen {
  bool pressed, released, down;
  Vec2 position;
  TouchPhase phase;
};

// Reads the pointer the way game code does: through the world, during update.
struct PointerReader : Behaviour {
  // Not owned. It has to be set before the first frame, because update uses it unchecked.
  std::vector<Seen>* seen = nullptr;
  void update() override {
    const Input& in = world().input();
    seen->push_back({in.pointerPressedThisFrame(0), in.pointerReleasedThisFrame(0), in.pointerDown(0),
                     in.pointerPosition(), in.touchPhase()});
  }
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log().setEcho(false);
    // The log is shared by the whole process, so it is emptied to keep messages from earlier tests
    // out of the contains checks.
    log().clear();
    world.parts().input = &input;
    world.addSystem(input);
    world.createObject("reader").addComponent<PointerReader>().seen = &seen;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
  }

  // Members are destroyed in reverse order, so seen and input are gone before the world. Nothing
  // that runs while the world is torn down may use them.
  World world;
  Input input;
  std::vector<Seen> seen;
};

TEST_F(InputTest, PressMoveReleaseAcrossFrames) {
  input.pushPress({10, 20});
  frames(1);
  input.pushMove({15, 30});
  input.pushMove({40, 25});
  frames(1);
  // No event is queued for this frame, so the held pointer must turn from Moved to Stationary.
  frames(1);
  input.pushRelease({42, 26});
  frames(2);

  ASSERT_EQ(seen.size(), 5u);
  EXPECT_TRUE(seen[0].pressed && seen[0].down && !seen[0].released);
  EXPECT_EQ(seen[0].position, Vec2(10, 20));
  EXPECT_EQ(seen[0].phase, TouchPhase::Began);
  EXPECT_FALSE(seen[1].pressed);
  EXPECT_EQ(seen[1].position, Vec2(40, 25)) << "moves within one frame coalesce to the last";
  EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
  EXPECT_EQ(seen[2].phase, TouchPhase::Stationary);
  EXPECT_TRUE(seen[3].released && !seen[3].down);
  EXPECT_EQ(seen[3].position, Vec2(42, 26));
  EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[4].phase, TouchPhase::None);
  // The press position outlives the release and is not touched by the later moves.
  EXPECT_EQ(input.pressPosition(), Vec2(10, 20));
}

TEST_F(InputTest, TransitionsWithinOneFrameSpreadOverFramesAndNoneIsLost) {
  // Two whole taps arrive before one frame: each press and release gets a frame of its own.
  input.pushPress({1, 1});
  // This position never shows up: frame 0 stops at the press at (1, 1), and frame 1 takes the move
  // and the release together and ends at (3, 3).
  input.pushMove({2, 2});
  input.pushRelease({3, 3});
  input.pushPress({50, 50});
  input.pushRelease({51, 51});
  frames(5);

  ASSERT_EQ(seen.size(), 5u);
  EXPECT_TRUE(seen[0].pressed);
  EXPECT_EQ(seen[0].position, Vec2(1, 1)) << "the press frame shows where the press happened";
  EXPECT_TRUE(seen[1].released);
  EXPECT_EQ(seen[1].position, Vec2(3, 3));
  EXPECT_TRUE(seen[2].pressed);
  EXPECT_EQ(seen[2].position, Vec2(50, 50));
  EXPECT_TRUE(seen[3].released);
  EXPECT_FALSE(seen[4].pressed || seen[4].released || seen[4].down);
  for (const Seen& s : seen) EXPECT_FALSE(s.pressed && s.released);
  EXPECT_EQ(input.pendingEvents(), 0u);
}

TEST_F(InputTest, RepeatedPressOrStrayReleaseIsOnlyAMove) {
  input.pushRelease({5, 5});  // nothing held: a move, so the frame goes on to the press
  input.pushPress({6, 6});
  frames(1);
  // A second press without a release starts no new press, but its position still counts.
  input.pushPress({7, 7});  // already held
  frames(1);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].pressed);
  EXPECT_FALSE(seen[0].released);
  EXPECT_FALSE(seen[1].pressed);
  EXPECT_TRUE(seen[1].down);
  EXPECT_EQ(seen[1].position, Vec2(7, 7));
}

TEST_F(InputTest, ButtonsAreIndependentAndBadEventsAreDropped) {
  input.pushPress({1, 1}, 2);
  input.pushPress({1, 1}, 7);
  input.pushMove({NAN, 3});
  // Bad events are reported when they are pushed, so the messages are there before any frame runs.
  EXPECT_TRUE(log().contains("button 7"));
  EXPECT_TRUE(log().contains("not a finite number"));
  frames(1);
  EXPECT_TRUE(input.pointerDown(2));
  EXPECT_FALSE(input.pointerDown(0));
  EXPECT_FALSE(input.pointerDown(7)) << "an unknown button is never down";
  // The NaN move was dropped whole, so the position of the valid press stays.
  EXPECT_EQ(input.pointerPosition(), Vec2(1, 1));
}

TEST_F(InputTest, LeaveEndsHoverUntilThePointerComesBack) {
  input.pushMove({100, 100});
  frames(1);
  EXPECT_TRUE(input.pointerPresent());
  input.pushLeave();
  frames(1);
  EXPECT_FALSE(input.pointerPresent());
  // Leaving clears only the presence; the last known position remains readable.
  EXPECT_EQ(input.pointerPosition(), Vec2(100, 100));
}

TEST_F(InputTest, ScriptedSwipeMovesEvenlyAndReleasesAtItsEnd) {
  // Four moves from (100, 100) to (300, 500) make steps of (50, 100). With a delay of 1 the press
  // falls on frame 1 and the release on frame 5, so the returned next unused frame is 6.
  const int next = queueSwipe(input, {100, 100}, {300, 500}, 4, 1);
  EXPECT_EQ(next, 6);
  frames(7);

  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[0].phase, TouchPhase::None) << "it starts one frame from now";
  EXPECT_EQ(seen[1].phase, TouchPhase::Began);
  EXPECT_EQ(seen[1].position, Vec2(100, 100));
  EXPECT_EQ(seen[2].position, Vec2(150, 200));
  EXPECT_EQ(seen[3].position, Vec2(200, 300));
  EXPECT_EQ(seen[4].position, Vec2(250, 400));
  EXPECT_EQ(seen[5].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[5].position, Vec2(300, 500));
  EXPECT_EQ(seen[6].phase, TouchPhase::None);
}

TEST_F(InputTest, ScriptedTapsChainIntoADoubleTap) {
  // The first tap takes frames 0 and 1 and returns 2, so the second starts at 5 after a gap of
  // three frames. It releases at 6 and returns 7, which is also the number of frames to run.
  const int second = queueTap(input, {64, 64}) + 3;
  EXPECT_EQ(queueTap(input, {64, 64}, second), second + 2);
  frames(second + 2);

  std::vector<std::size_t> presses;
  std::vector<std::size_t> releases;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i].pressed) presses.push_back(i);
    if (seen[i].released) releases.push_back(i);
  }
  EXPECT_EQ(presses, (std::vector<std::size_t>{0, 5}));
  EXPECT_EQ(releases, (std::vector<std::size_t>{1, 6}));
}

TEST_F(InputTest, ScreenSizeIsKeptSane) {
  input.setScreen(1920, 1080, 440);
  EXPECT_EQ(input.screenWidth(), 1920);
  EXPECT_EQ(input.screenHeight(), 1080);
  EXPECT_EQ(input.dpi(), 440);
  // Width and height below 1 are raised to 1, and a dpi of 0 falls back to 96.
  input.setScreen(0, -5, 0);
  EXPECT_EQ(input.screenWidth(), 1);
  EXPECT_EQ(input.screenHeight(), 1);
  EXPECT_EQ(input.dpi(), 96);
}

}  // namespace
}  // namespace engine
