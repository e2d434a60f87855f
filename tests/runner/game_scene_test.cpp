// The runner inside the real game scene: a run started from the menu's play button.

#include "platform/core/time.hpp"
#include "platform/scene/scene_manager.hpp"
#include "runner/camerafolow.hpp"
#include "runner_fixture.hpp"
#include "scenes/build_list.hpp"
#include "shell/uimanager.hpp"

namespace {

class GameSceneRun : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    // Clears the static run state before the new host is built, so the repeats at other frame
    // times start alike.
    engine::resetClassState();
    engine::log().setEcho(false);
    host = std::make_unique<engine::HeadlessHost>(engine::EngineOptions{}, GetParam());
    engine::SceneManager& scenes = host->engine().scenes();
    // Has to come before the lookup of "mainlv", which searches the registered scenes.
    railrun::registerBuildList(scenes);
    scenes.loadNow(scenes.indexOf("mainlv"));
    // Gives the runner time to come to rest on the track, which the test checks before pressing
    // play.
    host->runSeconds(1.0);
  }
  std::unique_ptr<engine::HeadlessHost> host;
};

TEST_P(GameSceneRun, PlayStartsARunThatTheCameraFollows) {
  ASSERT_NE(Playermuving::player, nullptr);
  ASSERT_NE(UImanager::uimanager, nullptr);
  Playermuving& p = *Playermuving::player;
  EXPECT_FALSE(Playermuving::isplay);
  EXPECT_GE(p.transform().position().y, 0.78f) << "the runner rests on the track in the menu";

  UImanager::uimanager->play();
  host->runSeconds(4.0);
  ASSERT_TRUE(Playermuving::isplay);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16.0f);
  // Unlike the crash and boost fixtures, this one leaves the "hd" setting unset, so the tutorial's
  // slow time scale applies.
  EXPECT_FLOAT_EQ(host->world().time().timeScale, 0.6f) << "a fresh install starts with the tutorial run";
  const engine::Vec3 at = p.transform().position();
  // A loose bound: at speed 16 and time scale 0.6 the runner covers about 9.6 units per real
  // second.
  EXPECT_GT(at.z, 20.0f);
  EXPECT_GT(UImanager::coinmuving, 0);
  EXPECT_NEAR(at.y, 0.8f, 0.1f) << "runs on the floor";

  const engine::Vec3 eye = Camerafolow::camfolowplayer->transform().position();
  EXPECT_NEAR(eye.z, at.z - 5, 0.05f) << "the rigid distance";
  EXPECT_NEAR(eye.y, at.y + 3, 0.5f);
  // Allows about 26 degrees from straight ahead, which leaves room for the camera's downward tilt.
  EXPECT_GT(glm::dot(Camerafolow::camfolowplayer->transform().forward(), engine::kForward), 0.9f)
      << "looking down the track";

  // A swipe to the right in the lower half of the screen changes lane.
  host->swipe({500, 250}, {800, 250});
  // One swipe moves the runner one lane, from x 0 to 2.5.
  host->runSeconds(1.0);
  EXPECT_NEAR(p.transform().position().x, 2.5f, kLaneTolerance);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GameSceneRun, ::testing::ValuesIn(kFrameTimes), frameRateName);

}  // namespace
