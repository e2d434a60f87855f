// The HUD during a run: numbers, the difficulty ramp and the power-up timers.

#include "tests/shell/hud_fixture.hpp"

#include "platform/ui/slider.hpp"
#include "runner/manageritem.hpp"

namespace {

// settle() leaves coinforuplv at INT_MAX, so the ramp cannot step in these tests until one of them
// lowers the threshold itself.
class RunHud : public HudScene {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it loads the scene and waits for UImanager, whose play()
    // startRun() calls.
    HudScene::SetUp();
    startRun();
  }
  // The runner stops writing its score, so a test sets the score the HUD reads.
  void holdScore(int score) {
    Playermuving::player->setEnabled(false);
    UImanager::coinmuving = score;
  }
  // Game seconds until flag goes down.
  double secondsUntilCleared(engine::ClassWide<bool>& flag, double limit = 60) {
    // The flag is polled once a frame, so the result is only good to about a frame, which is why
    // callers allow 2.0 / 60. A flag that is already down gives 0, so a caller must see it up
    // first. The limit is in game seconds too, and a time-out fails the test here but still
    // returns.
    const double from = now();
    EXPECT_TRUE(runUntil([&] { return !flag.get(); }, limit));
    return now() - from;
  }
};

TEST_F(RunHud, NumbersCarryLeadingZerosAndTheGapToTheBest) {
  // The stored best and the running score are separate values that share the name coinmuving. With
  // 1000 stored and 42 held, the gap is 1000 - 42 = 958; once the score equals the best it is 0,
  // shown as 000.
  settings().setInt("coinmuving", 1000);
  holdScore(42);
  UImanager::coin = 7;
  run(1);
  EXPECT_EQ(shown("cointxt"), "000042");
  EXPECT_EQ(shown("coinmain"), "0007");
  EXPECT_EQ(shown("gettex"), "958");
  UImanager::coinmuving = 1000;
  run(1);
  EXPECT_EQ(shown("gettex"), "000") << "the best is reached";
}

TEST_F(RunHud, RampStepsPastTheThresholdAndStopsAboveOnePointOne) {
  ASSERT_TRUE(runUntil([] { return Playermuving::speedmuving >= 16; }, 10)) << "the run's start settles";
  // The start of a run changes the time scale, and the 1.05 expected below is one step of 0.05
  // from exactly 1, so the scale is put back here. This also resets the threshold, so the 2000
  // must be set afterwards.
  settle();
  UImanager::coinforuplv = 2000;
  holdScore(2000);
  const float speed = Playermuving::speedmuving;
  run(1);
  EXPECT_EQ(UImanager::coinforuplv, 2000) << "the threshold itself is not past";
  // One point past 2000 takes a single step: scale up 0.05, speed up 1.5, threshold to 4000. The
  // score of 2001 is below the new threshold, so the next frame changes nothing.
  UImanager::coinmuving = 2001;
  run(1);
  EXPECT_FLOAT_EQ(world().time().timeScale, 1.05f);
  EXPECT_EQ(UImanager::coinforuplv, 4000);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving.get(), speed + 1.5f);
  run(1);
  EXPECT_EQ(UImanager::coinforuplv, 4000) << "one step per threshold";

  // A score of 5000 is past the 4000 threshold, so only the scale, already above 1.1, can be what
  // holds this step back.
  world().time().timeScale = 1.15f;
  UImanager::coinmuving = 5000;
  run(1);
  EXPECT_FLOAT_EQ(world().time().timeScale, 1.15f);
  EXPECT_EQ(UImanager::coinforuplv, 4000);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving.get(), speed + 1.5f);
}

