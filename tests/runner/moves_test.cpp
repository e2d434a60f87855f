// Forward run, score, lanes, jump and roll of the runner, stepped at 60 and 144 fps.

#include <cmath>

#include "platform/physics/physics_world.hpp"
#include "runner/manageritem.hpp"
#include "runner_fixture.hpp"
#include "shell/uimanager.hpp"

namespace {

// The parameter is the frame time in seconds. SetUp leaves the runner at rest with no run started,
// so tests that need one under way call running() first.
class RunnerMoves : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    scene = std::make_unique<RunnerScene>(GetParam());
    scene->settle();
  }
  // A run in progress past the start ramp, with the runner resting in the middle lane.
  void running() {
    scene->startRun();
    scene->runGame(0.5);
  }
  std::unique_ptr<RunnerScene> scene;
};

TEST(RunnerScore, CubesTheTimeScaleAndTriplesTheDistance) {
  RunnerScene scene;
  Playermuving& p = scene.runner();
  const engine::Vec3 at = scene.position();
  p.savethetranformcheckformuvingvoin = at.z;
  p.transform().setPosition(at + engine::Vec3{0.0f, 0.0f, 100.0f});
  p.Getscore(0.8f);
  EXPECT_EQ(UImanager::coinmuving, 399);
  p.Getscore(1.15f);
  EXPECT_EQ(UImanager::coinmuving, 914);
}

TEST_P(RunnerMoves, RunStartRampsToSixteenAndScoresTheDistance) {
  scene->startRun();
  EXPECT_FLOAT_EQ(scene->world().time().timeScale, 0.8f);
  scene->runGame(1.0);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16.0f);
  const float origin = scene->runner().savethetranformcheckformuvingvoin;
  const float z = scene->position().z;
  EXPECT_GT(z, origin + 10);
  // The score is recomputed each frame from the z of that frame's update.
  const int expected = static_cast<int>(1.1f * 1.1f * 1.1f * (z - origin) * 3.0f);
  // The tolerance is one frame's worth of score at speed 16, with 1.34 just above 1.1 cubed, plus
  // 1 for the cut fraction. At 60 fps that is about 2.1 points.
  EXPECT_NEAR(UImanager::coinmuving, expected, 16 * 3 * 1.34f * scene->frameSeconds() + 1);
}

TEST_P(RunnerMoves, LaneChangesEndExactlyOnTheLanes) {
  running();
  Playermuving& p = scene->runner();
  p.startRoutine(p.Muvingleft());
  scene->runGame(0.6);
  EXPECT_NEAR(scene->position().x, 2.5f, kLaneTolerance);
  EXPECT_NEAR(scene->body().velocity().x, 0.0f, 0.05f);
  EXPECT_FLOAT_EQ(p.lastvectoryx, 20.0f);

  // Two swipes in quick succession: the second waits for the first, then moves on.
  p.startRoutine(p.Muvingright());
  // One frame puts the first change under way before the second starts. Ending at -2.5 from 2.5
  // takes both changes, so a dropped second swipe would leave the runner at 0.
  scene->run(1);
  p.startRoutine(p.Muvingright());
  scene->runGame(1.0);
  EXPECT_NEAR(scene->position().x, -2.5f, kLaneTolerance);
  EXPECT_FLOAT_EQ(p.lastvectoryx, -20.0f);
}

TEST_P(RunnerMoves, LaneChangeSpeedGuards) {
  running();
  Playermuving& p = scene->runner();
  Playermuving::speedmuving = 5;
  p.startRoutine(p.Muvingleft());
  scene->runGame(0.5);
  EXPECT_NEAR(scene->position().x, 0.0f, kLaneTolerance) << "toward +x is refused at speed 5";

  Playermuving::speedmuving = 0;
  p.startRoutine(p.Muvingright());
  // No frame runs before this check: startRoutine itself carries the routine as far as setting the
  // speed.
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 15.0f) << "toward -x restarts the runner";
  scene->runGame(0.5);
  EXPECT_NEAR(scene->position().x, -2.5f, kLaneTolerance);

  p.delayleftright = true;
  p.startRoutine(p.Muvingright());
  scene->runGame(0.5);
  EXPECT_NEAR(scene->position().x, -2.5f, kLaneTolerance) << "the outer lane holds while delayleftright is set";
}

