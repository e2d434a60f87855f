// The crash, the continue offer and the end of a run, in the real game scene.

#include "tests/shell/hud_fixture.hpp"

#include <map>

#include "runner/manageritem.hpp"

namespace {

// These tests all begin with a run in progress at time scale 1, with the runner's capsule off, so
// the only crashes are the ones a test asks for.
class ContinueOffer : public HudScene {
 protected:
  void SetUp() override {
    HudScene::SetUp();
    startRun();
  }
};

TEST_F(ContinueOffer, OpensAfterAQuarterSecondAndRunsOutAfterTwoAndAHalf) {
  const double crashed = now();
  crash();
  ASSERT_TRUE(waitForOffer());
  // The clock is read only between whole frames, so the opening can be seen up to one frame away
  // from 0.25 s.
  EXPECT_NEAR(now() - crashed, 0.25, 1.0 / 60);
  EXPECT_FALSE(Playermuving::isplay);
  EXPECT_EQ(shown("showhighscoreinpanellost"), "BEST SCORE: " + std::to_string(data().getmuving()));

  // Every step of 0.025 s: the number reads 5 for the first 20 steps, 1 for the last 20.
  std::string firstSteps, lastSteps;
  for (int step = 1; step <= 100 && offerOpen(); ++step) {
    // Each deadline is counted from the crash, not from the last sample, so rounding to frames
    // never adds up. A step is 1.5 frames: step 1 falls due at 0.275 s and is seen on frame 17,
    // step 2 at 0.3 s on frame 18. The 1e-9 absorbs floating-point error when a deadline falls
    // exactly on a frame.
    ASSERT_TRUE(runUntil([&] { return now() >= crashed + 0.25 + 0.025 * step - 1e-9; }, 1));
    if (step <= 20) firstSteps += ui().showdelay->text;
    if (step > 80) lastSteps += ui().showdelay->text;
  }
  // One character is gathered per sample, so the length counts too: an offer that closed early
  // would leave the second string short of 20.
  EXPECT_EQ(firstSteps, std::string(20, '5'));
  EXPECT_EQ(lastSteps, std::string(20, '1'));
  // The hundredth step ends the run: the offer closes and the results follow.
  run(1);
  // 0.25 s to open plus 100 steps of 0.025 s makes 2.75 s; the extra frame just run is why two
  // frames are allowed.
  EXPECT_NEAR(now() - crashed, 2.75, 2.0 / 60);
  EXPECT_FALSE(offerOpen());
  EXPECT_TRUE(runUntil([this] { return world().find("Playagainshowhide") != nullptr; }, 3));
  EXPECT_EQ(ui().checkthedie, 0);
  // settle() had raised this to INT_MAX, so reading 2000 shows that it was set again after the run
  // began.
  EXPECT_EQ(UImanager::coinforuplv, 2000);
}

TEST_F(ContinueOffer, PriceRisesWithEveryCrashOfTheRunAndEachPaidContinueGivesOneBoard) {
  settings().setInt("key", 100);
  settings().setInt("van", 0);
  int keys = 100;
  // The four prices add up to 27, so 100 keys cover them all and 73 remain. The crashes must stay
  // within one run, since a new run starts the price at 1 again.
  for (int price : {1, 2, 8, 16}) {
    crash();
    ASSERT_TRUE(waitForOffer());
    EXPECT_EQ(shown("yourkeyneed"), std::to_string(price));
    // Read after the offer has opened and before paying, so the difference below belongs to the
    // continue alone.
    const int boards = data().getvan();
    payAndRunOn();
    keys -= price;
    EXPECT_EQ(data().getkey(), keys) << "price " << price;
    EXPECT_EQ(data().getvan(), boards + 1) << "a paid continue gives exactly one board";
  }
}

TEST_F(ContinueOffer, TooFewKeysShowsTheNoticeAndTheCountdownGoesOn) {
  settings().setInt("key", 0);
  const int boards = data().getvan();
  crash();
  ASSERT_TRUE(waitForOffer());
  run(10);
  EXPECT_TRUE(press("ontheseleckey"));
  run(3);
  EXPECT_EQ(world().find("notinapkey") != nullptr, true);
  EXPECT_FALSE(UImanager::selectkey);
  EXPECT_TRUE(press("ontheseleckey")) << "the player may tap again";
  run(3);
  EXPECT_TRUE(offerOpen());
  // Three seconds is longer than the whole 2.5 s countdown, so an offer still open by then was
  // held up by the refused taps.
  EXPECT_TRUE(runUntil([this] { return !offerOpen(); }, 3));
  EXPECT_FALSE(Playermuving::isplay);
  EXPECT_EQ(data().getkey(), 0);
  EXPECT_EQ(data().getvan(), boards) << "a refused tap grants nothing";
  EXPECT_EQ(ui().checkthedie, 0) << "the run has ended";
}

TEST_F(ContinueOffer, EachCoinIsBankedOnceAcrossCrashesAndRepeatedCalls) {
  settings().setInt("key", 10);
  const int balance = data().Getcoin();
  UImanager::coin = 10;
  crash();
  ui().Lost();  // the chaser's catch reports the same crash again
  EXPECT_EQ(data().Getcoin(), balance + 10);
  payAndRunOn();
  // The counter holds the run's total, not the coins since the last crash. With 10 already banked,
  // the second crash may add only 5, giving balance + 15 and not balance + 25.
  UImanager::coin = 15;  // five more after the continue
  crash();
  EXPECT_EQ(data().Getcoin(), balance + 15);
  ASSERT_TRUE(waitForOffer());
  EXPECT_TRUE(runUntil([this] { return !offerOpen(); }, 3));
  EXPECT_EQ(data().Getcoin(), balance + 15);
}

TEST_F(ContinueOffer, ASecondLostForOneCrashOpensOneOffer) {
  crash();
  ui().Lost();
  EXPECT_EQ(ui().checkthedie, 1);
  ASSERT_TRUE(waitForOffer());
  EXPECT_EQ(ui().showbane, 1);
}

TEST_F(ContinueOffer, PoweredUpRunnerLosesItsPowerUpsWhenTheOfferOpens) {
  ui().startRoutine(ui().delayslideritemx2(0));
  run(2);
  // Checked first so that the false after the offer opens is a real change and not a power-up that
  // never started.
  ASSERT_TRUE(Manageritem::x2coin);
  crash();
  ASSERT_TRUE(waitForOffer());
  EXPECT_FALSE(Manageritem::x2coin);
  run(10);
  EXPECT_EQ(world().find("panelsliderx2"), nullptr);
}

// Starting the run is left to each test, because some must store a best score or a character
// before play begins.
class Results : public HudScene {};

TEST_F(Results, ScoreEqualToTheBestIsNotANewHighScore) {
  settings().setInt("coinmuving", 500);
  startRun();
  // Set after startRun() with no frame before the crash, so the score compared with the stored
  // best is exactly 500.
  UImanager::coinmuving = 500;
  UImanager::coin = 40;
  crash();
  EXPECT_FALSE(ui().showthenewsocore);
  ASSERT_TRUE(waitForOffer());
  ASSERT_TRUE(runUntil([this] { return world().find("panellost") != nullptr; }, 4));
  EXPECT_EQ(world().find("newcoinmaxmung"), nullptr);
  // The count-up ends on the exact numbers.
  run(150);
  EXPECT_EQ(shown("yourcoinmuvingnow"), "500");
  EXPECT_EQ(shown("yourcoinnow"), "40");
  EXPECT_EQ(shown("yourcoinmuving"), "500");
  // The running score is already cleared while the labels still show 500, so the labels must not
  // depend on it at this point.
  EXPECT_EQ(UImanager::coinmuving, 0);
}

TEST_F(Results, CoinsTakenAfterTheCrashAreBankedAndTalliedWithTheRun) {
  startRun();
  const int balance = data().Getcoin();
  UImanager::coin = 5;
  crash();
  ASSERT_TRUE(waitForOffer());
  UImanager::coin = 7;  // the magnet's last coins reach the crashed runner
  ASSERT_TRUE(runUntil([this] { return world().find("panellost") != nullptr; }, 4));
  run(150);
  EXPECT_EQ(shown("yourcoinnow"), "7");
  // 5 coins were banked at the crash and the total then rose to 7, so the end of the run adds just
  // 2: neither balance + 5 nor balance + 12 would be right.
  EXPECT_EQ(data().Getcoin(), balance + 7);
  EXPECT_EQ(shown("yourcoin"), std::to_string(balance + 7));
}

TEST_F(Results, BeatingTheBestShowsTheScreenWithTheCurrentCharacter) {
  settings().setInt("coinmuving", 500);
  settings().setString("nowcharacter", "nvgau");
  startRun();
  UImanager::coinmuving = 501;
  crash();
  EXPECT_TRUE(ui().showthenewsocore);
  // The new best is stored at the crash itself, before the offer opens, so a later crash in the
  // same run is measured against 501.
  EXPECT_EQ(data().getmuving(), 501);
  ASSERT_TRUE(waitForOffer());
  ASSERT_TRUE(runUntil([this] { return world().find("newcoinmaxmung") != nullptr; }, 4));
  EXPECT_EQ(shown("newsoccoretxt"), "501");
  EXPECT_NE(world().find("Canvas/opennewHideSocore/Lischaracter/nvgau"), nullptr);
  EXPECT_EQ(world().find("Canvas/opennewHideSocore/Lischaracter/nvgirl"), nullptr);
  EXPECT_EQ(world().find("Canvas/opennewHideSocore/Lischaracter/nvchinh"), nullptr);
  ASSERT_TRUE(press("tabtabcontinued"));
  run(150);
  EXPECT_EQ(world().find("newcoinmaxmung"), nullptr);
  EXPECT_EQ(shown("yourcoinmuvingnow"), "501");
}

TEST_F(Results, PlayAgainStartsAFreshRun) {
  startRun();
  crash();
  ASSERT_TRUE(waitForOffer());
  // Pressed as soon as the results show, before they have finished arming.
  ASSERT_TRUE(runUntil([this] { return world().find("Playagainshowhide") != nullptr; }, 5));
  ASSERT_TRUE(press("Playagainshowhide"));
  EXPECT_TRUE(Playermuving::isplay);
  // Read straight after the press, before settle() puts the time scale back to 1.
  EXPECT_FLOAT_EQ(world().time().timeScale, 0.8f);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving.get(), 15.0f);
  EXPECT_EQ(world().find("panellost"), nullptr);
  EXPECT_FALSE(press("Playagainshowhide")) << "disarmed until the run is under way";
  settle();
  crash();
  EXPECT_EQ(ui().checkthedie, 1);
  ASSERT_TRUE(waitForOffer());
  // The first run had already crashed once, so a price carried over would read 2 here.
  EXPECT_EQ(shown("yourkeyneed"), "1") << "a new run starts the price again";
}

