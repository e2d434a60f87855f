/*
 * Checks the ad layer's stored records and small helpers: network order lists, ID and URL text
 * handling, the reward callback, saved settings, store links and the reset of class-level state.
 * The tests call the classes directly and then look at what was left behind, in the static fields,
 * the settings, the engine log or the opened URLs. Because so much of that state is static, a test
 * that sets a flag or a list relies on starting from initial values, and the last test pins down
 * what those are.
 */
#include <gtest/gtest.h>

#include <set>

#include "adconfig/ad_ids.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/game_id.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "platform/core/world.hpp"
#include "tests/adconfig/ad_layer_fixture.hpp"

namespace {

using RecordsTest = AdLayerTest;

// Copies out the entries of one list in stored order, so an index into the result is a position
// within that list and not in the shared vector.
std::vector<ADNetwork> entriesOf(int list) {
  std::vector<ADNetwork> out;
  for (const auto& e : BriskoAds::ni.get().idnetowrk.adnetwork)
    if (e.mp_id == list) out.push_back(e);
  return out;
}

// All lists share one vector. Four entries for list 3 and two for list 4 make six; replacing list
// 3 removes its four and appends one at the end, leaving mp_ids 4, 4, 3.
TEST_F(RecordsTest, ReplacingAnOrderListKeepsTheOthersInPlace) {
  BriskoAds::setdata_orderstring(3, "admob,fb,applovin,vireo");
  BriskoAds::setdata_orderstring(4, "fb,admob");
  BriskoAds::setdata_orderstring(3, "admob");
  ASSERT_EQ(entriesOf(3).size(), 1u);
  const auto& all = BriskoAds::ni.get().idnetowrk.adnetwork;
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].mp_id, 4);  // lists interleave in the order they were last replaced
  EXPECT_EQ(all[2].mp_id, 3);
  EXPECT_EQ(all[2].netowrk_adorder, 0);
  // List 3 now holds position 0 only, so asking for position 1 must give the placeholder name and
  // not a leftover "fb".
  EXPECT_EQ(BriskoAds::ni.get().get_adnetworkname(3, 1), "no_namefound");
  EXPECT_EQ(BriskoAds::ni.get().get_adnetworkname(4, 1), "admob");
}

// The text is cut at each comma with no trimming and no skipping. Four commas therefore give five
// entries, including the empty ones and the leading space of " vireoad", and each piece's order
// number is its position.
TEST_F(RecordsTest, OrderTextPiecesAreKeptAsWritten) {
  BriskoAds::setdata_orderstring(0, "fb,,admob, vireoad,");
  const auto entries = entriesOf(0);
  ASSERT_EQ(entries.size(), 5u);
  const char* names[] = {"fb", "", "admob", " vireoad", ""};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(entries[i].network_adname, names[i]);
    EXPECT_EQ(entries[i].netowrk_adorder, i);
  }
}

// The first character stays and the following ones swap in pairs. An odd length pairs up
// completely (hBADC: h, then BA and DC swapped), while an even length also leaves the last one in
// place (abcdef: a, cb, ed, f). The four characters of hBAD are refused with an empty result.
TEST_F(RecordsTest, DecryptIdSwapsTheMiddlePairwise) {
  const struct { const char* in; const char* out; } cases[] = {
      {"hBAD", ""}, {"hBADC", "hABCD"}, {"hBADCFE", "hABCDEF"}, {"hBADCFEt", "hABCDEFt"}, {"abcdef", "acbedf"}};
  for (const auto& c : cases) {
    EXPECT_EQ(BriskoAds::decryptID(c.in), c.out) << c.in;
    // A refused input gives an empty string, which cannot be turned back, so the inverse check is
    // left out for it.
    if (*c.out) {
      EXPECT_EQ(BriskoAds::decryptID(c.out), c.in) << "its own inverse";
    }
  }
  UtilsOrbSdk::isDebugOn = true;
  BriskoAds::decryptID("abc");
  EXPECT_TRUE(engine::log().debugContains("Unable to Decrypt ID. Please verify the Encrypted IDs."));
}

// The name runs from the last "/" to the last "." after it. Without either there is no name, but a
// dot directly after the slash gives an empty one, which is a different result. A query goes away
// together with the extension.
TEST_F(RecordsTest, ProductNameOfAHouseAdUrl) {
  const struct { const char* url; std::optional<std::string> name; } cases[] = {
      {"https://ads.example/icons/a.b.c.png", "a.b.c"},
      {"https://ads.example/icons/noextension", std::nullopt},
      {"com.example.game.png", std::nullopt},  // no "/"
      {"https://ads.example/", std::nullopt},
      {"https://ads.example/icons/.png", ""},
      {"https://ads.example/icons/a.b.c.png?v=2", "a.b.c"}};
  for (const auto& c : cases) EXPECT_EQ(BriskoAds::GetProductName(c.url), c.name) << c.url;
}

