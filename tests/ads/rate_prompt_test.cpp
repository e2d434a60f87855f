// The menu's rate panel, as the game scene builds it: its buttons go through RateMe, and
// the store page it opens is told on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "adconfig/brisko_ads.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/headless_host.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/build_list.hpp"

namespace {

TEST(RatePrompt, RateNowSendsItsEventAndOpensTheStoreAndBothButtonsLeadToTheDailyReward) {
  const struct {
    const char* button;
    bool dailyFlag;
    int events;  // "RateUs MainMenu"
    bool storeOpened;
    bool dailyShown;
  } cases[] = {
      {"ratenow", true, 1, true, true},
      {"ratenow", false, 1, true, false},
      {"ratelater", true, 0, false, true},
      {"ratelater", false, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.dailyFlag ? " with" : " without") + " the daily reward");
    engine::resetClassState();
    engine::log().setEcho(false);
    BriskoAds::RatePanelMainD = true;
    BriskoAds::AD_DailyRewardFlag = c.dailyFlag;
    engine::HeadlessHost host;
    railrun::registerBuildList(host.engine().scenes());
    host.engine().settings().setInt("hd", 1);
    host.engine().scenes().loadNow(4);
    host.run(320);  // the loading screen, then the menu under its rate panel
    engine::World& world = host.world();
    ASSERT_NE(world.find("Rate"), nullptr);
    ASSERT_TRUE(engine::click(*world.find(c.button)->getComponent<engine::Button>()));
    host.run(1);
    EXPECT_EQ(world.find("Rate"), nullptr);
    const auto& events = host.engine().services().events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const auto& e) { return e.sink == "flurry" && e.name == "RateUs MainMenu"; }),
              c.events);
    const auto& opened = host.engine().services().openedUrls();
    EXPECT_EQ(std::any_of(opened.begin(), opened.end(),
                          [](const std::string& url) { return url.find("com.railrun.game") != std::string::npos; }),
              c.storeOpened);
    // The player is told the address, a desktop having perhaps no browser to show it.
    engine::GameObject* notice = world.find("linknoticeaddress");
    EXPECT_EQ(notice != nullptr, c.storeOpened);
    if (notice && !opened.empty()) EXPECT_EQ(notice->getComponent<engine::Text>()->text, opened.back());
    EXPECT_EQ(world.find("DailyRewardPanel") != nullptr, c.dailyShown);
    EXPECT_EQ(world.find("DailyRewardButton") != nullptr, c.dailyShown);
  }
}

}  // namespace
