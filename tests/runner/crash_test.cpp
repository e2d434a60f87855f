// Contacts, crashes and the chaser's catch in the real game scene.

#include "crash_fixture.hpp"
#include "runner/followers.hpp"
#include "runner/manageritem.hpp"

namespace {

// True whenever the play flag is off, which need not mean a death: a hit the board absorbs can
// also clear it until the run resumes. The tests therefore check the die flags as well.
bool stopped() { return !Playermuving::isplay; }

TEST_F(CrashScene, TrainFrontEndsTheRunWithTheChasersCatch) {
  engine::GameObject& train = world().instantiate(*Makesupway::makemap->makeemtyshipdie1);
  train.transform().setPosition({position().x, 1.6f, position().z + 8});
  ASSERT_TRUE(runUntil(stopped)) << "the train front stops the run";
  host->run(1);

  EXPECT_EQ(emty::die, 0) << "a crash in the run's first chase window is a catch, and the count starts over";
  EXPECT_TRUE(emty::emtyplayer->con->activeSelf()) << "the chaser is there";
  EXPECT_TRUE(chaserAnimator().getBool("cut"));
  EXPECT_FLOAT_EQ(folow::distance, 0.5f) << "the chaser stands at the runner";
  EXPECT_TRUE(runner().animationPlayer->getBool("die"));
  // The train's centre is placed 8 ahead, so the runner has to stop less than 4.5 units from where
  // it began.
  EXPECT_LT(position().z, train.transform().position().z - 3.5f) << "stopped at the front, not through it";
}

// Starting from a count of zero, a stumble only raises it to 1 and opens a chase window. The test
// above does not clear the count first, and its crash ends as a catch that leaves 0.
TEST_F(CrashScene, StumbleAfterTheChaseWindowOnlyCallsTheChaser) {
  emty::die = 0;  // what the end of the first window leaves
  dropBox("thanhchan", 6);
  ASSERT_TRUE(runUntil(stopped));
  EXPECT_EQ(emty::die, 1) << "counted once, no catch yet";
  EXPECT_TRUE(emty::isfolowplayer) << "a chase window is open";
}

// Tags that crash a runner on the ground without a board.
class CrashingTag : public CrashScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(CrashingTag, CrashesOnTheGround) {
  dropBox(GetParam(), 6);
  EXPECT_TRUE(runUntil(stopped)) << GetParam() << " crashes on the ground";
}

TEST_P(CrashingTag, NeverCrashesAtSevenOrHigher) {
  engine::Rigidbody& body = *runner().rb;
  // With gravity on, the runner would fall from 8 and could be below 7 on reaching the box, which
  // would turn this into the ground case.
  body.setUseGravity(false);
  body.setVelocity(engine::Vec3{0.0f});
  const engine::Vec3 at = position();
  runner().transform().setPosition({at.x, 8.0f, at.z});
  dropBox(GetParam(), 4, 8.0f, {2.3f, 1.0f, 1.0f});
  EXPECT_FALSE(runUntil(stopped, 1.5)) << GetParam() << " at y 8";
}

INSTANTIATE_TEST_SUITE_P(Tags, CrashingTag, ::testing::Values("ship", "shipnotdie", "thanhchan", "cau", "mai", "die"));

TEST_F(CrashScene, DieCrashesEvenOnTheBoard) {
  Manageritem::van = true;
  dropBox("die", 6);
  ASSERT_TRUE(runUntil(stopped));
  EXPECT_FALSE(Manageritem::van) << "the board does not save the runner";
  // A hit the board absorbs clears van too; the die animation flag is what tells a real crash
  // apart from it.
  EXPECT_TRUE(runner().animationPlayer->getBool("die"));
}

// Only the flight flag is set and the runner stays at running height, so it is the flag, not
// altitude, that prevents the crash.
TEST_F(CrashScene, DieDoesNotCrashWhileFlying) {
  Manageritem::baycoin = true;
  dropBox("die", 6);
  EXPECT_FALSE(runUntil(stopped, 1.5));
}

TEST_F(CrashScene, BoardAbsorbsATrainHitAndTheRunGoesOn) {
  Manageritem::van = true;
  runner().SetVan(true);
  dropBox("ship", 6);
  // Nothing resets the count in this test, so it is compared with its value before the hit instead
  // of with zero.
  const int before = emty::die;
  ASSERT_TRUE(runUntil([] { return !Manageritem::van; }));
  EXPECT_EQ(emty::die, before) << "a hit the board took brings no chaser";
  EXPECT_FALSE(runner().animationPlayer->getBool("die"));
  ASSERT_TRUE(runUntil([] { return static_cast<bool>(Playermuving::isplay); }, 1.0)) << "the run resumes";
  host->runSeconds(0.5);
  EXPECT_FALSE(runner().van->activeSelf()) << "the board is spent";
  const float z = position().z;
  host->runSeconds(0.5);
  EXPECT_TRUE(Playermuving::isplay);
  EXPECT_GT(position().z, z + 3) << "running on";
  EXPECT_LT(position().y, 1.5f) << "back on the ground";
}

TEST_F(CrashScene, ALaneChangeAfterAnEdgeBumpStopsOnItsLane) {
  // The body against the railway's edge, its last lane change outward: the bump pushes it
  // back with no lane change under way.
  runner().lastvectoryx = 20;
  runner().poinstart = 2.5f;
  runner().transform().setPosition({3.5f, position().y, position().z});
  host->run(30);
  ASSERT_NEAR(position().x, 2.5f, 0.01f) << "the bump put the runner back on its lane";
  // Muvingright heads toward -x, here from the lane at 2.5 to the one at 0. The sideways speed is
  // checked too, because a runner merely passing through 0 could satisfy the position check.
  runner().startRoutine(runner().Muvingright());
  host->run(40);
  EXPECT_NEAR(position().x, 0.0f, 0.01f);
  EXPECT_NEAR(runner().rb->velocity().x, 0.0f, 0.5f) << "the lane change never stopped";
}

// A board-protected stumble pushes back against the last lane change.
class StumblePush : public CrashScene, public ::testing::WithParamInterface<float> {};

TEST_P(StumblePush, PushesAgainstTheLastLaneChange) {
  const float lastChange = GetParam();
  Manageritem::van = true;
  runner().lastvectoryx = lastChange;
  runner().poinstart = position().x;
  dropBox("thanhchan", 4);
  ASSERT_TRUE(runUntil([] { return !Manageritem::van; }));
  // The push is the stored sideways speed with its sign turned, so 20 gives -20. It is read as
  // soon as the board flag clears, while the push still lasts.
  EXPECT_FLOAT_EQ(runner().rb->velocity().x, -lastChange);
  if (lastChange == 0) {
    const float x = position().x;
    host->run(10);
    EXPECT_FLOAT_EQ(position().x, x) << "no push and no back-to-lane routine";
  }
}

INSTANTIATE_TEST_SUITE_P(LastChange, StumblePush, ::testing::Values(0.0f, 20.0f, -20.0f));

}  // namespace
