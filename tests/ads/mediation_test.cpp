// The mediation over the simulated networks: order lists, the rotation, the fallback,
// rewarded videos and banners.

#include "tests/ads/ad_manager_fixture.hpp"

#include "adconfig/ad_ids.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/facebook_ads.hpp"
#include "ads/applovin_ads.hpp"
#include "ads/ironsource_ads.hpp"
#include "ads/watch_video_caller.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "scenes/ad_screens.hpp"
#include "shell/managerdata.hpp"

namespace {

using engine::AdKind;

class MediationTest : public AdManagerTest {};

TEST_F(MediationTest, WithEveryNetworkFailingEachIsAskedOncePerPassThenTheFallbackRuns) {
  // Scripted before startAds(), so the start-up loads already get this answer; the second that
  // follows lets those failures arrive before anything is counted.
  script("* * fail 0.1");
  startAds();
  seconds(1);
  // The number picks the order list, and each list goes with its own call in these tests: 0 with
  // Load_Instertitial_Selection_Ad, 1 with Load_Instertitial_GP_Ad, 2 with Load_Instertitial, 3
  // with Load_Banner_Ad and 4 with the rewarded videos.
  BriskoAds::setdata_orderstring(1, "admob,fb,chartboost");
  // Start-up has made requests of its own, so the checks subtract these starting counts. No time
  // runs after the call below, which means all three passes and the fallback happen inside it.
  const int admob = loads("admob", AdKind::Interstitial), fb = loads("fb", AdKind::Interstitial);
  mediation().Load_Instertitial_GP_Ad();
  EXPECT_EQ(loads("admob", AdKind::Interstitial) - admob, 3);  // three passes, one request each
  EXPECT_EQ(loads("fb", AdKind::Interstitial) - fb, 3);
  // The fallback runs its three choices twice (StartApp, GIF, image), each round an event.
  EXPECT_EQ(count("ADShow Not AT ALL"), 2);
  EXPECT_EQ(count("ADShow Not AT ALL", "facebook"), 0);  // that SDK was never initialised
  EXPECT_EQ(mediation().countlastattempt, 0);
  EXPECT_EQ(shownNetwork(), "");
}

TEST_F(MediationTest, TheFirstReadyNetworkOfTheListShowsAndItsCloseButtonEndsIt) {
  script("* * fail 0.1");
  // This narrower line takes chartboost's interstitials out of the general failure set just above.
  // Chartboost stands third in the list, so admob and fb have to be passed over first, and
  // applovin is not reached.
  script("chartboost interstitial ok 0.1");
  startAds();
  seconds(1);
  BriskoAds::setdata_orderstring(0, "admob,fb,chartboost,applovin");
  mediation().Load_Instertitial_Selection_Ad();
  EXPECT_EQ(shownNetwork(), "chartboost");
  EXPECT_EQ(count("ADShow Chartboost"), 1);
  EXPECT_EQ(count("ADShow Not AT ALL"), 0);
  seconds(0.1);
  engine::GameObject* close = game.world().find("testadclose");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(engine::click(*close->getComponent<engine::Button>()));
  EXPECT_EQ(shownNetwork(), "");
}

TEST_F(MediationTest, AShowThatFailsPutsNothingOnScreenAndTheNextCallFallsBack) {
  script("* * fail 0.1");
  // With showfail the load succeeds and only the show goes wrong, so the network counts as ready
  // until it is used. No time runs between the two calls, so no new load can arrive before the
  // second one.
  script("chartboost interstitial showfail 0.1");
  startAds();
  seconds(1);
  BriskoAds::setdata_orderstring(2, "chartboost");
  mediation().Load_Instertitial();
  EXPECT_EQ(shownNetwork(), "");
  EXPECT_EQ(count("ADShow Not AT ALL"), 0);  // it looked ready: the mediation cannot tell
  mediation().Load_Instertitial();
  EXPECT_EQ(count("ADShow Not AT ALL"), 2);
}

TEST_F(MediationTest, AnEmptyExitListGoesStraightToTheFallback) {
  startAds();
  BriskoAds::ni.get().idnetowrk.adnetwork.clear();
  BriskoAds::AD_DisableStartApp = true;  // then the fallback's first step shows nothing and stops
  const int admob = loads("admob", AdKind::Interstitial);
  mediation().Load_Instertitial();
  EXPECT_EQ(count("ADShow Not AT ALL"), 1);
  EXPECT_EQ(mediation().lastattempt, 1);  // the next call tries the GIF
  // An empty list must not turn into a request to some default network.
  EXPECT_EQ(loads("admob", AdKind::Interstitial), admob);
}

TEST_F(MediationTest, TheRotationGivesUpAfterTwelveSlotsAndGoesOnWhereItStopped) {
  script("* * fail 0.1");
  startAds();
  seconds(1);
  BriskoAds::Ad_RoundRobin = true;
  mediation().Load_Instertitial_GP_Ad();
  // The slot counter keeps its value between calls, while max_attempt is back at zero for the next
  // one.
  EXPECT_EQ(mediation().count_Network, 12);
  EXPECT_EQ(mediation().max_attempt, 0);
  EXPECT_EQ(count("ADShow Not AT ALL"), 2);
  seconds(0.5);  // the loads it asked for fail
  script("ironsource interstitial ok 0.1");
  // Asked for directly and given half a second for its 0.1 s load, so ironSource is ready before
  // the rotation reaches it.
  IronSourceStart::instance->loadInterstitial();
  seconds(0.5);
  mediation().Load_Instertitial_GP_Ad();  // slots 0 to 3 fail, then ironSource's slot 4
  // The count goes on from 12, which is slot 0 again: four failing slots make 16, and ironSource's
  // slot makes 17.
  EXPECT_EQ(mediation().count_Network, 17);
  EXPECT_EQ(count("ironSource Ad show"), 1);
}

TEST_F(MediationTest, FacebookInterstitialTriesCustomThenPlainThenAllAndStops) {
  // Three distinct ids let the log show which step of the chain failed.
  AdIDs::FBInter_CustomID = "fb-custom";
  AdIDs::FBInterID = "fb-plain";
  AdIDs::FBInter_AllID = "fb-all";
  script("fb interstitial fail 0.1");
  startAds();
  // Three failures of 0.1 s take about 0.3 s, so the rest of the two seconds would reveal a fourth
  // request.
  seconds(2);
  for (const char* id : {"fb-custom", "fb-plain", "fb-all"})
    EXPECT_TRUE(engine::log().debugContains(std::string("failed to load with error:-") + id + "-:No fill")) << id;
  EXPECT_EQ(loads("fb", AdKind::Interstitial), 3);
}

TEST_F(MediationTest, ARewardedVideoPaysOutOnceWhenWatchedToItsEnd) {
  script("* * fail 0.1");
  script("fb rewarded ok 0.1");
  startAds();
  seconds(1);
  BriskoAds::setdata_orderstring(4, "admob,fb");
  auto& caller = game.world().createObject("button").addComponent<WatchVideoCaller>();
  caller.showvideo();
  ASSERT_EQ(shownNetwork(), "fb");
  // Stops half a second before the end of the video; the one-second step further down then crosses
  // it, which pins the payout to the end.
  seconds(engine::AdNetworks::kRewardedSeconds - 0.5);
  EXPECT_EQ(caller.rewardamount, 0);  // not yet watched through
  const int videosAsked = loads("fb", AdKind::Rewarded);
  seconds(1);
  EXPECT_EQ(caller.rewardamount, 100);
  EXPECT_EQ(loads("fb", AdKind::Rewarded), videosAsked + 1) << "the payout asks for the next video";
  EXPECT_EQ(shownNetwork(), "fb") << "while this one still shows";
  // The finished video is still on screen, so these extra seconds would show a payout that
  // repeats.
  seconds(3);
  EXPECT_EQ(caller.rewardamount, 100);
  EXPECT_EQ(game.settings().getInt("TotalEarning"), 100);
  EXPECT_EQ(count("Video Reward"), 1);
  EXPECT_EQ(count("RewardVideo Facebook"), 1);
}

TEST_F(MediationTest, TheResultsVideoButtonAddsItsRewardToTheBalance) {
  script("* * fail 0.1");
  script("fb rewarded ok 0.1");
  auto& data = game.world().createObject("managerdata").addComponent<managerdata>();
  startAds();
  seconds(1);
  BriskoAds::setdata_orderstring(4, "admob,fb");
  // The balance is read before the click, so the check does not depend on what a new managerdata
  // starts with.
  const int before = data.Getcoin();
  engine::GameObject& card = game.world().createObject("card");
  // The button is found by name and really clicked, which covers its wiring as well as the payout
  // that showvideo() leads to.
  railrun::addWatchVideoButton(card);
  ASSERT_TRUE(engine::click(*game.world().find("watchvideo")->getComponent<engine::Button>()));
  seconds(engine::AdNetworks::kRewardedSeconds + 1);
  EXPECT_EQ(data.Getcoin(), before + 100) << "the reward adds 100, it does not double the balance";
}

TEST_F(MediationTest, IronSourceAndAppLovinVideosPayOutLikeTheOthers) {
  for (const char* network : {"ironsource", "applovin"}) {
    SCOPED_TRACE(network);
    // Run again for each network, so that scripts, counters and static state from the round before
    // do not carry over.
    SetUp();
    script("* * fail 0.1");
    script(std::string(network) + " rewarded ok 0.1");
    startAds();
    seconds(1);
    BriskoAds::setdata_orderstring(4, network);
    auto& caller = game.world().createObject("button").addComponent<WatchVideoCaller>();
    caller.showvideo();
    EXPECT_EQ(shownNetwork(), network);
    seconds(engine::AdNetworks::kRewardedSeconds + 0.5);
    EXPECT_EQ(caller.rewardamount, 100);
    // The video still shows after its payout, so it is closed before the next round sets up again.
    networks().closeShownAd();
  }
}

TEST_F(MediationTest, AllVideosUnreadyWithAnEmptyListOnlyAsksStartApp) {
  script("* * fail 0.1");
  startAds();
  seconds(1);
  BriskoAds::ni.get().idnetowrk.adnetwork.clear();
  // Both checks use this one starting count: the first call raises it by one, and the second, with
  // StartApp disabled, must leave it there.
  const int startapp = loads("startapp", AdKind::Rewarded);
  mediation().loadReward_VideoAd();
  EXPECT_EQ(loads("startapp", AdKind::Rewarded) - startapp, 1);
  EXPECT_EQ(count("RewardVideo StartApp"), 1);
  BriskoAds::AD_DisableStartApp = true;
  mediation().loadReward_VideoAd();
  EXPECT_EQ(loads("startapp", AdKind::Rewarded) - startapp, 1);
}

TEST_F(MediationTest, TheBannerRotationGoesOnAtFacebookAfterTheAdmobStep) {
  script("* * fail 0.1");
  script("fb banner ok 0.1");
  startAds();
  seconds(1);
  BriskoAds::BannerAd_RoundRobin = true;
  mediation().Load_Banner_Ad();  // AdMob's banner failed: it is asked again, and the step moves on
  EXPECT_EQ(mediation().ban_attempt, 1);
  mediation().Load_Banner_Ad();
  EXPECT_EQ(count("ADShow Banner Facebook"), 1);
  const auto banners = networks().shownBanners();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].network, "fb");
  EXPECT_EQ(banners[0].place, engine::BannerPlace::Bottom);
  mediation().Load_Banner_Ad();  // one is showing: nothing more
  // The first two calls raise this event once each; the third stops before reaching it.
  EXPECT_EQ(count("First Banner"), 2);
}