TEST_F(Results, AMysteryBoxOfTheRunOpensBeforeTheResults) {
  startRun();
  Manageritem::box = true;
  const int coins = data().Getcoin(), keys = data().getkey(), boards = data().getvan();
  crash();
  ASSERT_TRUE(waitForOffer());
  ASSERT_TRUE(runUntil([this] { return world().find("panelbox") != nullptr; }, 4));
  EXPECT_FALSE(Manageritem::box);
  EXPECT_EQ(world().find("panellost"), nullptr);
  ASSERT_TRUE(press("box"));
  const std::string prize = shown("yourrandumitembox");
  // Folds three balances into one number: a coin counts 1, a board 100 and a key 1000. Three
  // boards give 300, which is the value listed for "x3 skateboard" below.
  const int gained = (data().Getcoin() - coins) + 1000 * (data().getkey() - keys) + 100 * (data().getvan() - boards);
  const std::map<std::string, int> prizes{
      {"Get 500 coin", 500}, {"Get 1000 coin", 1000}, {"x3 skateboard", 300}, {"x1 Key revival", 1000}};
  // A label that is not showing reads "<hidden>", which is no key of the map, so this stops the
  // test before at() could throw.
  ASSERT_TRUE(prizes.count(prize)) << prize;
  EXPECT_EQ(gained, prizes.at(prize));
  run(60 * 6);
  // The result of this press is ignored on purpose: whether or not the box still takes a tap, the
  // label and the balances must stay as they were.
  press("box");
  EXPECT_EQ(shown("yourrandumitembox"), prize) << "one box, one prize";
  EXPECT_EQ((data().Getcoin() - coins) + 1000 * (data().getkey() - keys) + 100 * (data().getvan() - boards), gained);
  ASSERT_TRUE(press("closebox"));
  EXPECT_EQ(world().find("panelbox"), nullptr);
  EXPECT_TRUE(runUntil([this] { return world().find("Playagainshowhide") != nullptr; }, 4));
}

