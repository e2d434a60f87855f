// The shop's carousel and picker, the greeting panels by their flags, the gift box and
// the daily calendar, and the stored reward times.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "adconfig/brisko_ads.hpp"
#include "platform/core/world.hpp"
#include "shell/charselect.hpp"
#include "shell/canvatbuyshop.hpp"
#include "shell/daily_calendar.hpp"
#include "shell/dailyreward.hpp"
#include "shell/reward_time.hpp"
#include "tests/shell/hud_fixture.hpp"

namespace {

using shell::Clock;

// Returns the first component of this type in the order of the world's objects, or nullptr if
// there is none. The callers use the result without a check, so the scene must contain one.
template <class T>
T* component(engine::World& world) {
  for (const auto& o : world.objects())
    if (auto* c = o->getComponent<T>()) return c;
  return nullptr;
}

class Shop : public HudScene {
 protected:
  // A press and the frame that lays the screen out after it.
  bool tap(const char* name) {
    const bool pressed = press(name);
    run(1);
    return pressed;
  }
};

// Every row is tried twice, at one coin below the price and at the price itself. The magnet step
// at 499 coins must leave both balance and level alone; at 500 it must leave 0 coins and raise the
// level by one.
TEST_F(Shop, APurchaseWithExactlyThePriceBuysAndOneCoinLessDoesNothing) {
  struct Row {
    const char* what;
    int price;
    std::function<void()> buy;
    const char* key;  // what the purchase raises by one
  };
  const Row rows[] = {
      {"magnet step from level 0", 500, [this] { ui().BuyitemSuperMagnet(); }, "magnet"},
      {"jetpack step from level 0", 500, [this] { ui().BuyitemJetpack(); }, "itemfly"},
      {"hoverboard in the shop", 300, [this] { ui().ClicBuyHoverboardInShop(); }, "van"},
      {"hoverboard from the menu", 300, [this] { ui().clicthebtnbuyvan(); }, "van"},
      {"headstart", 2000, [this] { ui().ClicBuyHesdstart(); }, "fly"},
  };
  ui().onpenshop();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The count is read first and compared as a difference, since two rows raise the same "van"
    // key and the second starts from what the first bought.
    const int owned = settings().getInt(row.key);
    settings().setInt("coin", row.price - 1);
    row.buy();
    EXPECT_EQ(data().Getcoin(), row.price - 1) << "one coin short: nothing";
    EXPECT_EQ(settings().getInt(row.key), owned);
    settings().setInt("coin", row.price);
    row.buy();
    EXPECT_EQ(data().Getcoin(), 0);
    EXPECT_EQ(settings().getInt(row.key), owned + 1);
  }
}

TEST_F(Shop, TheOwnedCountsReadAsOneSentenceOpenedAndAfterABuy) {
  // 5000 covers both purchases, 300 for the hoverboard and 2000 for the headstart, so neither is
  // refused for lack of coins.
  settings().setInt("coin", 5000);
  ui().onpenshop();
  EXPECT_EQ(ui().counHoverboard->text, "You have: 0");
  EXPECT_EQ(ui().showyouhaveHeadstar->text, "You have: 0");
  // The shop stays open across both purchases, so the texts must be refreshed by the purchase and
  // not just by opening the shop.
  ui().ClicBuyHoverboardInShop();
  ui().ClicBuyHesdstart();
  EXPECT_EQ(ui().counHoverboard->text, "You have: 1");
  EXPECT_EQ(ui().showyouhaveHeadstar->text, "You have: 1");
}

TEST_F(Shop, TheMysteryBoxGivesEachOfItsFourPrizes) {
  struct Prize {
    int coins, boards, keys;
  };
  const std::map<std::string, Prize> prizes{
      {"Get 500 coin", {500, 0, 0}},
      {"Get 1000 coin", {1000, 0, 0}},
      {"x3 skateboard", {0, 3, 0}},
      {"x1 Key revival", {0, 0, 1}},
  };
  std::set<std::string> seen;
  // The prize is drawn at random, so boxes are bought until all four have been seen. The limit of
  // 200 turns a prize that never comes into a failure instead of an endless loop.
  for (int i = 0; i < 200 && seen.size() < prizes.size(); ++i) {
    // Paying takes the balance to 0, so what is left afterwards is the prize alone: 1000 for the
    // 1000 coin prize, 0 for boards or a key.
    settings().setInt("coin", 500);  // exactly the price
    // Boards and keys are not reset between boxes, so their gain is measured against the counts
    // before the purchase.
    const int boards = data().getvan(), keys = data().getkey();
    ui().ClicBuyMysteryBox();
    const std::string prize = ui().yourrandumitembox->text;
    const auto it = prizes.find(prize);
    // A text outside the table stops the test here, before the iterator is used.
    ASSERT_NE(it, prizes.end()) << prize;
    EXPECT_EQ(data().Getcoin(), it->second.coins) << prize;
    EXPECT_EQ(data().getvan() - boards, it->second.boards) << prize;
    EXPECT_EQ(data().getkey() - keys, it->second.keys) << prize;
    seen.insert(prize);
    ui().tabtoclosebox();
  }
  EXPECT_EQ(seen.size(), prizes.size());
}