TEST_F(MediationTest, TheAppLovinBannerIsReadyOnceLoadedEvenBeforeItWasShown) {
  const struct { const char* fill; bool ready; } cases[] = {{"ok", true}, {"fail", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    SetUp();
    script("* * fail 0.1");
    script(std::string("applovin banner ") + c.fill + " 0.1");
    startAds();
    seconds(1);
    // No show has been requested by the test at this point, so the flag has to come from the load
    // alone.
    EXPECT_EQ(mediation().is_ApLovinbaner, c.ready);
    BriskoAds::setdata_orderstring(3, "admob,fb,applovin");
    // Counted from here so that only the call below matters. In the failing case all three listed
    // networks are unready, and the difference stays 0.
    const int shows = count("ADShow Banner Aplovin");
    mediation().Load_Banner_Ad();
    EXPECT_EQ(count("ADShow Banner Aplovin") - shows, c.ready ? 1 : 0);
    EXPECT_EQ(ApplovinMainMenu::ApplovinMainMenu_ins->bannershow, c.ready);
  }
}

TEST_F(MediationTest, TheStandardAdmobBannerStaysHiddenWhenItLoadsAfterAnEarlyShow) {
  // The load takes a second, so the show request right after startAds() comes too early. At 1.5 s
  // the banner is loaded but still hidden, which means the early request is not remembered.
  script("admob banner ok 1");
  startAds();
  AdsManagerMainMenu::instance->show_normal_banner();  // not loaded yet: nothing happens
  seconds(1.5);
  EXPECT_TRUE(mediation().is_admobbaner);
  EXPECT_TRUE(networks().shownBanners().empty());
}

}  // namespace
