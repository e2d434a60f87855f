// The placements the game calls: the ad-loading overlay with its delayed interstitial,
// and the scene-start placements.

#include "tests/ads/ad_manager_fixture.hpp"

#include "adconfig/ad_ids.hpp"
#include "ads/ad_calling.hpp"
#include "ads/ad_load_warning.hpp"
#include "ads/scene_placements.hpp"

namespace {

// Only Chartboost interstitials are scripted to succeed, and all three order lists name Chartboost
// alone. The network on screen is therefore known in advance, and the tests only have to check
// when it appears.
class PlacementsTest : public AdManagerTest {
 protected:
  void SetUp() override {
    AdManagerTest::SetUp();
    script("* * fail 0.1");
    script("chartboost interstitial ok 0.1");
    startAds();
    seconds(1);
    for (int list : {0, 1, 2}) BriskoAds::setdata_orderstring(list, "chartboost");
  }
  // Each placement logs this line twice, once when asked and once when its delay has passed. The
  // expected counts therefore grow by two for each placement.
  int interstitialCalls() const { return count("Direct Ad Calling Without Mopub"); }
};

TEST_F(PlacementsTest, TheOverlayShowsAndTheInterstitialComesAfterTheDelay) {
  const struct { int type; const char* list; } cases[] = {{0, "SELECTION"}, {1, "GP"}, {2, "EXIT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    AdIDs::AdDelayValue = "1.5";
    AdLoadWarning& overlay = AdLoadWarning::Instance(game.world());
    overlay.CallAdWarning(c.type);
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    // With a delay of 1.5 s, the check at 1.4 s falls just before the interstitial and the one at
    // 1.6 s just after it.
    seconds(1.4);
    EXPECT_EQ(shownNetwork(), "");
    seconds(0.2);
    EXPECT_EQ(shownNetwork(), "chartboost");
    EXPECT_TRUE(engine::log().debugContains(std::string("Load_Instertitial from Helper  ") + c.list));
    seconds(0.3);
    EXPECT_FALSE(overlay.gameObject().activeSelf());  // it hides itself after the delay
    // The ad must be closed before the next pass, whose first check expects no network on screen.
    networks().closeShownAd();
    seconds(0.5);  // Chartboost caches the next one
  }
  EXPECT_EQ(interstitialCalls(), 6);  // twice per call: asked, and after the delay
}

TEST_F(PlacementsTest, ADelayThatIsNotANumberCountsAsOneSecond) {
  // The delay is kept as text, so it may fail to parse. The fallback of one second is bracketed by
  // checks at 0.9 s and 1.1 s.
  AdIDs::AdDelayValue = "soon";
  AdCalling::showAd(AdType::GP);
  seconds(0.9);
  EXPECT_EQ(shownNetwork(), "");
  seconds(0.2);
  EXPECT_EQ(shownNetwork(), "chartboost");
}

TEST_F(PlacementsTest, OnlyTheFirstMainMenuOfTheProcessGoesWithoutAnInterstitial) {
  // One frame lets the component start. The menu is then destroyed before the wait, so the delayed
  // interstitial must come without it.
  const auto menuStarts = [&] {
    engine::GameObject& menu = game.world().createObject("menu");
    menu.addComponent<MainMenuPrefab>();
    game.frame(kFrame);
    game.world().destroy(menu);
    seconds(1.5);
  };
  menuStarts();
  EXPECT_EQ(interstitialCalls(), 0);
  EXPECT_EQ(count("First Banner"), 1);
  menuStarts();
  EXPECT_EQ(interstitialCalls(), 2);
  game.world().createObject("level").addComponent<LevelPlayerPrefab>();
  seconds(1.5);
  EXPECT_EQ(interstitialCalls(), 4);  // each level start asks for a GP interstitial
}

TEST_F(PlacementsTest, AMenuShownAgainWithoutASceneLoadIsALaterMainMenu) {
  engine::GameObject& menu = game.world().createObject("panelmain");
  menu.setActive(false);  // the scene opens on its loading screen
  // The panel is a separate object from the one holding the component, and it is assigned before
  // the first frame so that the component has it when it starts.
  game.world().createObject("MainMenuPrefab").addComponent<MainMenuPrefab>().menu = &menu;
  game.frame(kFrame);
  menu.setActive(true);  // its first showing belongs to the scene's start
  seconds(1.5);
  EXPECT_EQ(interstitialCalls(), 0);
  EXPECT_EQ(count("First Banner"), 1);
  menu.setActive(false);  // a run, then the results' MENU
  // This frame lets the component run while the panel is hidden, so the hiding and the showing are
  // not folded into one frame.
  game.frame(kFrame);
  menu.setActive(true);
  seconds(1.5);
  EXPECT_EQ(interstitialCalls(), 2);
  EXPECT_EQ(count("First Banner"), 2);
}

TEST_F(PlacementsTest, AClosedHouseAdBringsTheBannerBackUnlessANativeAdStandsThere) {
  engine::GameObject& menu = game.world().createObject("menu");
  menu.addComponent<MainMenuPrefab>();
  game.frame(kFrame);
  // Starting the menu may already have asked for a banner, so the events below are measured
  // against this count.
  const int banners = count("First Banner");
  mediation().raise_fullinster_crossbtn_Event();
  EXPECT_EQ(count("First Banner"), banners + 1);
  mediation().set_is_nativebanercheck(true);
  mediation().raise_fullinster_crossbtn_Event();
  EXPECT_EQ(count("First Banner"), banners + 1);
}

}  // namespace
