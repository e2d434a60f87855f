// The menus on the real game scene: pause and resume, focus loss, sound, the headstart
// offer, the first run's hints, missions and their board.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "shell/delaystart.hpp"
#include "shell/howtoplay.hpp"
#include "shell/inthepanelpause.hpp"
#include "shell/missionsettings.hpp"
#include "tests/shell/hud_fixture.hpp"
#include "track/makesupway.hpp"

namespace {

class Menus : public HudScene {
 protected:
  // A mission counts as completed when its own settings key holds exactly 1, so the tests can open
  // or complete one by writing that key.
  bool stored(int mission) { return settings().getInt(missionsettings::keyOf(mission)) == 1; }
  missionsettings& rules() { return *missionsettings::instance; }
};

TEST_F(Menus, FocusLossPausesAndResumeRestoresTheSavedPace) {
  startRun();
  run(30);  // past the start ramp's speed 10
  // A pace that is neither the normal 1 nor the countdown's 0.8, so the checks below can tell
  // which value was saved and which came back.
  world().time().timeScale = 1.05f;
  world().applicationPaused(true);
  EXPECT_EQ(world().time().timeScale, 0.0f);
  EXPECT_FLOAT_EQ(inthepanelpause::datatime, 1.05f);
  const float z = Playermuving::player->transform().position().z;
  run(30);
  EXPECT_FLOAT_EQ(Playermuving::player->transform().position().z, z) << "a paused run does not move";
  ASSERT_TRUE(press("Resume"));
  // Resume does not bring the saved pace back at once: the countdown runs at 0.8 first.
  EXPECT_FLOAT_EQ(world().time().timeScale, 0.8f);
  // The wait ends at the first change away from 0.8, so the next check sees the value that
  // directly follows the countdown.
  ASSERT_TRUE(runUntil([this] { return world().time().timeScale != 0.8f; }, 10));
  EXPECT_FLOAT_EQ(world().time().timeScale, 1.05f);
}

// The pause refuses a starting run and a running countdown; a player who has left the
// window must still come back to a paused run, unless they came back first.
TEST_F(Menus, FocusLostWhileTheRunCannotPausePausesItOnceItCan) {
  startRun();
  ASSERT_LE(Playermuving::speedmuving, 10.0f) << "the start ramp";
  // The loss arrives at speed 10 or less, so time keeps running. The request has to be remembered
  // and take effect once the speed has passed 10.
  world().applicationPaused(true);
  EXPECT_NE(world().time().timeScale, 0.0f);
  ASSERT_TRUE(runUntil([this] { return world().time().timeScale == 0; }, 10));
  EXPECT_GT(Playermuving::speedmuving, 10.0f);
  // Coming back to the window does not resume a paused run; the player still has to press Resume.
  world().applicationPaused(false);

  ASSERT_TRUE(press("Resume"));
  world().applicationPaused(true);  // gone again while the countdown runs
  ASSERT_TRUE(runUntil([this] { return world().time().timeScale == 0; }, 10));
  EXPECT_EQ(shown("delaysecon"), "<hidden>") << "the countdown had ended";
  // The countdown itself runs at 0.8. A pause that saved the scale in force at that moment would
  // leave 0.8 here and slow the rest of the run.
  EXPECT_FLOAT_EQ(inthepanelpause::datatime, 1.0f) << "the saved pace is still the run's";
  world().applicationPaused(false);

  ASSERT_TRUE(press("Resume"));
  world().applicationPaused(true);
  world().applicationPaused(false);  // back before the countdown ended
  // The return cancels the remembered pause, so the run must still be moving long after the
  // countdown.
  run(300);
  EXPECT_NE(world().time().timeScale, 0.0f);
}

TEST_F(Menus, PauseIsIgnoredWhileSlowOrWhileTheCountdownShowsThree) {
  startRun();
  // The speed is written by hand to reach both sides of the limit without waiting for the ramp: 9
  // refuses the pause, 16 allows it.
  Playermuving::speedmuving = 9;
  ASSERT_TRUE(press("pause"));
  EXPECT_NE(world().time().timeScale, 0.0f) << "below speed 10 a run cannot pause";
  Playermuving::speedmuving = 16;
  ASSERT_TRUE(press("pause"));
  ASSERT_TRUE(press("Resume"));
  EXPECT_EQ(Delaystart::delaysecons, 3);
  // The button can still be pressed, but the press must change neither the 0.8 of the countdown
  // nor the saved pace of 1.
  ASSERT_TRUE(press("pause"));
  EXPECT_FLOAT_EQ(world().time().timeScale, 0.8f) << "the countdown's first count is part of it";
  EXPECT_FLOAT_EQ(inthepanelpause::datatime, 1.0f) << "the saved pace is the run's";
}

TEST_F(Menus, SoundToggledTwiceComesBack) {
  ui().cliconthesetting();
  EXPECT_EQ(shown("showsown"), "Sound On");
  ui().changesound();
  EXPECT_EQ(data().getsetting(), 0);
  EXPECT_EQ(shown("showsown"), "Sound OFF");
  EXPECT_NE(world().find("notshowsound"), nullptr);
  ui().changesound();
  EXPECT_EQ(data().getsetting(), 1);
  EXPECT_EQ(world().find("notshowsound"), nullptr);
}

TEST_F(Menus, HeadstartShowsForThreeSecondsAndATapTakesOne) {
  data().SaveFly(3);
  startRun();
  ASSERT_TRUE(runUntil([this] { return world().find("btnitemfly")->getComponent<engine::Button>()->interactable; }, 3));
  EXPECT_EQ(shown("CountItemFly"), "3");
  ASSERT_TRUE(press("btnitemfly"));
  EXPECT_EQ(data().GetFly(), 2);
  // The result of this press is ignored on purpose: whether or not the button reacts, the count
  // must stay at 2.
  press("btnitemfly");
  EXPECT_EQ(data().GetFly(), 2) << "one headstart a second";
  ASSERT_TRUE(runUntil([this] { return world().find("btnitemfly") == nullptr; }, 4));
}

TEST_F(Menus, MissionRulesCompleteAndStoreAtOnce) {
  startRun();
  rules().missionachv(1);
  EXPECT_TRUE(stored(1));
  EXPECT_NE(world().find("achv"), nullptr);
  run(130);
  EXPECT_EQ(world().find("achv"), nullptr) << "the banner shows for 2 s";

  // Each key reports rules 2 and 4: the second key of the scene completes both.
  for (int key = 0; key < 2; ++key) {
    rules().missionachv(2);
    rules().missionachv(4);
  }
  EXPECT_TRUE(stored(2));
  EXPECT_TRUE(stored(4));
  // Missions 1, 2 and 4 are stored by now and 3 is not, so rule 5 is refused even though it is
  // reported. Once 3 is written, the same report through the button completes it.
  rules().missionachv(5);
  EXPECT_FALSE(stored(5)) << "mission 3 is still open";
  settings().setInt("Mission3", 1);
  ui().ontheseleckey();  // the continue screen's use-keys button
  EXPECT_TRUE(stored(5));

  // The magnet pick-up counts itself, then reports rules 1, 6 and 9: two complete 6.
  rules().magnuts = 1;
  rules().missionachv(6);
  EXPECT_FALSE(stored(6));
  rules().magnuts = 2;
  rules().missionachv(6);
  EXPECT_TRUE(stored(6));
}

// Each row gives the missions that must be done first, one measured value and its limit. Mission
// 8, for example, stays open at 200 coins and completes at 201.
TEST_F(Menus, MissionThresholdsAreStrictlyAbove) {
  struct Row {
    int mission;
    std::vector<int> done;               // completed before
    std::function<void(int)> setTo;      // the measured value
    int threshold;                       // at it: not yet; one above: complete
    std::function<void()> test;
  };
  auto score = [](int v) { UImanager::coinmuving = v; };
  auto coins = [](int v) { UImanager::coin = v; };
  auto magnets = [this](int v) { rules().magnuts = v; };
  auto check = [this] { rules().checking(); };
  const Row rows[] = {
      {3, {1, 2}, score, 1000, check},
      {7, {1, 2, 3, 4, 5, 6}, score, 2500, check},
      {8, {7}, coins, 200, check},
      {9, {7, 8}, magnets, 4, [this] { rules().missionachv(9); }},
  };
  startRun();
  for (const Row& row : rows) {
    SCOPED_TRACE("mission " + std::to_string(row.mission));
    // Clears what earlier rows stored, so that a row starts with just its own list of completed
    // missions.
    for (int n = 1; n <= 10; ++n) settings().deleteKey(missionsettings::keyOf(n));
    for (int n : row.done) settings().setInt(missionsettings::keyOf(n), 1);
    // All three measures go back to zero, so nothing but the row's own value can complete its
    // mission.
    score(0);
    coins(0);
    magnets(0);
    row.setTo(row.threshold);
    row.test();
    EXPECT_FALSE(stored(row.mission)) << "at the threshold";
    row.setTo(row.threshold + 1);
    row.test();
    EXPECT_TRUE(stored(row.mission)) << "one above it";
  }
  // The last row has left 7, 8 and 9 stored, so no earlier mission of its group holds rule 10
  // back.
  rules().missionachv(10);
  EXPECT_TRUE(stored(10)) << "rule 10 completes at once; only a purchase calls it in play";
}

// Loads the scene on a host of its own with no settings written beforehand, so the game starts as
// a first run.
class FirstRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Class-level state outlives a single host, so it is reset before the new one is built;
    // otherwise an earlier test could decide whether this is a new game.
    engine::resetClassState();
    engine::log().setEcho(false);
    host_ = std::make_unique<engine::HeadlessHost>(engine::EngineOptions{}, 1.0 / 60);
    railrun::registerBuildList(host_->engine().scenes());
    host_->engine().scenes().loadNow(4);
    host_->run(310);
  }
  std::unique_ptr<engine::HeadlessHost> host_;
};

