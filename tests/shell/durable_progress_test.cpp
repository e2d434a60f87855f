// Stored progress that no kill can split: a child process buys, claims and opens gifts
// on a real store file and is killed with SIGKILL at random moments; the store it leaves
// must be one the same script passes through between two of its steps.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"
#include "shell/daily_calendar.hpp"
#include "shell/dailyreward.hpp"
#include "shell/managerdata.hpp"
#include "shell/mission_board.hpp"
#include "shell/reward_time.hpp"
#include "shell/uimanager.hpp"
#include "tests/shell/hud_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using shell::Clock;
using Entries = std::map<std::string, engine::Settings::Value, std::less<>>;

constexpr int kStartCoins = 2'000'000'000;  // never runs short within the script
constexpr int kScriptSteps = 48;  // six rounds of every kind of change

// The shell's stored-value changes on a bare world over `store`, one per step, in a fixed
// cycle; the clocks and the random draws follow the steps, so every run is the same.
class Shopper {
 public:
  explicit Shopper(engine::Settings& store) {
    engine::resetClassState();
    world_.parts().settings = &store;
    world_.createObject("managerdata").addComponent<managerdata>();
    ui_ = &world_.createObject("UImanager").addComponent<UImanager>();
    engine::GameObject& calendarObject = world_.createObject("calendar");
    calendar_ = &calendarObject.addComponent<DailyCalendar>();
    calendarObject.addComponent<IntegrationDailyRewards>();
    calendar_->now = [this] { return start_ + claims_ * std::chrono::hours(25); };
    engine::GameObject& giftObject = world_.createObject("gift");
    timer_ = &giftObject.addComponent<DailyRewardController>();
    timer_->now = [this] { return start_ + gifts_ * std::chrono::hours(7); };
    gift_ = &giftObject.addComponent<RewardUIController>();
    engine::GameObject& entry = world_.createObject("mission entry");
    mission_ = &entry.addComponent<buymission>();
    mission_->price = &world_.createObject("price").addComponent<engine::Text>();
    mission_->price->text = "2500";
  }

  void step(int i) {
    switch (i % 8) {
      case 0: {
        void (UImanager::*upgrades[])() = {&UImanager::BuyitemJetpack, &UImanager::BuyitemSuperSneakers,
                                           &UImanager::BuyitemSuperMagnet, &UImanager::BuyitemX2};
        (ui_->*upgrades[i / 8 % 4])();
        break;
      }
      case 1: ui_->ClicBuyHoverboardInShop(); break;
      case 2: ui_->ClicBuyHesdstart(); break;
      case 3:
        ++claims_;
        calendar_->Claim();
        break;
      case 4: ui_->ClicBuyMysteryBox(); break;
      case 5:
        ++gifts_;
        gift_->isRewarding = false;  // the last gift's show is over
        gift_->OpenGift();
        break;
      case 6: ui_->clicthebtnbuyvan(); break;
      default:
        mission_->missionnumb = i / 8 % 10 + 1;
        mission_->buymission1();
        break;
    }
  }

 private:
  engine::World world_;
  UImanager* ui_ = nullptr;
  DailyCalendar* calendar_ = nullptr;
  DailyRewardController* timer_ = nullptr;
  RewardUIController* gift_ = nullptr;
  buymission* mission_ = nullptr;
  const Clock::time_point start_ = Clock::from_time_t(1767225600);
  int claims_ = 0, gifts_ = 0;
};

// Every state the script's store is in between two steps, from before the game starts.
std::vector<Entries> statesBetweenSteps() {
  auto store = engine::Settings::inMemory();
  store->setInt("coin", kStartCoins);
  std::vector<Entries> states{store->entries()};
  Shopper shopper(*store);
  states.push_back(store->entries());
  for (int i = 0; i < kScriptSteps; ++i) {
    shopper.step(i);
    states.push_back(store->entries());
  }
  return states;
}

// A kill leaves the page cache alone, so a memory file system serves these trials as well
// as a disk, without a disk's flush times (which a busy machine stretches to tens of ms).
fs::path trialFolder() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::path(::testing::TempDir());
}

