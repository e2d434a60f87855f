// Swipes and the hoverboard's double tap, fed through the engine's pointer.

#include "platform/input/input.hpp"
#include "platform/input/pointer_script.hpp"
#include "runner/manageritem.hpp"
#include "runner/swipe_controls.hpp"
#include "runner_fixture.hpp"
#include "shell/uimanager.hpp"

namespace {

using Dir = SwipeControls::SwipeDirection;

TEST(SwipeClassification, Table) {
  struct Case { float dx, dy; Dir want; };
  const Case cases[] = {
      {100, 0, Dir::Right},   {-100, 0, Dir::Left},  {0, 100, Dir::Jump},   {0, -100, Dir::Duck},
      {100, 60, Dir::Right},  {100, -60, Dir::Right}, {-100, 60, Dir::Left}, {-100, -60, Dir::Left},
      {60, 100, Dir::Jump},   {-60, 100, Dir::Jump},  {60, -100, Dir::Duck}, {-60, -100, Dir::Duck},
      {100, 100, Dir::Null},  {-100, 100, Dir::Null}, {100, -100, Dir::Null}, {-100, -100, Dir::Null},
      {50, 0, Dir::Null},     {85, 0, Dir::Null},     {86, 0, Dir::Right},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwipeControls::classify(c.dx, c.dy, 85.0f), c.want) << c.dx << ", " << c.dy;
}

class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.settle();
    scene.startRun();
    scene.runGame(0.5);  // past z = 1, where swipes begin to count
    ASSERT_GT(scene.position().z, 1.0f);
  }
  engine::Input& pointer() { return scene.host().engine().input(); }
  // Four frames of even steps: a 45 degree swipe stays exactly 45 degrees in floats.
  void swipe(engine::Vec2 from, engine::Vec2 to) {
    engine::queueSwipe(pointer(), from, to, 4);
    scene.runGame(0.8);
  }
  RunnerScene scene;
};

TEST_F(Touch, SwipeRightChangesLaneOnceAndUpJumps) {
  swipe({600, 300}, {900, 300});
  EXPECT_NEAR(scene.position().x, 2.5f, kLaneTolerance) << "one long swipe, one lane";
  const float ground = scene.position().y;
  engine::queueSwipe(pointer(), {600, 200}, {600, 500}, 6);
  scene.run(4);
  EXPECT_GT(scene.body().velocity().y, 1.0f) << "a jump is under way";
  EXPECT_GT(scene.position().y, ground);
}

TEST_F(Touch, DiagonalsAndTheTopEighthGiveNothing) {
  swipe({600, 300}, {840, 540});
  EXPECT_NEAR(scene.position().x, 0.0f, kLaneTolerance);
  // 720 - 720 / 8 = 630: a touch that starts up there is not tracked.
  swipe({600, 640}, {900, 640});
  EXPECT_NEAR(scene.position().x, 0.0f, kLaneTolerance);
  swipe({600, 620}, {900, 620});
  EXPECT_NEAR(scene.position().x, 2.5f, kLaneTolerance);
}

class DoubleTap : public Touch {
 protected:
  void SetUp() override {
    Touch::SetUp();
    scene.world().time().timeScale = 1;
    managerdata::manager->savevan(1 - managerdata::manager->getvan());  // one board in stock
    UImanager::getvan = true;
  }
  // Two taps whose presses are `apartFrames` frames apart.
  void tapTwice(int apartFrames) {
    engine::queueTap(pointer(), {300, 300}, 0);
    engine::queueTap(pointer(), {300, 300}, apartFrames);
    scene.run(apartFrames + 4);
  }
};

TEST_F(DoubleTap, WithinPointTwoSecondsTakesABoard) {
  tapTwice(9);  // 0.15 s at 60 fps
  EXPECT_EQ(managerdata::manager->getvan(), 0);
  EXPECT_TRUE(scene.runner().van->activeSelf()) << "the board is shown";
}

TEST_F(DoubleTap, SlowerTapsOrAFlightDoNot) {
  tapTwice(15);  // 0.25 s
  EXPECT_EQ(managerdata::manager->getvan(), 1);
  scene.run(70);  // the detector re-arms a second after the second press
  Manageritem::baycoin = true;
  tapTwice(9);
  EXPECT_EQ(managerdata::manager->getvan(), 1);
  Manageritem::baycoin = false;
  scene.run(70);
  UImanager::getvan = false;
  tapTwice(9);
  EXPECT_EQ(managerdata::manager->getvan(), 1);
}

// A release counts only after a press the detector saw: otherwise the next single press
// would find both flags set and start the board at once.
TEST_F(DoubleTap, ASingleTapAfterAFingerLiftedUnseenTakesNoBoard) {
  Manageritem::baycoin = true;  // the detector is blind during a flight
  pointer().pushPress({300, 300});
  scene.run(5);
  Manageritem::baycoin = false;
  pointer().pushRelease({300, 300});
  scene.run(30);
  engine::queueTap(pointer(), {300, 300});
  scene.run(10);
  EXPECT_EQ(managerdata::manager->getvan(), 1);

  scene.run(70);
  tapTwice(15);  // too slow; the detector re-arms a second after the second press
  pointer().pushPress({300, 300});
  scene.run(70);  // a finger held down across the re-arm
  pointer().pushRelease({300, 300});
  scene.run(30);
  engine::queueTap(pointer(), {300, 300});
  scene.run(10);
  EXPECT_EQ(managerdata::manager->getvan(), 1);
}

}  // namespace
