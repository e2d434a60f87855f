/*
 * Runs coroutines owned by a Runner behaviour and checks in which frame, or at what real time,
 * each wait ends. A routine runs at once up to its first wait, and after that only world.frame()
 * moves it on. The tests vary the time scale, the owner's state and the kind of wait; a last one
 * checks how frame time turns into fixed steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/frame_system.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Runs one routine and records the frame at which each of its steps happened.
struct Runner : Behaviour {
  std::vector<std::uint64_t> steps;
  // Stays at -1 until a wait has ended, so a negative value means the routine is still waiting.
  double resumedAtRealTime = -1;
  void mark() { steps.push_back(time().frameCount); }

  Routine shortWait() {
    mark();
    co_await seconds(0.0001);
    mark();
  }
  Routine scaledSecond() {
    co_await seconds(1.0);
    resumedAtRealTime = time().unscaledTime;
  }
  Routine realSecond() {
    co_await realSeconds(1.0);
    resumedAtRealTime = time().unscaledTime;
  }
  Routine forever() {
    while (true) {
      // Marks before waiting, so n frames after the start leave n + 1 marks.
      mark();
      co_await nextFrame();
    }
  }
  Routine deactivateSelf() {
    mark();
    // The body is still running when its owner goes inactive; it continues to the wait below and
    // is not resumed from there.
    gameObject().setActive(false);
    co_await nextFrame();
    mark();  // never reached: deactivation ended the routine
  }
  Routine physics() {
    co_await physicsStep();
    mark();
  }
  bool flag = false;
  Routine waitFlag() {
    // The lambda reads the flag through this each time it is asked, so a change made by the test
    // later on is seen.
    co_await until([this] { return flag; });
    mark();
  }
};

class RoutinesTest : public ::testing::Test {
 protected:
  // Each call makes a further object, all with the same name; tests tell them apart by the
  // reference returned.
  Runner& runner() {
    GameObject& o = world.createObject("r");
    return o.addComponent<Runner>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  World world;
};

TEST_F(RoutinesTest, StartRunsToTheFirstWaitAndATinyWaitLastsOneFrame) {
  Runner& r = runner();
  // Brings the frame count to 1, the value expected for the first mark.
  world.frame(kFrame);
  r.startRoutine(r.shortWait());
  ASSERT_EQ(r.steps.size(), 1u) << "runs at once up to its first wait";
  EXPECT_EQ(r.steps[0], 1u);
  world.frame(kFrame);
  ASSERT_EQ(r.steps.size(), 2u);
  EXPECT_EQ(r.steps[1], 2u) << "a 0.0001 s wait resumes on the next frame";
}

TEST_F(RoutinesTest, ScaledWaitStretchesWithTimeScale) {
  Runner& r = runner();
  world.time().timeScale = 0.8f;
  r.startRoutine(r.scaledSecond());
  frames(200);
  // 1 s of game time at 0.8 is 1.25 s of real time: 75 frames, give or take one.
  EXPECT_NEAR(r.resumedAtRealTime, 1.25, kFrame + 1e-9);
}

TEST_F(RoutinesTest, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
  Runner& scaled = runner();
  Runner& real = runner();
  world.time().timeScale = 0.0f;
  scaled.startRoutine(scaled.scaledSecond());
  real.startRoutine(real.realSecond());
  // Two seconds of real time: enough for the real wait of one second, while game time does not
  // move.
  frames(120);
  EXPECT_LT(scaled.resumedAtRealTime, 0) << "game time stood still";
  EXPECT_NEAR(real.resumedAtRealTime, 1.0, kFrame + 1e-9);
  EXPECT_EQ(world.time().time, 0.0);
  world.time().timeScale = 1.0f;
  frames(61);
  // The scaled wait starts counting only after the two frozen seconds, so it ends at about 3 s of
  // real time.
  EXPECT_GT(scaled.resumedAtRealTime, 2.0);
}

TEST_F(RoutinesTest, RoutinesEndWithTheirOwner) {
  Runner& r = runner();
  r.startRoutine(r.forever());
  frames(3);
  // One mark from the start and one for each of the three frames.
  EXPECT_EQ(r.steps.size(), 4u);
  r.gameObject().setActive(false);
  frames(3);
  EXPECT_EQ(r.steps.size(), 4u) << "deactivation ends it";
  r.gameObject().setActive(true);
  frames(3);
  EXPECT_EQ(r.steps.size(), 4u) << "and reactivation does not bring it back";

  Runner& self = runner();
  self.startRoutine(self.deactivateSelf());
  frames(2);
  EXPECT_EQ(self.steps.size(), 1u);
  // Counts the routines of the whole world, so it also shows that the first runner's routine is
  // gone.
  EXPECT_EQ(world.routines().count(), 0u);

  Runner& doomed = runner();
  doomed.startRoutine(doomed.forever());
  world.destroy(doomed.gameObject());
  // The destroyed object lasts until the end of the first frame, and its routine must end with it.
  frames(2);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutinesTest, DisablingTheBehaviourDoesNotStopItsRoutines) {
  Runner& r = runner();
  r.startRoutine(r.forever());
  r.setEnabled(false);
  frames(2);
  // One mark at the start and two from the frames: unlike an inactive object, a disabled behaviour
  // keeps its routines.
  EXPECT_EQ(r.steps.size(), 3u);
}

TEST_F(RoutinesTest, ConditionAndPhysicsWaits) {
  Runner& r = runner();
  r.startRoutine(r.waitFlag());
  frames(3);
  EXPECT_TRUE(r.steps.empty());
  r.flag = true;
  world.frame(kFrame);
  EXPECT_EQ(r.steps.size(), 1u);

  Runner& p = runner();
  world.time().timeScale = 0.0f;
  p.startRoutine(p.physics());
  frames(3);
  EXPECT_TRUE(p.steps.empty()) << "no physics step while time stands still";
  world.time().timeScale = 1.0f;
  // Two frames give about 0.033 s of game time, more than one fixed step of 0.02 s. The routine
  // waits for a single step, so it marks once however many fall in.
  frames(2);
  EXPECT_EQ(p.steps.size(), 1u);
}

// Counts fixed steps and checks that each has the same length, whatever the time scale.
struct StepCounter : FrameSystem {
  int steps = 0;
  void fixedStep(World&, float dt) override {
    EXPECT_FLOAT_EQ(dt, 0.02f);
    ++steps;
  }
};

TEST(FrameTest, FixedStepsFollowGameTimeAndFrameTimeIsCapped) {
  World world;
  StepCounter counter;
  world.addSystem(counter);
  world.time().timeScale = 0.8f;
  for (int i = 0; i < 60; ++i) world.frame(kFrame);
  // 60 frames of 1/60 s at scale 0.8 make 0.8 s, and 0.8 / 0.02 is 40 steps.
  EXPECT_EQ(counter.steps, 40) << "0.8 s of game time";
  EXPECT_NEAR(world.time().time, 0.8, 1e-5);

  world.time().timeScale = 1.0f;
  world.frame(2.0);  // a long stall
  // Game time advances by a third of a second at most, while the unscaled delta reports the full
  // stall. Uncapped, the 2 s would call for 100 fixed steps in one frame.
  EXPECT_FLOAT_EQ(world.time().deltaTime, 1.0f / 3);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 2.0f);
}

}  // namespace
}  // namespace engine