class DurableProgress : public ::testing::Test {
 protected:
  DurableProgress() {
    std::string pattern = (trialFolder() / "railrun-durable-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    file_ = folder_ / "settings.db";
    engine::log().setEcho(false);
  }
  ~DurableProgress() override { fs::remove_all(folder_); }

  // A store as the parent leaves it, and a child that opens it and runs the script.
  pid_t startShopper() {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    {
      auto store = engine::Settings::open(file_);
      store->setInt("coin", kStartCoins);
      EXPECT_TRUE(store->save());
    }
    const pid_t child = fork();
    if (child == 0) {
      auto store = engine::Settings::open(file_);
      Shopper shopper(*store);
      for (int i = 0; i < kScriptSteps; ++i) shopper.step(i);
      _exit(0);
    }
    return child;
  }

  fs::path folder_, file_;
};

TEST_F(DurableProgress, NoKillAtAnyMomentLeavesHalfAChange) {
  const std::vector<Entries> states = statesBetweenSteps();
  // Kill moments spread over a whole uninterrupted run, however fast this build is.
  const auto began = std::chrono::steady_clock::now();
  const pid_t timed = startShopper();
  ASSERT_GT(timed, 0);
  int status = 0;
  ASSERT_EQ(waitpid(timed, &status, 0), timed);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  ASSERT_EQ(engine::Settings::open(file_)->entries(), states.back());
  const auto wholeRunUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);

  std::mt19937 pick(std::random_device{}());
  // A busy machine stretches or shrinks a run from one trial to the next: a child that
  // finishes before its kill narrows the window, so the kills keep falling inside runs.
  double windowUs = static_cast<double>(wholeRunUs.count());
  int killed = 0, furthest = 0;
  for (int trial = 0; trial < 1000 && killed < 120; ++trial) {
    const auto waitUs = static_cast<long long>(std::uniform_real_distribution<double>(0, windowUs)(pick));
    const pid_t child = startShopper();
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      ++killed;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
      windowUs *= 0.8;
    }

    engine::log().clear();
    const Entries left = engine::Settings::open(file_)->entries();
    EXPECT_TRUE(engine::log().lines().empty()) << "trial " << trial << ": " << engine::log().lines().front();
    const auto found = std::find(states.begin(), states.end(), left);
    ASSERT_NE(found, states.end()) << "trial " << trial << " (killed after " << waitUs
                                   << " us) left a store no whole number of steps makes";
    furthest = std::max(furthest, static_cast<int>(found - states.begin()));
    if (fs::exists(file_.string() + ".backup")) {
      const Entries copy = engine::Settings::open(file_.string() + ".backup")->entries();
      EXPECT_NE(std::find(states.begin(), states.end(), copy), states.end()) << "trial " << trial << ": the copy";
    }
  }
  EXPECT_GE(killed, 100) << "too few children were killed before they finished";
  EXPECT_GT(furthest, 16) << "kills should reach past the first purchases";
}

TEST_F(DurableProgress, OpeningTheGiftStoresItAndTheNextGiftTimeAtOnce) {
  auto store = engine::Settings::open(file_);
  engine::resetClassState();
  engine::World world;
  world.parts().settings = store.get();
  managerdata& data = world.createObject("managerdata").addComponent<managerdata>();
  engine::GameObject& giftObject = world.createObject("gift");
  DailyRewardController& timer = giftObject.addComponent<DailyRewardController>();
  const Clock::time_point now = Clock::from_time_t(1767225600);
  timer.now = [now] { return now; };
  RewardUIController& gift = giftObject.addComponent<RewardUIController>();
  const int coins = data.Getcoin();
  gift.OpenGift();
  ASSERT_TRUE(gift.isRewarding) << "the show has begun and not run a frame";

  const auto reloaded = engine::Settings::open(file_);  // what a kill now would leave
  const int prize = reloaded->getInt(RewardUIController::kBankKey);
  EXPECT_GE(prize, 20);
  EXPECT_LE(prize, 50);
  EXPECT_EQ(reloaded->getInt("coin"), coins + prize);
  EXPECT_EQ(shell::decodeRewardTime(reloaded->getString(DailyRewardController::kNextKey)),
            now + std::chrono::hours(6));
}

class RunEnd : public HudScene {
 protected:
  RunEnd() {
    std::string pattern = (fs::path(::testing::TempDir()) / "run-end-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~RunEnd() override { fs::remove_all(folder_); }
  engine::EngineOptions options() override {
    engine::EngineOptions o;
    o.dataFolder = folder_;
    return o;
  }
  fs::path folder_;
};

TEST_F(RunEnd, KeepsALastGoodCopyOfTheBankedRun) {
  const fs::path copy = settings().file().string() + ".backup";
  ASSERT_FALSE(fs::exists(copy)) << "a fresh store is not a good copy";
  startRun();
  UImanager::coin = 7;
  const int coins = data().Getcoin();
  crash();
  ASSERT_TRUE(waitForOffer());
  ASSERT_TRUE(runUntil([this] { return !offerOpen(); }, 4));
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(engine::Settings::open(copy)->getInt("coin"), coins + 7);
}

}  // namespace
