/*
 * Exercises the simulated ad networks: scripted fill rules decide whether and when a load answers,
 * and ads are shown, finished and closed through callbacks. Time moves only through advance, so a
 * test can stop just before or after an answer is due. The callbacks raise the fixture's counters,
 * which show how often each answer came. Rules and pending loads live in one AdNetworks object,
 * new for each test.
 */
#include "platform/services/ad_networks.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/services/native_ad.hpp"

namespace engine {
namespace {

// The clients answer from beginFrame, at the world's real time.
class AdNetworksTest : public ::testing::Test {
 protected:
  // Sets the clock forward by hand and runs no world frame; beginFrame then delivers whatever has
  // come due. Loads do not answer before such a call, even with a latency of 0.
  void advance(double seconds) {
    world.time().unscaledTime += seconds;
    networks.beginFrame(world);
  }
  void script(const std::string& line) {
    std::string error;
    ASSERT_TRUE(networks.scriptLine(line, error)) << error;
  }

  World world;
  AdNetworks networks;
  int loaded = 0, failed = 0, completed = 0, closed = 0;
  // The handlers capture the fixture, so several loads can share these counters.
  AdLoadCallbacks counting() {
    return {[this] { ++loaded; }, [this](const std::string&) { ++failed; }};
  }
  AdShowCallbacks watching() {
    AdShowCallbacks c;
    c.completed = [this] { ++completed; };
    c.closed = [this] { ++closed; };
    return c;
  }
};

TEST_F(AdNetworksTest, LoadsAnswerAfterTheirScriptedLatencyWithTheScriptedOutcome) {
  script("fb interstitial ok 1");
  script("fb rewarded fail 0.2");
  script("admob * none");
  AdNetworkClient& fb = networks.client("fb");
  fb.load(AdKind::Interstitial, "unit", counting());
  fb.load(AdKind::Rewarded, "unit", counting());
  networks.client("admob-smart").load(AdKind::Banner, "unit", counting());  // "admob" covers its banners
  advance(0.5);
  // At 0.5 s only the failure due at 0.2 has come. The next advance reaches 1.1 s and passes the
  // fill due at 1.
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(loaded, 0);
  advance(0.6);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(fb.isReady(AdKind::Interstitial));
  advance(1000);
  EXPECT_TRUE(networks.client("admob-smart").isLoading(AdKind::Banner));  // none: never answers
  // Still two answers after 1000 more seconds: the banner never answers and the earlier loads do
  // not answer twice.
  EXPECT_EQ(loaded + failed, 2);
}

TEST_F(AdNetworksTest, ALaterLoadReplacesAPendingOneAndTheLastMatchingRuleWins) {
  script("* * fail");
  script("chartboost interstitial ok 0");
  AdNetworkClient& c = networks.client("chartboost");
  // Adds 10 and not 1, so a call to the replaced load's callback could not be mistaken for the
  // second's.
  c.load(AdKind::Interstitial, "first", {[this] { loaded += 10; }, {}});
  c.load(AdKind::Interstitial, "second", counting());
  advance(0.01);
  EXPECT_EQ(loaded, 1);  // only the second's callback
  // The replaced load still counts as asked.
  EXPECT_EQ(c.loadsAsked(AdKind::Interstitial), 2);
  // The same wildcard as before, now added last, so it overrides the chartboost rule. It gives no
  // latency, and the answer arrives within the default, which is under 0.6 s.
  script("* * fail");
  c.load(AdKind::Interstitial, "third", counting());
  advance(0.6);
  EXPECT_EQ(failed, 1);
}

TEST_F(AdNetworksTest, ARewardedVideoCompletesAfterItsLengthAndClosesWhenThePlayerCloses) {
  AdNetworkClient& c = networks.client("applovin");
  c.load(AdKind::Rewarded, "", counting());
  advance(0.6);
  ASSERT_TRUE(c.show(AdKind::Rewarded, watching()));
  EXPECT_FALSE(c.isReady(AdKind::Rewarded));  // shown: load the next one
  // Stops 0.1 s short of the full length, so the reward must not have been given yet. The next 0.2
  // s crosses the end.
  advance(AdNetworks::kRewardedSeconds - 0.1);
  EXPECT_EQ(completed, 0);
  EXPECT_NEAR(networks.rewardedSecondsLeft(), 0.1, 1e-6);
  advance(0.2);
  // The ad stays open past its end: the reward must not repeat, and the ad must not close by
  // itself.
  advance(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(closed, 0);
  networks.closeShownAd();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(networks.shownAd().has_value());
}

TEST_F(AdNetworksTest, ShowingWithoutAnAdOrWithAScriptedFailureFails) {
  script("ironsource interstitial showfail 0");
  AdNetworkClient& c = networks.client("ironsource");
  std::string why;
  AdShowCallbacks callbacks;
  callbacks.failed = [&](const std::string& error) { why = error; };
  // A refused show returns false and also calls failed with a reason before it returns, so why can
  // be read straight away.
  EXPECT_FALSE(c.show(AdKind::Interstitial, callbacks));
  EXPECT_EQ(why, "no ad loaded");
  c.load(AdKind::Interstitial, "", {});
  advance(0.01);
  EXPECT_FALSE(c.show(AdKind::Interstitial, callbacks));
  EXPECT_EQ(why, "the ad could not be shown");
  // A show that fails still uses up the loaded ad; another attempt needs a new load.
  EXPECT_FALSE(c.isReady(AdKind::Interstitial));
  EXPECT_FALSE(networks.shownAd().has_value());
}

TEST_F(AdNetworksTest, BannersShowWhereAskedUntilHiddenOrDestroyed) {
  AdNetworkClient& c = networks.client("fb");
  EXPECT_FALSE(c.showBanner(BannerPlace::Top, 0, 50));  // not loaded
  c.load(AdKind::Banner, "b", {});
  advance(0.6);
  ASSERT_TRUE(c.showBanner(BannerPlace::Top, 0, 50));
  ASSERT_EQ(networks.shownBanners().size(), 1u);
  EXPECT_EQ(networks.shownBanners()[0].place, BannerPlace::Top);
  c.hideBanner();
  EXPECT_TRUE(networks.shownBanners().empty());
  // Hiding keeps the loaded banner, so it can be shown again without a load. Destroying it drops
  // the load, and the last show fails.
  EXPECT_TRUE(c.showBanner(BannerPlace::Bottom, 320, 50));  // still loaded
  c.destroyBanner();
  EXPECT_TRUE(networks.shownBanners().empty());
  EXPECT_FALSE(c.showBanner(BannerPlace::Bottom, 320, 50));
}

TEST_F(AdNetworksTest, BadScriptLinesAreRefusedWithTheReason) {
  // Each line breaks one rule and is paired with a part of the expected message. The nan case
  // matters because every ordered comparison with nan is false, so a check for too small or too
  // large would let it through.
  const struct { const char* line; const char* says; } cases[] = {
      {"fb interstitial", "expected NETWORK KIND"},
      {"fb video ok", "kind must be interstitial, rewarded, banner, native or *"},
      {"fb banner maybe", "fill must be ok, fail, none or showfail"},
      {"fb banner ok -1", "latency must be seconds from 0 to 3600"},
      {"fb banner ok nan", "latency must be seconds"},
      {"fb banner ok 1 2", "expected NETWORK KIND"}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(networks.scriptLine(c.line, error)) << c.line;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
  }
}

TEST_F(AdNetworksTest, AScriptFileNamesItsFirstBadLine) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "adnetworks-test.txt";
  std::ofstream(file) << "# every network fails\n* * fail\n\nfb interstitial ok 2  # but Facebook fills\nfb nothing ok\n";
  std::string error;
  EXPECT_FALSE(networks.scriptFile(file.string(), error));
  EXPECT_EQ(error, file.string() + ":5: kind must be interstitial, rewarded, banner, native or *, not nothing");
  EXPECT_EQ(networks.fillFor("fb", AdKind::Interstitial).latency, 2);  // the lines before it apply
  // No rule names admob, so the wildcard from the file's second line applies.
  EXPECT_EQ(networks.fillFor("admob", AdKind::Banner).outcome, AdFillOutcome::Fail);
  std::filesystem::remove(file);
}

TEST_F(AdNetworksTest, NativeAdsAnswerOnePerViewAndOnlyTheirRegisteredPartsLeadToTheAdvertiser) {
  script("fb native ok 1");
  AdNetworkClient& fb = networks.client("fb");
  auto first = fb.createNativeAd("p1");
  auto second = fb.createNativeAd("p2");
  first->load(counting());
  second->load(counting());
  advance(0.5);
  // Releases the ad before its answer is due at 1 s. The advance to 1.1 s must then raise loaded
  // by one and not by two.
  second.reset();  // disposed of while loading: it never answers
  advance(0.6);
  EXPECT_EQ(loaded, 1);
  ASSERT_TRUE(first->loaded());
  EXPECT_EQ(first->content().callToAction, "Install Now");
  EXPECT_EQ(fb.loadsAsked(AdKind::Native), 2);

  GameObject& media = world.createObject("media");
  GameObject& button = world.createObject("button");
  // Only the media part is registered. The null parts are allowed, and a click on null must still
  // not count as a click on one of them.
  first->registerInteraction(&media, nullptr, nullptr);
  EXPECT_TRUE(first->click(&media));
  EXPECT_FALSE(first->click(&button));
  EXPECT_FALSE(first->click(nullptr));
  EXPECT_EQ(first->clicks(), 1);

  script("fb native fail 0");
  first->load(counting());
  // Loading again drops the old content at once, before the new answer arrives, so clicks stop
  // working in between.
  EXPECT_FALSE(first->loaded());
  EXPECT_FALSE(first->click(&media));  // nothing loaded leads nowhere
  advance(0.1);
  EXPECT_EQ(failed, 1);
}

TEST_F(AdNetworksTest, ANativeAdMayBeReplacedFromItsOwnFailureHandler) {
  script("fb native fail 0");
  AdNetworkClient& fb = networks.client("fb");
  // Held in a variable that the handler captures by reference, so the handler can swap the ad
  // while its own callback is running.
  std::shared_ptr<NativeAd> ad = fb.createNativeAd("custom");
  ad->load({nullptr, [&](const std::string&) {
              ++failed;
              if (failed == 1) {  // the view's next identifier replaces the ad it held
                // This assignment lets go of the ad whose failure is being delivered, so the
                // delivery must not depend on that ad afterwards.
                ad = fb.createNativeAd("plain");
                ad->load({nullptr, [&](const std::string&) { ++failed; }});
              }
            }});
  // The first advance fails the custom ad, whose handler starts the plain one. The second leaves
  // time for that load's own failure, making two in all.
  advance(0.1);
  advance(0.1);
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(ad->placementId(), "plain");
  EXPECT_FALSE(networks.client("fb").show(AdKind::Native, watching()));  // drawn by its view, never shown
}

}  // namespace
}  // namespace engine