TEST_P(RunnerMoves, JumpWithoutShoesRisesWithFifteenUnderForty) {
  running();
  Playermuving& p = scene->runner();
  const float ground = scene->position().y;
  p.Jump();
  EXPECT_FALSE(p.alowjupm);
  EXPECT_EQ(scene->world().physics().gravity(), (engine::Vec3{0.0f, -40.0f, 0.0f}));
  float peak = ground;
  // The jump lasts about 2 * 15 / 40 = 0.75 s of game time. At 144 fps and a time scale of 0.8,
  // 200 frames still cover about 1.1 s, enough to land.
  for (int i = 0; i < 200; ++i) {
    scene->run(1);
    peak = std::max(peak, scene->position().y);
  }
  // v² / 2g = 225 / 80; one physics step of error either way.
  EXPECT_NEAR(peak - ground, 2.81f, 0.35f);
  EXPECT_NEAR(scene->position().y, ground, 0.05f) << "back on the floor";
  EXPECT_TRUE(p.alowjupm) << "landing allows the next jump";
}

TEST_P(RunnerMoves, JumpWithShoesIsCappedAtSeven) {
  running();
  Playermuving& p = scene->runner();
  Manageritem::giay = true;
  p.Jump();
  EXPECT_EQ(scene->world().physics().gravity(), (engine::Vec3{0.0f, -15.0f, 0.0f}));
  float peak = 0;
  bool capped = false;
  for (int i = 0; i < 600 && !capped; ++i) {
    scene->run(1);
    peak = std::max(peak, scene->position().y);
    // The switch of gravity to -9.8 marks the frame where the cap took effect; the height and
    // speed checks below rely on stopping right there.
    capped = scene->world().physics().gravity().y == -9.8f;
  }
  ASSERT_TRUE(capped);
  EXPECT_GE(scene->position().y, 7.0f);
  EXPECT_LT(peak, 8.5f) << "the rise stops at the cap instead of reaching 24";
  EXPECT_NEAR(scene->body().velocity().y, 0.0f, 1e-4f);

  // A fall from about 7 under 9.8 takes roughly 1.2 s, so the runner is down again before the next
  // jump, which is allowed only after landing.
  scene->runGame(2.0);
  Manageritem::giay = false;
  p.Jump();
  EXPECT_EQ(scene->world().physics().gravity(), (engine::Vec3{0.0f, -40.0f, 0.0f}));
}

TEST_P(RunnerMoves, RollTakesTheLowCapsuleForHalfASecond) {
  running();
  Playermuving& p = scene->runner();
  p.startRoutine(p.Muvingdow());
  engine::CapsuleCollider& c = *p.capsule();
  EXPECT_FLOAT_EQ(c.height(), 1.0f);
  // The low shape keeps the feet almost in place: -0.45 - 0.5 = -0.95, against -0.08 - 0.885 =
  // -0.965 for the standing one. Changing the height without the centre would lift the runner's
  // feet or sink them into the floor.
  EXPECT_FLOAT_EQ(c.center().y, -0.45f);
  EXPECT_FLOAT_EQ(c.radius(), 0.46f);
  scene->runGame(0.4);
  EXPECT_FLOAT_EQ(c.height(), 1.0f);
  scene->runGame(0.2);
  EXPECT_FLOAT_EQ(c.height(), 1.77f);
  EXPECT_FLOAT_EQ(c.center().y, -0.08f);

  Manageritem::giay = true;
  p.startRoutine(p.Muvingdow());
  scene->runGame(0.7);
  EXPECT_FLOAT_EQ(c.height(), 1.0f) << "the shoes keep the low shape";
}

