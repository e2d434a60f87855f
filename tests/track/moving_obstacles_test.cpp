// The oncoming train and the pole lamp in a bare world with a stand-in runner.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/class_state.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "runner/playermuving.hpp"
#include "track/cotdien.hpp"
#include "track/shipmuving.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

// Gives the obstacles the only inputs these tests vary: the runner's position and Playermuving's
// static speed and run flag. The statics are reset for each test and a run is switched on, so a
// test changes just what it is about.
class BareTrack : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    runnerObject = &world.createObject("runner");
    runnerObject->setActive(false);  // only its position is read
    Playermuving::player = &runnerObject->addComponent<Playermuving>();
    Playermuving::isplay = true;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  void runnerAt(float z) { runnerObject->transform().setPosition({0, 0.8f, z}); }

  engine::World world{1};
  engine::GameObject* runnerObject = nullptr;
};

// The holder stays at z 100 as the train's home, and its child body is the part that travels. The
// body is created before Shipmuving is added, and one frame lets the component start before a test
// sets speed or distance.
class OncomingTrain : public BareTrack {
 protected:
  void SetUp() override {
    BareTrack::SetUp();
    holder = &world.createObject("tauchetdi(Clone)");
    holder->transform().setPosition({0, 1.6f, 100});
    body = &world.createObject("tauchetdi", &holder->transform());
    holder->addComponent<Shipmuving>();
    frames(1);
  }
  float bodyZ() { return body->transform().position().z; }

  engine::GameObject* holder = nullptr;
  engine::GameObject* body = nullptr;
};

// The runner is 20 away, well in range, and each half breaks one condition: first the speed sits
// exactly on the limit of 10, then it is high enough but no run is on.
TEST_F(OncomingTrain, StandsStillAtTenOrSlowerAndWhenNoRunIsOn) {
  runnerAt(80);
  Playermuving::speedmuving = 10;
  frames(60);
  EXPECT_FLOAT_EQ(bodyZ(), 100);
  Playermuving::speedmuving = 16;
  Playermuving::isplay = false;
  frames(60);
  EXPECT_FLOAT_EQ(bodyZ(), 100);
}

TEST_F(OncomingTrain, RunsTowardTheRunnerAndJumpsBackAfter45) {
  runnerAt(60);  // 40 before the holder: in range
  Playermuving::speedmuving = 16;
  frames(60);
  EXPECT_NEAR(bodyZ(), 90, 0.01f) << "10 units a second";
  float lowest = bodyZ();
  int jumpsBack = 0;
  // Five more seconds at 10 a second: from 90 the body reaches 55 after 3.5 s, jumps to 100, and
  // runs to about 85. One frame covers 0.17, so the 54.8 limit below leaves room for a single step
  // past 55.
  for (int i = 0; i < 5 * 60; ++i) {
    const float before = bodyZ();
    frames(1);
    lowest = std::min(lowest, bodyZ());
    if (bodyZ() > before) ++jumpsBack;
  }
  EXPECT_GT(lowest, 54.8f) << "never more than 45 out";
  EXPECT_EQ(jumpsBack, 1) << "back at its holder once, then running again";
  EXPECT_LT(bodyZ(), 100);
}

TEST_F(OncomingTrain, OutOfRangeItWaitsAndFarPastItIsHome) {
  Playermuving::speedmuving = 16;
  runnerAt(40);  // 60 before: out of range
  frames(30);
  EXPECT_FLOAT_EQ(bodyZ(), 100);
  runnerAt(60);
  frames(60);
  ASSERT_LT(bodyZ(), 95);
  runnerAt(179);  // 79 past the holder
  // One frame must be enough: the body is put back at once, not driven home.
  frames(1);
  EXPECT_FLOAT_EQ(bodyZ(), 100);
}

// A pattern used again carries its body part-way out; running at 21, the runner comes
// within reach of the holder before the body is 45 out. Its jump home waits until the
// runner is past, then lands behind it.
TEST_F(OncomingTrain, NeverJumpsHomeJustAheadOfTheRunner) {
  body->transform().setPosition({0, 1.6f, 75});  // 25 out from the last use
  Playermuving::speedmuving = 21;
  float runner = 40;
  int jumpsHome = 0;
  for (int i = 0; i < 8 * 60; ++i) {
    runner += 21 * static_cast<float>(kFrame);
    runnerAt(runner);
    const float before = bodyZ();
    frames(1);
    if (bodyZ() > before + 1) {
      ++jumpsHome;
      const float ahead = bodyZ() - runner;
      EXPECT_TRUE(ahead <= 0 || ahead >= Shipmuving::kReactionDistance) << "appeared " << ahead << " ahead";
    }
    EXPECT_GT(bodyZ(), 54.5f) << "never more than 45 out";
  }
  EXPECT_GE(jumpsHome, 1);
}

TEST_F(BareTrack, PoleLampTogglesEveryHalfSecond) {
  engine::GameObject& pole = world.createObject("pCylinder14(Clone)");
  engine::GameObject& lamp = world.createObject("cd", &pole.transform());
  pole.addComponent<Cotdien>();
  frames(1);  // starts; the first update counts this frame
  // The checks fall two frames either side of each switch: 28 and 32 frames around 0.5 s (frame
  // 30), then 58 and 62 around 1.0 s (frame 60).
  frames(27);
  EXPECT_TRUE(lamp.activeSelf());
  frames(4);  // past 0.5 s
  EXPECT_FALSE(lamp.activeSelf()) << "hidden first";
  frames(26);
  EXPECT_FALSE(lamp.activeSelf());
  frames(4);  // past 1.0 s
  EXPECT_TRUE(lamp.activeSelf());
}

}  // namespace