TEST_F(Shop, PickerDoesNotChargeTwiceForTheSameItem) {
  ui().onpenshop();
  press("tabOUTFITS");
  run(2);
  charselect& picker = *component<charselect>(world());
  settings().setInt("coin", 25000);
  // One step to the right leaves the item in use and shows one that has to be bought.
  picker.right1();
  EXPECT_EQ(picker.buy->text, "BUY 10000");
  picker.buyfun();
  EXPECT_EQ(data().Getcoin(), 15000);
  EXPECT_EQ(settings().getFloat("player1"), 1.0f);
  // The item now is owned and selected, so a second press must not take another 10000 from the
  // 15000 left.
  picker.buyfun();
  EXPECT_EQ(data().Getcoin(), 15000);
  EXPECT_EQ(picker.buy->text, "Selected");
}

TEST_F(Shop, CarouselBuysABoardAndSelectsAnOwnedOneFree) {
  // Enough for the 47000 board with 1000 left over, which is too little for the 99000 one tried at
  // the end.
  settings().setInt("coin", 48000);
  ui().onpenshop();
  ASSERT_TRUE(tap("tabHEROES"));
  ASSERT_TRUE(tap("BTNbuyvan"));
  EXPECT_EQ(shown("cost"), "SELECTED") << "the board in use is centred first";
  ASSERT_TRUE(tap("stepright"));
  EXPECT_EQ(shown("cost"), "47000");
  ASSERT_TRUE(tap("ClicBuyvan"));
  EXPECT_EQ(data().Getcoin(), 1000);
  // Buying does two things: it marks the board as owned and puts it in use, so no separate select
  // is needed.
  EXPECT_EQ(settings().getInt("vantron"), 1);
  EXPECT_EQ(settings().getString("selectedvan"), "vantron");
  EXPECT_EQ(shown("cost"), "SELECTED");

  ASSERT_TRUE(tap("stepleft"));
  EXPECT_EQ(shown("cost"), "SELECT") << "owned, not in use";
  ASSERT_TRUE(tap("ClicBuyvan"));
  EXPECT_EQ(data().Getcoin(), 1000) << "selecting an owned board is free";
  EXPECT_EQ(settings().getString("selectedvan"), "vanchinh");
  EXPECT_EQ(shown("cost"), "SELECTED");

  // Two steps from the first board: past the one just bought, to the one at 99000.
  ASSERT_TRUE(tap("stepright"));
  ASSERT_TRUE(tap("stepright"));
  EXPECT_EQ(shown("cost"), "99000");
  ASSERT_TRUE(tap("ClicBuyvan"));
  EXPECT_EQ(data().Getcoin(), 1000) << "too few coins: nothing happens";
  EXPECT_EQ(settings().getInt("vancamap"), 0);
  EXPECT_EQ(shown("cost"), "99000");
}

TEST_F(Shop, CarouselCharactersShowTheirPricesAndTheirModel) {
  // Makes sure the character is not owned yet; otherwise the card would offer to select it instead
  // of showing its price.
  settings().setInt("nvgau", 0);
  // Exactly the price of nvgau, so the purchase ends on a balance of 0.
  settings().setInt("coin", 66000);
  ui().onpenshop();
  ASSERT_TRUE(tap("tabHEROES"));
  ASSERT_TRUE(tap("BTNbuyCharacter"));
  EXPECT_EQ(shown("cost"), "95000") << "nvchinh is not owned on a fresh install";
  ASSERT_TRUE(tap("stepright"));
  EXPECT_EQ(shown("cost"), "SELECTED") << "nvgirl is the character in use";
  ASSERT_TRUE(tap("stepright"));
  EXPECT_EQ(shown("cost"), "66000");
  const engine::GameObject& models = *component<Canvatbuyshop>(world())->playeritemCharacter;
  EXPECT_TRUE(models.findChild("nvgau")->activeSelf()) << "the centred icon's model shows, alone";
  EXPECT_FALSE(models.findChild("nvgirl")->activeSelf());
  ASSERT_TRUE(tap("ClicBuyvan"));
  EXPECT_EQ(data().Getcoin(), 0);
  EXPECT_EQ(settings().getString("nowcharacter"), "nvgau");
}