TEST_F(FirstRun, HintsFireAtTheirPlacesAndTheLastSetsThePace) {
  ASSERT_TRUE(Makesupway::isnewgame);
  UImanager::uimanager->play();
  engine::World& world = host_->world();
  for (int i = 0; i < 200 && !Playermuving::isplay; ++i) host_->run(1);
  ASSERT_NE(world.find("UIHowToPlay"), nullptr) << "the tutorial overlay shows on the first run";
  howtoplay& hints = *howtoplay::Howtoplay;
  Playermuving& runner = *Playermuving::player;
  // Without its capsule the runner passes through obstacles, and without gravity it does not fall
  // through the track, so it reaches the hint places with no input.
  runner.capsule()->setEnabled(false);
  runner.rb->setUseGravity(false);
  struct Mark {
    float z;
    const bool* flag;
  };
  // The flags start true and turn false when their hint fires. The marks are in running order,
  // because the runner cannot go back to an earlier one.
  for (const Mark& m : {Mark{7.89f, &hints.rightbol}, Mark{28, &hints.Leftbol}, Mark{40, &hints.upbol}}) {
    for (int i = 0; i < 2000 && runner.transform().position().z <= m.z; ++i) host_->run(1);
    // One more frame after the mark is passed, so that the hint's own update has seen the new
    // position.
    host_->run(1);
    EXPECT_FALSE(*m.flag) << "the hint at z " << m.z << " fired";
  }
  EXPECT_NEAR(world.time().timeScale, 0.6f, 1e-4) << "the tutorial runs slower";
  // The last hint has no mark here; the loop waits for the overlay to leave, which also lifts the
  // pace from 0.6 to 0.8.
  for (int i = 0; i < 4000 && world.find("UIHowToPlay"); ++i) host_->run(1);
  EXPECT_FALSE(hints.downbol);
  EXPECT_EQ(world.find("UIHowToPlay"), nullptr);
  EXPECT_FLOAT_EQ(world.time().timeScale, 0.8f);
}

}  // namespace
