// The game scene in a headless engine: the build list, the run start, and a long run
// that must not create objects once the track is built.

#include <gtest/gtest.h>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "runner/playermuving.hpp"
#include "scenes/build_list.hpp"
#include "scenes/ui_kit.hpp"
#include "shell/uimanager.hpp"
#include "track/makesupway.hpp"

namespace {

// A few items (a dozen objects each) may lie on the track ahead at any time.
constexpr std::size_t kItemObjectsAheadAtMost = 60;

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    railrun::registerBuildList(engine.scenes());
  }
  void frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.frame(seconds);
  }

  engine::Engine engine;  // settings in memory
};

// The launch through the boot scene into the game: tests/adconfig/briskolocal_test.cpp.
TEST_F(GameSceneTest, BuildListHoldsTheGameScenesThenTheAdTestPanel) {
  EXPECT_EQ(engine.scenes().sceneCount(), 6);
  EXPECT_EQ(engine.scenes().indexOf("mainlv"), 4);
  EXPECT_EQ(engine.scenes().indexOf("adstest"), 5);
  EXPECT_EQ(engine.scenes().nameOf(0), "consent");
  EXPECT_EQ(engine.scenes().nameOf(1), "boot");
  engine.scenes().loadNow(4);
  frames(2);
  EXPECT_NE(Makesupway::makemap, nullptr);
  EXPECT_NE(UImanager::uimanager, nullptr);
}

TEST_F(GameSceneTest, StartButtonStartsARun) {
  engine.settings().setInt("hd", 1);
  engine.scenes().loadNow(4);
  frames(60);
  EXPECT_EQ(engine.world().find("startbutton"), nullptr) << "the loading screen shows first, and no run before the start-up track is in place";
  int waited = 0;
  for (; waited < 600 && !engine.world().find("startbutton"); ++waited) frames(1);
  engine::GameObject* start = engine.world().find("startbutton");
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(Makesupway::makemap->startTrackPlaced());
  ASSERT_TRUE(engine::click(*start->getComponent<engine::Button>()));
  frames(90);  // 1.3 s of intro, then the run
  EXPECT_TRUE(Playermuving::isplay);
  EXPECT_EQ(engine.world().find("startbutton"), nullptr);
  EXPECT_GE(Playermuving::speedmuving.get(), 5.0f);
  EXPECT_FLOAT_EQ(engine.world().time().timeScale, 0.8f);
}

TEST_F(GameSceneTest, TenMinutesOfRunningLeaveNoObjectsBehind) {
  engine.settings().setInt("hd", 1);
  engine.scenes().loadNow(4);
  frames(300);  // the track and its pool are built
  ASSERT_NE(UImanager::uimanager, nullptr);
  UImanager::uimanager->play();
  frames(90);
  ASSERT_TRUE(Playermuving::isplay);
  // A ghost runner: no contacts end this run, it only moves the track along.
  Playermuving* runner = Playermuving::player;
  runner->capsule()->setEnabled(false);
  runner->rb->setUseGravity(false);
  frames(120);
  const std::size_t built = engine.world().objects().size();
  const float startZ = runner->transform().position().z;
  // 10 minutes of game time at frames of 1/30 s and the run's time scale.
  while (engine.world().time().time < 630) frames(30, 1.0 / 30);
  // Only the items on the track come and go; passed ones are destroyed.
  EXPECT_LE(engine.world().objects().size(), built + kItemObjectsAheadAtMost);
  EXPECT_TRUE(Playermuving::isplay);
  EXPECT_GT(runner->transform().position().z - startZ, 5000.0f);
  EXPECT_GT(Makesupway::checkshowx.get(), runner->transform().position().z);
}

TEST_F(GameSceneTest, SecondDeathResetWithinItsWindowDoesNothing) {
  engine.settings().setInt("hd", 1);
  engine.scenes().loadNow(4);
  frames(300);
  Makesupway* track = Makesupway::makemap;
  ASSERT_NE(track, nullptr);
  const float before = track->allemty.front()->transform().position().z;
  track->startRoutine(track->MuvingbackAllemtyWendie());
  frames(2);
  track->startRoutine(track->MuvingbackAllemtyWendie());
  frames(2);
  const float after = track->allemty.front()->transform().position().z;
  EXPECT_NEAR(after - before, -300.0f, 0.01f) << "moved back once";
  frames(40);  // the window closes after 0.5 s
  track->startRoutine(track->MuvingbackAllemtyWendie());
  frames(2);
  EXPECT_NEAR(track->allemty.front()->transform().position().z - after, -300.0f, 0.01f);
}