TEST_F(RunHud, MagnetAtLevelFiveLastsTwentyFiveSecondsWithItsBar) {
  settings().setInt("magnet", 5);
  ui().startRoutine(ui().delayslideritemhut(0));
  EXPECT_TRUE(Manageritem::hutcoin);
  ASSERT_NE(world().find("panelsliderhut"), nullptr);
  // The bar counts elapsed tenths of a second: 25 s make a maximum of 250, and the 600 frames run
  // next bring it to 100.
  EXPECT_FLOAT_EQ(ui().timeriteamhut->maxValue(), 250.0f);
  run(60 * 10);
  EXPECT_NEAR(ui().timeriteamhut->value(), 100.0f, 1.0f);
  // The 10 stands for the seconds already run above; the helper measures only what is left.
  EXPECT_NEAR(10 + secondsUntilCleared(Manageritem::hutcoin), 25.0, 2.0 / 60);
  EXPECT_EQ(world().find("panelsliderhut"), nullptr);
}

TEST_F(RunHud, ASecondPickUpRestartsTheFullDuration) {
  ui().startRoutine(ui().delayslideritemx2(0));
  run(60 * 8);
  // Without a restart the first timer would end 2 s from here, so the full 10 s measured below
  // also shows that the old timer no longer clears the flag.
  ui().startRoutine(ui().delayslideritemx2(0));
  // 0.2 s without the power-up, then a fresh 10 s.
  EXPECT_FALSE(Manageritem::x2coin);
  ASSERT_TRUE(runUntil([] { return Manageritem::x2coin.get(); }, 1));
  EXPECT_NEAR(secondsUntilCleared(Manageritem::x2coin), 10.0, 2.0 / 60);
}

TEST_F(RunHud, TimersRunOnGameTime) {
  // At half scale 10 game seconds take 20 unscaled ones, so a timer that counted real time would
  // fail both checks.
  world().time().timeScale = 0.5f;
  const double realFrom = world().time().unscaledTime;
  ui().startRoutine(ui().delayslideritemgiay(0));
  EXPECT_NEAR(secondsUntilCleared(Manageritem::giay), 10.0, 2.0 / 60);
  EXPECT_NEAR(world().time().unscaledTime - realFrom, 20.0, 0.1);
}

TEST_F(RunHud, BoardProtectsForThirtySecondsThenGoes) {
  Playermuving::player->setalowvan();
  ui().startRoutine(ui().delayslideritem(0, "van"));
  EXPECT_TRUE(Manageritem::van);
  ASSERT_NE(world().find("panelslidervan"), nullptr);
  EXPECT_NEAR(secondsUntilCleared(Manageritem::van), 30.0, 2.0 / 60);
  EXPECT_EQ(world().find("panelslidervan"), nullptr);
  // A runner with no board object counts the same as one whose board is inactive.
  EXPECT_EQ(Playermuving::player->van ? Playermuving::player->van->activeSelf() : false, false);
}

TEST_F(RunHud, BoardWhoseFlagIsClearedElsewhereIsPutAway) {
  Playermuving::player->setalowvan();
  ui().startRoutine(ui().delayslideritem(0, "van"));
  run(60);
  Manageritem::van = false;  // a contact ended the protection
  run(10);
  EXPECT_EQ(world().find("panelslidervan"), nullptr);
  EXPECT_EQ(Playermuving::player->van ? Playermuving::player->van->activeSelf() : false, false);
  // Counting the frames before it, this passes the 30 s at which the first timer would have ended.
  run(60 * 31);
  EXPECT_FALSE(Manageritem::van) << "the superseded timer never raises it again";
}

TEST_F(RunHud, JetpackEndsThreeSecondsAfterItsTimerWhileTheFlightLasts) {
  Manageritem::baylongcoin = true;
  ui().startRoutine(ui().delayslideritembay(0));
  ASSERT_NE(world().find("panelsliderbay"), nullptr);
  // The 5 extra frames here and below step just past each boundary, at 10 s and at 13 s, so the
  // checks do not hang on the exact frame.
  run(60 * 10 + 5);
  EXPECT_NEAR(ui().timeriteambay->value(), 100.0f, 0.5f);
  EXPECT_NE(world().find("panelsliderbay"), nullptr) << "the flight goes on 3 s more";
  run(60 * 3 + 5);
  EXPECT_EQ(world().find("panelsliderbay"), nullptr);
}

}  // namespace