// MENU after a run shows the menu's view, wherever down the track the run ended.
TEST_F(Results, MenuBringsTheCameraBackToTheMenusView) {
  // The transforms are held by reference and follow their objects, while the offsets and rotations
  // taken from them are copies that keep the launch view for comparison.
  const engine::Transform& eye = world().find("Main Camera")->transform();
  const engine::Transform& runner = Playermuving::player->transform();
  const engine::Vec3 offset = eye.position() - runner.position();
  const engine::Quat facing = eye.rotation();
  const engine::Transform& figure = Playermuving::player->playermodol->transform();
  const engine::Vec3 figureSeen = figure.position() - eye.position();
  const engine::Quat figureFacing = figure.rotation();
  settings().setInt("coinmuving", 1000000);  // no new high score on the way
  startRun();
  run(120);
  crash();
  ASSERT_TRUE(waitForOffer());
  ASSERT_TRUE(runUntil([this] { return world().find("Playagainshowhide") != nullptr; }, 5));
  run(150);  // the results have armed
  // Without real distance covered, a camera that was never brought back could still pass the
  // checks below.
  ASSERT_GT(runner.position().z, 20.0f) << "the run went down the track";
  ASSERT_TRUE(press("Again"));
  run(1);
  const engine::Vec3 after = eye.position() - runner.position();
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(after[i], offset[i], 0.01f) << "axis " << i;  // the runner settles a few mm at launch
  // A quaternion and its negative are the same turn, so the absolute dot product is compared with
  // 1. A tolerance of 1e-4 allows about 1.6 degrees; the 1e-3 used for the figure allows about 5.
  EXPECT_NEAR(std::abs(glm::dot(eye.rotation(), facing)), 1.0f, 1e-4f) << "faces the hero as at launch";
  run(10);  // the menu pose settles over a few frames
  // Measured from the camera and not in world space, because the runner ends far from where it was
  // at launch.
  const engine::Vec3 seen = figure.position() - eye.position();
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], figureSeen[i], 0.05f) << "the hero stands where it stood, axis " << i;
  EXPECT_NEAR(std::abs(glm::dot(figure.rotation(), figureFacing)), 1.0f, 1e-3f) << "turned to the camera as at launch";
  ASSERT_TRUE(press("startbutton"));
  EXPECT_TRUE(runUntil([] { return Playermuving::isplay.get(); }, 5)) << "PLAY starts the next run";
}

}  // namespace