TEST_F(Shop, GiftTimerWaitsSixHoursAndRewardsStayInRange) {
  DailyRewardController& timer = *DailyRewardController::Instance;
  Clock::time_point now = Clock::now();
  // The timer reads this local time through the reference, so adding to it moves the clock without
  // waiting.
  timer.now = [&now] { return now; };
  EXPECT_TRUE(timer.CanRewardNow()) << "nothing stored: a gift is ready";
  timer.ResetNextRewardTime();
  EXPECT_FALSE(timer.CanRewardNow());
  // Exactly six hours, not a moment more: the limit itself already counts as ready.
  now += std::chrono::hours(6);
  EXPECT_TRUE(timer.CanRewardNow());
  std::set<int> drawn;
  // The range 20 to 50 has 31 values. If they are equally likely, the chance that 2000 draws miss
  // a given one is (30/31)^2000, far below one in a billion, so both ends can be checked. The set
  // is sorted, so its first and last entries are the extremes.
  for (int i = 0; i < 2000; ++i) drawn.insert(timer.GetRandomReward());
  EXPECT_EQ(*drawn.begin(), 20);
  EXPECT_EQ(*drawn.rbegin(), 50) << "the top value can occur";
}

TEST_F(Shop, WithNothingStoredTheGiftIsReadyAtOnce) {
  DailyRewardController& timer = *DailyRewardController::Instance;
  Clock::time_point t = Clock::now();
  // With a frozen clock, two readings in one check would be equal and could hide a gift that
  // becomes ready a moment after "now".
  timer.now = [&t] { return t += std::chrono::microseconds(1); };  // moves on between readings, as a clock does
  EXPECT_TRUE(timer.CanRewardNow());
  ASSERT_TRUE(runUntil([this] { return world().find("giftbutton") != nullptr; }, 3));
  ASSERT_TRUE(tap("giftbutton"));
  EXPECT_NE(world().find("OpenGift"), nullptr);
  EXPECT_EQ(world().find("waitText"), nullptr);
}

TEST_F(Shop, GiftBoxPaysFromTheMenuThenWaitsSixHours) {
  DailyRewardController& timer = *DailyRewardController::Instance;
  Clock::time_point now = Clock::now();
  timer.now = [&now] { return now; };
  ASSERT_TRUE(runUntil([this] { return world().find("giftbutton") != nullptr; }, 3)) << "the menu shows";
  ASSERT_TRUE(tap("giftbutton"));
  // Read after the panel opens and before the tap, so the difference below is the gift alone.
  const int coins = data().Getcoin();
  ASSERT_TRUE(tap("OpenGift"));
  EXPECT_EQ(world().find("OpenGift"), nullptr) << "one gift at a time";
  const int prize = settings().getInt(RewardUIController::kBankKey);
  EXPECT_GE(prize, 20);
  EXPECT_LE(prize, 50);
  EXPECT_EQ(data().Getcoin(), coins + prize) << "banked at the tap, and into the balance players spend";
  ASSERT_TRUE(runUntil([&] { return shown("rewardText") == std::to_string(prize); }, 5))
      << "the card ends on what was banked";
  ASSERT_TRUE(runUntil([this] { return world().find("waitText") != nullptr; }, 5));
  // The test's clock has stood still since the tap, so the full six hours are still shown however
  // many frames the celebration took.
  EXPECT_EQ(shown("waitText"), "NEXT GIFT IN 06:00:00");
  EXPECT_EQ(world().find("OpenGift"), nullptr);
  // 5 hours 59 minutes 59 seconds after the gift, which leaves one second on the display. The
  // frame that follows lets the panel write the new text.
  now += std::chrono::hours(6) - std::chrono::seconds(1);
  run(1);
  EXPECT_EQ(shown("waitText"), "NEXT GIFT IN 00:00:01");
  now += std::chrono::seconds(1);
  run(1);
  ASSERT_TRUE(tap("OpenGift")) << "six hours on, the next gift is ready";
}