TEST_P(RunnerMoves, LaneChangeInTheAirSetsTheVerticalSpeedByHeight) {
  running();
  struct Case { float y; bool flying; float vy; };
  for (Case c : {Case{2.0f, false, 2.0f}, Case{4.0f, false, 5.0f}, Case{4.5f, false, -3.5f}, Case{4.5f, true, 0.0f}}) {
    Playermuving& p = scene->runner();
    Manageritem::baycoin = c.flying;
    // Gravity would alter the vertical speed between frames and spoil the exact comparison below.
    scene->body().setUseGravity(false);
    p.transform().setPosition({0.0f, c.y, scene->position().z});
    scene->body().setVelocity({0.0f, 2.0f, 0.0f});
    p.startRoutine(p.Muvingleft());
    // Waits at most three frames for the sideways speed to appear, so the vertical speed is read
    // at the start of the change.
    for (int i = 0; i < 3 && scene->body().velocity().x < 1; ++i) scene->run(1);
    EXPECT_FLOAT_EQ(scene->body().velocity().x, 20.0f) << "at " << c.y;
    EXPECT_FLOAT_EQ(scene->body().velocity().y, c.vy) << "at " << c.y;
    scene->runGame(0.5);
  }
}

TEST_P(RunnerMoves, OutwardFromTheOuterLaneIsHeldByTheClamp) {
  running();
  Playermuving& p = scene->runner();
  p.transform().setPosition({2.5f, scene->position().y, scene->position().z});
  scene->body().setVelocity(engine::Vec3{0.0f});
  p.startRoutine(p.Muvingleft());
  scene->runGame(1.0);
  // Lanes are 2.5 apart, but the clamp stops the runner after 1 unit, from 2.5 to 3.5. The
  // distance that would trigger the snap is never reached, and the runner stays off its lane.
  EXPECT_FLOAT_EQ(scene->position().x, 3.5f) << "no snap: the supervisor never measured a whole lane";
}

TEST_P(RunnerMoves, OutwardInFlightFromTheOuterLaneDoesNothing) {
  running();
  const struct {
    const char* what;
    float fromX;
    int outwardSwipes;  // a frame apart: the second is queued behind the first
  } cases[] = {{"from the outer lane", 2.5f, 1}, {"queued behind the change to it", 0.0f, 2}};
  for (const auto& c : cases) {
    Playermuving& p = scene->runner();
    Manageritem::baycoin = true;
    scene->body().setUseGravity(false);
    p.transform().setPosition({c.fromX, 14.9f, scene->position().z});
    scene->body().setVelocity(engine::Vec3{0.0f});
    // The second swipe starts while the runner is still on its way from 0 to 2.5, so whether it
    // leads outward can only be judged once the first has finished.
    for (int i = 0; i < c.outwardSwipes; ++i) {
      p.startRoutine(p.Muvingleft());
      scene->run(1);
    }
    scene->runGame(1.0);
    EXPECT_NEAR(scene->position().x, 2.5f, kLaneTolerance) << c.what;
    EXPECT_NEAR(scene->body().velocity().x, 0.0f, 0.05f) << c.what << ": the sideways move never stopped";
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RunnerMoves, ::testing::ValuesIn(kFrameTimes), frameRateName);

TEST(RunnerSnap, TiesGoToTheLowerLane) {
  struct Case { float from, to; };
  // The lower lane means the smaller x, not the one nearer the middle: 1.25 goes to 0, but -1.25
  // goes to -2.5. From 3.4 the runner returns to 2.5, as there is no lane further out.
  for (Case c : {Case{1.25f, 0.0f}, Case{-1.25f, -2.5f}, Case{1.3f, 2.5f}, Case{-0.4f, 0.0f}, Case{3.4f, 2.5f}}) {
    RunnerScene scene;
    scene.settle();
    Playermuving& p = scene.runner();
    const engine::Vec3 at = scene.position();
    p.transform().setPosition({c.from, at.y, at.z});
    scene.body().setVelocity(engine::Vec3{0.0f});
    p.startRoutine(p.backtotruposison());
    scene.run(3);
    EXPECT_NEAR(scene.position().x, c.to, 1e-4f) << "from " << c.from;
  }
}

// No run is started here, so the correction has to work while the menu is up, and within a single
// frame.
TEST(RunnerMenu, FallenRunnerIsPutBackAtRestHeight) {
  RunnerScene scene;
  Playermuving& p = scene.runner();
  p.transform().setPosition({0.0f, 0.2f, 0.0f});
  scene.run(1);
  EXPECT_GE(scene.position().y, 0.78f);
}

}  // namespace