TEST_F(RecordsTest, RandomIconUrlNeverTakesTheTenthSlot) {
  auto& slots = BriskoAds::arrpackages.get();
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = "slot" + std::to_string(i);
  std::set<std::string> seen;
  // With nine slots in the draw, 2000 tries make it practically impossible to miss one by chance,
  // so the exact count of 9 below is stable.
  for (int i = 0; i < 2000; ++i) seen.insert(BriskoAds::getaddsurlpackage());
  EXPECT_EQ(seen.size(), 9u);
  EXPECT_EQ(seen.count("slot9"), 0u);
}

TEST_F(RecordsTest, RewardedVideoReachesTheCallback) {
  struct Counter : IuserInIcentivizedCallback {
    int paid = 0;
    void incentivizeUsers() override { ++paid; }
  } counter;
  UtilsOrbSdk::isDebugOn = true;
  // Must come before callbackObj is set: it covers a reward that arrives while nobody is
  // registered, which is only logged.
  BriskoAds::VideoAdRewardedEvent(10);
  EXPECT_TRUE(engine::log().debugContains("CallbackObj is Null..User will not be rewarded."));
  BriskoAds::callbackObj = &counter;
  BriskoAds::VideoAdRewardedEvent(10);
  EXPECT_EQ(counter.paid, 1);
  EXPECT_TRUE(engine::log().debugContains("The Video was successfully shown. User shall be rewarded."));
}

TEST_F(RecordsTest, UniqueIdIsMadeOnceAndStored) {
  const std::string first = BriskoAds::getUniqueID();
  EXPECT_EQ(BriskoAds::getUniqueID(), first);
  EXPECT_EQ(settings->getString("getUniqueIDs"), first);
  // Milliseconds since the year 1 (14 digits for centuries to come), then "HH:mm dd Month,yyyy".
  ASSERT_GE(first.size(), 14u);
  // Digits run on from the milliseconds into the hour without a separator, so the first non-digit
  // is the colon at index 14 + 2 = 16.
  EXPECT_EQ(first.find_first_not_of("0123456789"), 16u);  // 14 digits, then the hour
  EXPECT_EQ(first[16], ':');
}

TEST_F(RecordsTest, DebugLogGoesToTheEngineLogOnlyWhileTheFlagIsOn) {
  UtilsOrbSdk::Log("hidden");
  UtilsOrbSdk::isDebugOn = true;
  UtilsOrbSdk::Log("shown");
  EXPECT_FALSE(engine::log().contains("hidden"));
  EXPECT_TRUE(engine::log().contains("shown"));
  EXPECT_TRUE(engine::log().debugContains("hidden")) << "the debug channel keeps both";
  EXPECT_TRUE(engine::log().debugContains("shown"));
}

TEST_F(RecordsTest, StoredSettingsHelpers) {
  EXPECT_FALSE(UtilsOrbSdk::isRated());
  UtilsOrbSdk::setRating();
  EXPECT_TRUE(UtilsOrbSdk::isRated());
  EXPECT_EQ(settings->getInt("ORBAppRatedOrNot"), 1);
  settings->setInt("flag", 2);
  EXPECT_FALSE(UtilsOrbSdk::getBooleanValue("flag"));  // only 1 is true
}

TEST_F(RecordsTest, StoreLinksKeepThePublisherNameOneQueryValue) {
  AGameUtils::MORE_APPS_DN = "Example Games&x=1";
  AGameUtils::moreAppsLink();
  AGameUtils::rateUsLink();
  ASSERT_EQ(services.openedUrls().size(), 2u);
  // The space, "&" and "=" of the name are percent-encoded. Left raw, "&x=1" would end the q value
  // and start a second parameter.
  EXPECT_EQ(services.openedUrls()[0], "https://play.google.com/store/search?c=apps&q=pub:Example%20Games%26x%3D1");
  EXPECT_EQ(services.openedUrls()[1], "https://play.google.com/store/apps/details?id=com.railrun.game");
}

TEST_F(RecordsTest, GameIdIsStoredWhenItsObjectIsCreated) {
  engine::World world;
  world.beginBuild();
  // The field is assigned after addComponent, yet the stored value is the assigned one, so the
  // component must not save its id before the build is ended.
  world.createObject("gameid").addComponent<GameId>().gameid = "RailRun";
  world.endBuild();
  EXPECT_EQ(settings->getString("GameId"), "RailRun");
  EXPECT_TRUE(engine::log().debugContains("RailRun"));
}

TEST_F(RecordsTest, ClassStateResetRestoresInitialValues) {
  AdIDs::AdDelayValue = "9";
  BriskoAds::AdmobBigBannerSplash = false;
  BriskoAds::setdata_orderstring(1, "fb");
  engine::resetClassState();
  EXPECT_EQ(AdIDs::AdDelayValue.get(), "1");
  EXPECT_TRUE(BriskoAds::AdmobBigBannerSplash);
  EXPECT_TRUE(BriskoAds::ni.get().idnetowrk.adnetwork.empty());
  EXPECT_EQ(engine::classFieldValue("BriskoAds.ORB_SDK_Version"), "Version 3.4 Updated on 30/9/2015");
}

}  // namespace