TEST_F(Shop, GiftCountsUpInStepsOfTwoAndBanksTheWholeReward) {
  ASSERT_TRUE(runUntil([this] { return world().find("giftbutton") != nullptr; }, 3));
  ASSERT_TRUE(tap("giftbutton"));
  RewardUIController& gift = *component<RewardUIController>(world());
  const int coins = data().Getcoin();
  // Called directly with a fixed amount, because a drawn reward would make the counted steps
  // unpredictable. An odd number shows that the last step is cut short: 6 is followed by 7, not 8.
  gift.Reward(7);
  gift.Reward(9);  // ignored: the first is still running
  EXPECT_EQ(settings().getInt(RewardUIController::kBankKey), 7);
  EXPECT_EQ(data().Getcoin(), coins + 7);
  std::vector<std::string> counts;
  ASSERT_TRUE(runUntil([&] {
    const std::string now = shown("rewardText");
    // Keeps a text only when it differs from the last one, so a number that stays up for several
    // frames is listed once.
    if (now != "<hidden>" && (counts.empty() || counts.back() != now)) counts.push_back(now);
    return !world().find("animatedGiftBox") && world().find("sunburst");
  }, 5));
  EXPECT_EQ(counts, (std::vector<std::string>{"2", "4", "6", "7"})) << "the card ends on the coins banked";
  EXPECT_EQ(settings().getInt(RewardUIController::kBankKey), 7);
  // Close is refused while isRewarding is set; the same call works once the wait below has seen it
  // cleared.
  gift.Close();
  EXPECT_NE(world().find("DailyReward"), nullptr) << "no closing while it celebrates";
  ASSERT_TRUE(runUntil([&] { return !gift.isRewarding; }, 5));
  gift.Close();
  EXPECT_EQ(world().find("DailyReward"), nullptr);
}

TEST_F(Shop, CalendarClaimReachesTheBalanceOncePerDay) {
  engine::GameObject* panel = nullptr;
  // Goes through the object list by name, because the panel may still be inactive, and find()
  // serves these tests as a check for what is showing.
  for (const auto& o : world().objects())
    if (o->name() == "DailyRewardPanel") panel = o.get();
  ASSERT_NE(panel, nullptr);
  panel->setActive(true);
  DailyCalendar& calendar = *DailyCalendar::instance;
  Clock::time_point now = Clock::now();
  calendar.now = [&now] { return now; };
  const int before = data().Getcoin();
  calendar.Claim();
  EXPECT_EQ(settings().getInt("MY_REWARD_KEY"), 100);
  EXPECT_EQ(data().Getcoin(), before + 100);
  calendar.Claim();
  EXPECT_EQ(data().Getcoin(), before + 100) << "one claim a day";
  // 25 hours lie between one day and two, so the series goes on with day 2 instead of starting
  // again.
  now += std::chrono::hours(25);
  calendar.Claim();
  EXPECT_EQ(settings().getInt("LastReward"), 2);
  EXPECT_EQ(settings().getInt("MY_REWARD_KEY"), 250);
}

