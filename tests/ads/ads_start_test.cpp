/*
 * Drives the ad test panel inside the real build list, on an engine without network. The fixture
 * loads the panel's scene and runs one frame; the tests then call the panel's methods directly and
 * read its text, the debug log, the opened URLs and the active scene. Scene changes need a further
 * frame before they can be seen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ads_start.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/build_list.hpp"

namespace {

// The game's build list, started at the ad test panel.
class AdsStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    engine::log().setDebugEnabled(true);  // the ad layer's own lines are read there
    engine::log().clear();
    engine::EngineOptions options;
    options.networkReachable = false;
    game = std::make_unique<engine::Engine>(options);
    railrun::registerBuildList(game->world().scenes());
    game->world().scenes().loadNow(game->world().scenes().indexOf("adstest"));
    game->frame(1.0 / 60);
  }
  // Looked up afresh on each call, since a scene change removes the card and a kept reference
  // would dangle.
  AdsStart& panel() { return *game->world().find("adstestcard")->getComponent<AdsStart>(); }
  std::string shown() { return panel().maintext->text; }

  std::unique_ptr<engine::Engine> game;
};

// In the log line, the first number is the position just past the last dot in the text after the
// last slash, and the second is that text's length. For com.maker.one.png the dot is at 13, giving
// 14 and 17; with no dot it is 0. A slot without a slash is used whole and logs no such line.
TEST_F(AdsStartTest, PrintPackagesShowsTheDrawnSlotAndOpensItsPackagesPage) {
  const struct {
    std::string slot;
    const char* package;   // nullptr: nothing opened
    const char* lastpart;  // nullptr: no such line
  } cases[] = {
      {"http://h.example/icons/com.maker.one.png", "com.maker.one", "lastpart-14getstringlenth17"},
      {"http://h.example/icons/noext", "noext", "lastpart-0getstringlenth5"},
      {"http://h.example/icons/v1.2/", "", "lastpart-0getstringlenth0"},
      {"com.maker.bare", "com.maker.bare", nullptr},
      {"", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    engine::log().clear();
    // Filling all slots with one value makes the random draw predictable.
    BriskoAds::arrpackages.get().fill(c.slot);
    // Opened URLs pile up across the cases, so each one compares with the count taken before its
    // own call.
    const std::size_t opened = game->services().openedUrls().size();
    panel().printpackages();
    EXPECT_EQ(shown(), c.slot);
    EXPECT_TRUE(engine::log().debugContains("print" + c.slot)) << c.slot;
    if (c.lastpart) EXPECT_TRUE(engine::log().debugContains(c.lastpart)) << c.slot;
    else EXPECT_FALSE(engine::log().debugContains("lastpart-")) << c.slot;
    // A null package and an empty one both mean that no page may open.
    if (c.package && *c.package) {
      ASSERT_EQ(game->services().openedUrls().size(), opened + 1) << c.slot;
      EXPECT_EQ(game->services().openedUrls().back(),
                std::string("https://play.google.com/store/apps/details?id=") + c.package);
    } else {
      EXPECT_EQ(game->services().openedUrls().size(), opened) << c.slot;
    }
  }
}

TEST_F(AdsStartTest, StartsWithTheProductNameAndItsEventsAndLevelLoadGoesToTheNextScene) {
  EXPECT_EQ(shown(), AGameUtils::PRODUCT_NAME.get());
  const auto& events = game->services().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().sink, "flurry");
  EXPECT_EQ(events.back().name, "Level Fail");

  engine::SceneManager& scenes = game->world().scenes();
  const int here = scenes.activeScene();
  panel().levelload();  // the last scene of the build: nothing follows
  game->frame(1.0 / 60);
  EXPECT_EQ(scenes.activeScene(), here);
  EXPECT_TRUE(game->world().find("adstestcard"));

  // Appended behind the panel's scene, which was the last, so the same call that did nothing above
  // now has a scene to go to.
  const int after = scenes.addToBuild("after", [](engine::World& world) { world.createObject("aftermarker"); });
  panel().levelload();
  game->frame(1.0 / 60);
  EXPECT_EQ(scenes.activeScene(), after);
  EXPECT_TRUE(game->world().find("aftermarker"));
  EXPECT_FALSE(game->world().find("adstestcard"));
}

}  // namespace
