// The speed boost gauge in the real game scene, on a ghost runner that nothing stops.

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "runner/slideraxspeed.hpp"
#include "scenes/build_list.hpp"
#include "shell/uimanager.hpp"

namespace {

class BoostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The run's state lives in static members, which would otherwise carry over from the test
    // before.
    engine::resetClassState();
    engine::log().setEcho(false);
    railrun::registerBuildList(engine.scenes());
    engine.settings().setInt("hd", 1);
    engine.scenes().loadNow(4);
    frames(2);
    // Waits for the menu's start button, giving up after 900 frames, which is 15 seconds at this
    // frame time.
    for (int i = 0; i < 900 && !engine.world().find("startbutton"); ++i) frames(1);
    ASSERT_NE(UImanager::uimanager, nullptr);
    UImanager::uimanager->play();
    frames(120);
    ASSERT_TRUE(Playermuving::isplay);
    Playermuving* runner = Playermuving::player;
    // Without its capsule the runner passes through obstacles, but through the floor as well, so
    // gravity has to go with it.
    runner->capsule()->setEnabled(false);
    runner->rb->setUseGravity(false);
    UImanager::coinforuplv = INT_MAX;  // no speed ramp
    gauge = Slideraxspeed::instance;
    ASSERT_NE(gauge, nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
  }
  // Goes by the world's clock rather than a frame count, so at least s seconds pass whatever the
  // time scale, with up to a frame more.
  void gameSeconds(double s) {
    const double until = engine.world().time().time + s;
    while (engine.world().time().time < until) frames(1);
  }
  // No frame runs between the coins, so icons sent by the first ones are still in flight when the
  // last is counted.
  void charge(int coins) {
    for (int i = 0; i < coins; ++i) gauge->Getvalue();
  }
  float fieldOfView() { return engine.world().findWithTag("MainCamera")->getComponent<engine::Camera>()->fieldOfView; }

  engine::Engine engine;
  Slideraxspeed* gauge = nullptr;
};

TEST_F(BoostTest, GaugeIsFullOnThe201stCoinAndSendsAtMost15Icons) {
  charge(200);
  EXPECT_LT(gauge->fill(), 1.0f);
  // The label already reads 100% at 200 coins while the fill is below 1. The boost goes by the
  // fill, which is why the click below does nothing.
  EXPECT_EQ(gauge->_Showloaddelay->text, "100%");
  EXPECT_TRUE(gauge->Hidecoin.empty()) << "15 icons in flight, the rest charge without one";
  gauge->ClicToMaxSpeed();
  EXPECT_FALSE(Slideraxspeed::IntheuseingItem) << "not yet full";
  charge(1);
  EXPECT_EQ(gauge->fill(), 1.0f);
  // The gauge is full by now, so the flight flag is what holds the boost back.
  Manageritem::baylongcoin = true;
  gauge->ClicToMaxSpeed();
  EXPECT_FALSE(Slideraxspeed::IntheuseingItem) << "no boost while a jetpack flies";
  frames(90);
  EXPECT_EQ(gauge->Hidecoin.size(), static_cast<std::size_t>(Slideraxspeed::kIcons)) << "the icons came home";
}

TEST_F(BoostTest, BoostDoublesTheSpeedWidensTheViewAndHalvesAtTheEnd) {
  struct Case {
    float start, during, after;
  };
  // The expected speeds fit doubling with a floor of 30, then halving: 10 doubles to 20, is raised
  // to 30 and ends at 15, faster than it began, while 20 goes to 40 and back to 20.
  for (const Case c : {Case{10, 30, 15}, Case{20, 40, 20}, Case{28, 56, 28}}) {
    charge(201);
    Playermuving::speedmuving = c.start;
    gauge->ClicToMaxSpeed();
    ASSERT_TRUE(Slideraxspeed::IntheuseingItem);
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, c.during);
    gameSeconds(2);
    EXPECT_FLOAT_EQ(fieldOfView(), 100);
    // Together with the 2 seconds above this makes 10.5 since the click, by which time the boost
    // has run out.
    gameSeconds(8.5);
    EXPECT_FALSE(Slideraxspeed::IntheuseingItem);
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, c.after) << "started at " << c.start;
    // The view needs time to narrow again, and the next case must start from the normal one.
    gameSeconds(4);
    EXPECT_FLOAT_EQ(fieldOfView(), 75);
    EXPECT_TRUE(Playermuving::isplay);
  }
}

TEST_F(BoostTest, CrashDuringTheBoostEndsItWithoutRestartingTheRun) {
  charge(201);
  Playermuving::speedmuving = 16;
  gauge->ClicToMaxSpeed();
  gameSeconds(1);
  Playermuving::player->enterthedie();
  ASSERT_FALSE(Playermuving::isplay);
  // The boost had doubled 16 to 32. Soon after the crash the speed is back at 16, but ending the
  // boost must not set the run going again.
  gameSeconds(0.15);
  EXPECT_FALSE(Slideraxspeed::IntheuseingItem);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16);
  gameSeconds(0.6);
  EXPECT_FALSE(Playermuving::isplay) << "the continue offer is open: the run must stay stopped";
}

}  // namespace