// The high-score screen's flat picture of each character wears the figure's colours.
TEST_F(GameSceneTest, EachCharacterLooksTheSameInTheSceneAndOnTheScreens) {
  engine.scenes().loadNow(4);
  frames(2);
  for (const char* name : {"nvchinh", "nvgirl", "nvgau"}) {
    const engine::GameObject* chest = nullptr;
    const engine::GameObject* picture = nullptr;
    for (const auto& o : engine.world().objects()) {
      if (o->name() != name || !o->transform().parent()) continue;
      if (o->transform().parent()->gameObject().name() == "player") chest = o->findChild("hips/torso/chest");
      if (o->transform().parent()->gameObject().name() == "Lischaracter") picture = o->findChild("picture");
    }
    ASSERT_TRUE(chest && picture) << name;
    const engine::Bitmap* painted = engine::sprites().find(picture->getComponent<engine::Image>()->sprite);
    ASSERT_NE(painted, nullptr) << name;
    const std::uint8_t* shirt = painted->pixel(painted->width / 2, painted->height * 55 / 100);
    const engine::Color chestColor = chest->getComponent<engine::MeshRenderer>()->material.color;
    const float wanted[3] = {chestColor.r, chestColor.g, chestColor.b};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(shirt[c] / 255.0f, wanted[c], 1.0f / 255) << name << " component " << c;
  }
}

// The results' buttons stand as high as each other, the video offer too; and the mystery
// box sits on a card of its own, not straight on its backdrop.
TEST_F(GameSceneTest, ScreensKeepTheirButtonsAlikeAndTheirCards) {
  engine.scenes().loadNow(4);
  frames(2);
  const auto named = [this](std::string_view name) -> const engine::GameObject* {
    for (const auto& o : engine.world().objects())
      if (o->name() == name) return o.get();
    return nullptr;
  };
  const auto height = [&](std::string_view name) {
    const engine::GameObject* o = named(name);
    return o ? o->getComponent<engine::RectTransform>()->sizeDelta.y : -1.0f;
  };
  EXPECT_GT(height("Playagainshowhide"), 0);
  for (const char* name : {"watchvideo", "Again"}) EXPECT_EQ(height(name), height("Playagainshowhide")) << name;
  const engine::GameObject* box = named("box");
  ASSERT_NE(box, nullptr);
  const engine::GameObject& holder = box->transform().parent()->gameObject();
  EXPECT_NE(holder.name(), "panelbox");
  const engine::GameObject* face = holder.findChild("shape");
  EXPECT_TRUE(face && face->getComponent<engine::Image>()) << holder.name() << " is no card";
}

// The shop's tabs show which page is on: the one pressed, the coins page the controller
// opens, and again the page the shop was left on when the menu reopens it.
TEST_F(GameSceneTest, TheShopsTabsMarkThePageOnShow) {
  engine.scenes().loadNow(4);
  frames(2);
  const auto named = [this](std::string_view name) -> engine::GameObject* {
    for (const auto& o : engine.world().objects())
      if (o->name() == name) return o.get();
    return nullptr;
  };
  UImanager::uimanager->onpenshop();
  frames(1);
  const char* const tabs[] = {"tabUPGRADES", "tabITEMS", "tabHEROES", "tabOUTFITS", "tabCOINS"};
  const auto expectMarked = [&](std::string_view marked) {
    for (const char* tab : tabs) {
      const engine::Color color = named(tab)->getComponent<engine::Image>()->color;
      EXPECT_EQ(color == railrun::kit::kSunset, tab == marked) << tab << " with " << marked << " on show";
    }
  };
  expectMarked("tabUPGRADES");
  ASSERT_TRUE(engine::click(*named("tabHEROES")->getComponent<engine::Button>()));
  frames(1);
  expectMarked("tabHEROES");
  ASSERT_TRUE(engine::click(*named("tabCOINS")->getComponent<engine::Button>()));
  frames(1);
  expectMarked("tabCOINS");
  UImanager::uimanager->onpenshop();
  frames(1);
  expectMarked("tabHEROES");
}

}  // namespace
