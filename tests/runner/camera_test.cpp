// The camera rig: height rules, the run-start ramp and swoop, the shake.

#include "platform/core/time.hpp"
#include "platform/graphics/camera.hpp"
#include "runner/camerafolow.hpp"
#include "runner/followers.hpp"
#include "runner_fixture.hpp"

namespace {

// The tests repeat for the frame times in kFrameTimes, so waits are given in game seconds where a
// fixed frame count would mean different durations.
class CameraRig : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    scene = std::make_unique<RunnerScene>(GetParam());
    scene->settle();
  }
  Perencamera& rig() { return *Perencamera::managerscen; }
  engine::Transform& camera() { return Camerafolow::camfolowplayer->transform(); }
  // Holds the runner at height y for a frame of the run.
  void holdAt(float y) {
    // Gravity and leftover velocity would move the runner during the frame, and the limits tested
    // lie as close as 5 and 5.01.
    scene->body().setUseGravity(false);
    scene->body().setVelocity(engine::Vec3{0.0f});
    const engine::Vec3 p = scene->position();
    scene->runner().transform().setPosition({p.x, y, p.z});
    scene->run(1);
  }
  std::unique_ptr<RunnerScene> scene;
};

// The order of the heights matters, because below 4 the result depends on what came before: above
// 5 the offset is 2, from 4 to 5 it is 3, and 3.9 keeps the 2 set at 5.01.
TEST_P(CameraRig, HeightFollowsTheRunnersAltitude) {
  scene->startRun();
  scene->runGame(0.3);
  holdAt(5.0f);
  EXPECT_FLOAT_EQ(rig().height, 3.0f);
  holdAt(5.01f);
  EXPECT_FLOAT_EQ(rig().height, 2.0f);
  holdAt(3.9f);
  EXPECT_FLOAT_EQ(rig().height, 2.0f) << "below 4 the offset keeps its value";
  holdAt(4.0f);
  EXPECT_FLOAT_EQ(rig().height, 3.0f);
}

TEST_P(CameraRig, FreshStartRampsAndTurnsRigid) {
  scene->startRun(false);
  EXPECT_FLOAT_EQ(scene->world().time().timeScale, 0.6f) << "the first run is the slow tutorial";
  EXPECT_TRUE(Perencamera::isfolowwenstartnew);
  scene->runGame(0.5);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16.0f);
  EXPECT_FLOAT_EQ(Perencamera::heightDamping2, 20.0f);
  EXPECT_FALSE(rig().isfolowsoll);
  scene->run(1);
  // Exact equality after one frame is the sign of a rigid follow; an eased camera would still lag
  // behind.
  EXPECT_FLOAT_EQ(rig().transform().position().z, scene->position().z - rig().distance);
  EXPECT_FLOAT_EQ(rig().distance, 5.0f);
}

TEST_P(CameraRig, SecondStartWithinTheHandOverIsIgnored) {
  scene->startRun();
  scene->runGame(1.0);
  // Moved down the track so that an accepted start would show itself as a swoop, with the speed at
  // 100.
  scene->runner().transform().setPosition({0.0f, 0.8f, 50.0f});
  rig().playallgame();
  EXPECT_FLOAT_EQ(Camerafolow::speed, 1.5f) << "ignored: no swoop";
  // Brings the time since the first start to 1.0 + 0.6 = 1.6 seconds, just past the hand-over.
  scene->runGame(0.6);
  rig().playallgame();
  EXPECT_FLOAT_EQ(Camerafolow::speed, 100.0f) << "accepted after 1.5 s";
}

TEST_P(CameraRig, RestartDownTheTrackSwoopsFromFrontToBehind) {
  scene->startRun();
  scene->runGame(2.0);  // the first start has handed over
  ASSERT_FALSE(rig().isfolowsoll);
  scene->runner().transform().setPosition({0.0f, 0.8f, 60.0f});
  rig().playallgame();
  EXPECT_FLOAT_EQ(Camerafolow::speed, 100.0f);
  // The rig stands at the runner's z minus the distance, so -5 places it 5 units ahead of the
  // runner, and the later +5 places it behind.
  EXPECT_FLOAT_EQ(rig().distance, -5.0f);
  EXPECT_FLOAT_EQ(rig().height1, 3.0f);
  scene->run(1);
  EXPECT_GT(rig().transform().position().z, scene->position().z) << "in front of the runner";
  // Each 0.02 s step lasts at least a frame: 25 steps take 0.5 to 0.7 s of game time.
  scene->runGame(0.5 + 0.7 + 0.05);
  EXPECT_FLOAT_EQ(rig().distance, 5.0f);
  EXPECT_FLOAT_EQ(rig().height1, 0.0f);
  EXPECT_FLOAT_EQ(Camerafolow::speed, 5.0f);
  EXPECT_FALSE(rig().isfolowsoll) << "stays rigid";
  // The turning speed comes down in stages, from 100 through 5 to the usual 1.5, and this wait
  // covers the last one.
  scene->runGame(1.1);
  EXPECT_FLOAT_EQ(Camerafolow::speed, 1.5f);
  EXPECT_LT(rig().transform().position().z, scene->position().z);
}

TEST_P(CameraRig, ShakeEndsWhereItBegan) {
  Camerafolow::speed = 0;  // the camera holds its aim, so its own axes stay put
  const engine::Vec3 before = camera().position();
  Camerafolow::camfolowplayer->startRoutine(Camerafolow::camfolowplayer->Effect());
  scene->runGame(0.3);
  const engine::Vec3 after = camera().position();
  // The shake adds and removes offsets in floating point, so a tiny remainder is allowed.
  EXPECT_NEAR(after.x, before.x, 1e-4f);
  EXPECT_NEAR(after.y, before.y, 1e-4f);
  EXPECT_NEAR(after.z, before.z, 1e-4f);
}

TEST_P(CameraRig, FastTurnIsImmediate) {
  Camerafolow::speed = 100;
  scene->run(1);
  const engine::Vec3 toTarget = glm::normalize(Camerafolow::camfolowplayer->tagetlockat->position() - camera().position());
  // For unit vectors the dot product is the cosine of the angle between them; within 0.001 of 1
  // means less than about 2.6 degrees off after a single frame.
  EXPECT_NEAR(glm::dot(camera().forward(), toTarget), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CameraRig, ::testing::ValuesIn(kFrameTimes), frameRateName);

// A plain test with one scene, since cull distances do not depend on the frame rate.
TEST(CameraCulling, SmallSceneryIsCulledUpClose) {
  RunnerScene scene;
  auto* cam = Camerafolow::camfolowplayer->gameObject().getComponent<engine::Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->cullDistance(Camerafolow::kNearCulledLayer), 15.0f);
  // A zero entry here shows that the short distance was not put on layer 0 as well.
  EXPECT_FLOAT_EQ(cam->layerCullDistances[0], 0.0f);
}

}  // namespace