// Under 24 hours there is nothing to claim, from 24 the next day is due, and from 48 the series
// starts again at day 1. A last claim in the future also gives nothing, so turning the clock back
// does not earn a reward.
TEST(Calendar, TheDayToClaimFollowsTheTimeSinceTheLastClaim) {
  struct Row {
    const char* what;
    std::chrono::hours since;  // from the stored last claim to now
    int lastDay;
    int claimable;  // 0: nothing to claim
  };
  const Row rows[] = {
      {"within a day", std::chrono::hours(23), 3, 0},
      {"a day on", std::chrono::hours(24), 3, 4},
      {"day 7 wraps to day 1", std::chrono::hours(25), 7, 1},
      {"two days missed start again", std::chrono::hours(48), 5, 1},
      {"a last claim an hour ahead: the clock moved back", std::chrono::hours(-1), 3, 0},
      {"a last claim a month ahead", std::chrono::hours(-24 * 30), 6, 0},
  };
  engine::resetClassState();
  auto store = engine::Settings::inMemory();
  engine::World world;
  // The calendar reads and writes through the world's settings, so the store is put in place
  // before the component is created.
  world.parts().settings = store.get();
  DailyCalendar& calendar = world.createObject("calendar").addComponent<DailyCalendar>();
  // Whole seconds survive being written as text and read back. The rows at exactly 24 and 48 hours
  // sit on a limit, where a lost fraction could change the result.
  const Clock::time_point now = std::chrono::floor<std::chrono::seconds>(Clock::now());
  calendar.now = [now] { return now; };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    store->setString("LastRewardTime", shell::encodeRewardTime(now - row.since));
    store->setInt("LastReward", row.lastDay);
    store->setInt("Currency", 0);
    EXPECT_EQ(calendar.claimableDay(), row.claimable);
    calendar.Claim();
    // With nothing to claim, the stored day must stay as it was. Otherwise it becomes the claimed
    // day, whose reward sits one lower in the table: after day 7 at 25 hours, day 1 pays
    // kRewards[0].
    const int day = row.claimable == 0 ? row.lastDay : row.claimable;
    EXPECT_EQ(store->getInt("LastReward"), day);
    EXPECT_EQ(store->getInt("Currency"), row.claimable == 0 ? 0 : DailyCalendar::kRewards[day - 1]);
    EXPECT_EQ(calendar.claimableDay(), 0) << "nothing more today";
  }
}

TEST(RewardTime, WritesLocalKindAndReadsAllThree) {
  const Clock::time_point t = Clock::from_time_t(1767225600);  // 2026-01-01 00:00 UTC
  const std::string text = shell::encodeRewardTime(t);
  EXPECT_EQ(text.front(), '-') << "the local mark is the sign bit";
  EXPECT_EQ(shell::decodeRewardTime(text), t);
  // Ticks are 100 nanoseconds counted from the start of year 1: 62135596800 s up to 1970 plus
  // 1767225600 s gives 63902822400 s, times 10000000.
  const std::int64_t ticks = 639028224000000000LL;  // the same instant in ticks
  // Bit 62 marks a different kind of time and is no part of the tick count, so decoding must
  // remove it to arrive at the same instant.
  EXPECT_EQ(shell::decodeRewardTime(std::to_string(ticks | (std::int64_t{1} << 62))), t);
  // Text that holds no number gives an empty result, which callers can treat as nothing stored.
  EXPECT_FALSE(shell::decodeRewardTime("soon"));
  EXPECT_FALSE(shell::decodeRewardTime(""));
}

class Greeting : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    host_ = std::make_unique<engine::HeadlessHost>(engine::EngineOptions{}, 1.0 / 60);
    railrun::registerBuildList(host_->engine().scenes());
    host_->engine().settings().setInt("hd", 1);
  }
  // Loads the scene and waits for the menu; returns which greeting shows.
  std::string menuStart() {
    // The scene is loaded anew on the same host, so the settings written by one start are still
    // there for the next.
    host_->engine().scenes().loadNow(4);
    host_->run(320);
    engine::World& w = host_->world();
    // Checked in the order of precedence, and the first match is returned, so a second panel
    // showing at the same time would not be reported.
    if (w.find("Welcome")) return "welcome";
    if (w.find("Rate")) return "rate";
    if (w.find("DailyRewardPanel")) return "daily";
    return "none";
  }
  std::unique_ptr<engine::HeadlessHost> host_;
};

TEST_F(Greeting, WelcomeThenRateThenDaily) {
  BriskoAds::AD_WellcomeRewardFlag = true;
  BriskoAds::RatePanelMainD = true;
  BriskoAds::AD_DailyRewardFlag = true;
  // All three flags stay on. The welcome and the rating panel give way after one start each, while
  // the daily panel, never claimed here, comes back on the fourth.
  EXPECT_EQ(menuStart(), "welcome");
  EXPECT_EQ(menuStart(), "rate");
  EXPECT_EQ(menuStart(), "daily");
  EXPECT_EQ(menuStart(), "daily");
}

TEST_F(Greeting, FlagsOffShowNothingAndWriteNothing) {
  EXPECT_EQ(menuStart(), "none");
  // No key may be stored when nothing was shown, as it would mark a greeting the player never saw
  // as done.
  EXPECT_FALSE(host_->engine().settings().has("WellcomeReward"));
  EXPECT_FALSE(host_->engine().settings().has("RatePanal"));
}

}  // namespace
