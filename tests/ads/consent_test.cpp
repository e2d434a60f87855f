/*
 * Plays through the consent screen as a user would over several launches. Scene 0 asks and scene 1
 * is where the game goes on; the ConsentAd setting decides between them. A launch is imitated by
 * resetting class state while the engine and its settings stay, so the tests can tell what is
 * remembered on disk from what lasts for one run only.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ads_consent.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "scenes/build_list.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

class ConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    engine::log().setDebugEnabled(true);  // the ad layer's own lines are read there
    engine::log().clear();
    engine::EngineOptions options;
    options.networkReachable = false;
    game = std::make_unique<engine::Engine>(options);
    railrun::registerBuildList(game->scenes());
  }
  void launch() {
    engine::resetClassState();  // a new process; the settings stay
    game->scenes().loadNow(0);
    game->frame(kFrame);
    game->frame(kFrame);
  }
  // A missing object counts as not shown, so a false result can also mean that the scene has been
  // left.
  bool shown(const char* name) {
    engine::GameObject* object = game->world().find(name);
    return object && object->activeInHierarchy();
  }
  void press(const char* name) {
    // The click itself must be accepted; the frames after it let its effects, including a scene
    // change, take place before the test looks.
    ASSERT_TRUE(engine::click(*game->world().find(name)->getComponent<engine::Button>())) << name;
    game->frame(kFrame);
    game->frame(kFrame);
  }
  // Counts by name over all sinks and since the engine was made, so launches do not start it again
  // at zero.
  int events(const char* name) const {
    const auto& all = game->services().events();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.name == name; }));
  }

  std::unique_ptr<engine::Engine> game;
};

TEST_F(ConsentTest, AsksUntilOkThenLaterLaunchesGoOnAtOnce) {
  launch();
  EXPECT_EQ(game->scenes().activeScene(), 0);
  EXPECT_TRUE(shown("consentad_untickpanel"));
  EXPECT_FALSE(shown("consenttad_tickpanel"));
  // Which of the two names is tried depends on the build's setup, so either line will do.
  EXPECT_TRUE(engine::log().debugContains("filenotfound RailRunConsentS1.jpg") ||
              engine::log().debugContains("filenotfound ConsentS1.jpg"));

  press("consenttick");
  EXPECT_TRUE(shown("consenttad_tickpanel"));
  EXPECT_FALSE(shown("consentad_untickpanel"));
  press("consentuntick");
  EXPECT_TRUE(shown("consentad_untickpanel"));
  // Ticking and unticking only swap the panels; nothing is stored until OK is pressed.
  EXPECT_FALSE(game->settings().has("ConsentAd"));

  press("consentok");
  EXPECT_EQ(game->settings().getInt("ConsentAd"), 1);
  EXPECT_EQ(game->scenes().activeScene(), 1);

  launch();
  EXPECT_EQ(game->scenes().activeScene(), 1);
}

// The second load comes without a class-state reset, so it belongs to the same run. Then the
// stored consent no longer moves on to scene 1, and neither panel appears.
TEST_F(ConsentTest, ASecondVisitInTheSameRunStaysWithoutTheUntickPanel) {
  game->settings().setInt("ConsentAd", 1);
  launch();
  ASSERT_EQ(game->scenes().activeScene(), 1);
  game->scenes().loadNow(0);
  game->frame(kFrame);
  EXPECT_EQ(game->scenes().activeScene(), 0);
  EXPECT_FALSE(shown("consentad_untickpanel"));
  EXPECT_FALSE(shown("consenttad_tickpanel"));
}

// Withdrawing stores 0 and keeps the key, so the next launch must go by the value and not by
// whether the key exists.
TEST_F(ConsentTest, WithdrawalFromTheMenuAsksAgainOnTheNextLaunch) {
  game->settings().setInt("ConsentAd", 1);
  launch();
  AdsConsentFirstController::On_withdraw();
  EXPECT_EQ(game->settings().getInt("ConsentAd"), 0);
  EXPECT_EQ(events("Main Menu Consent UnCheck"), 1);
  launch();
  EXPECT_EQ(game->scenes().activeScene(), 0);
  EXPECT_TRUE(shown("consentad_untickpanel"));
  // Consent can also be given back from the menu, which stores 1 again and sends its own event.
  AdsConsentFirstController::On_consentokMainbutton();
  EXPECT_EQ(game->settings().getInt("ConsentAd"), 1);
  EXPECT_EQ(events("Main Menu Consent Check"), 1);
}

}  // namespace
