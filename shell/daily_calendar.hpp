#pragma once
// The daily-reward calendar: seven days of rewards, one claim a day. A claim within
// 48 h of the last one moves to the next day (after day 7, day 1 again); a longer gap
// starts again at day 1. It keeps its own keys ("LastRewardTime", "LastReward",
// "Currency") and tells its listeners the day claimed.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "shell/reward_time.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DailyCalendar : public engine::Behaviour {
 public:
  static inline engine::ClassWide<DailyCalendar*> instance{"DailyCalendar.instance", nullptr};
  struct RewardRecord {
    std::string unit;
    int reward = 0;
  };
  static constexpr int kDays = 7;
  static constexpr std::array<int, kDays> kRewards{100, 150, 200, 300, 400, 600, 1000};

  std::array<engine::Text*, kDays> dayTexts{};       // each day's reward
  std::array<engine::GameObject*, kDays> dayMarks{}; // the claimed mark of each day
  engine::GameObject* claimButton = nullptr;
  engine::Text* status = nullptr;
  std::function<shell::Clock::time_point()> now = [] { return shell::Clock::now(); };

  DailyCalendar() = default;
  DailyCalendar(const DailyCalendar&) = default;
  ~DailyCalendar() override;

  using Listener = std::function<void(int day)>;
  int addClaimListener(Listener listener);
  void removeClaimListener(int id);
  // Day 1..7.
  RewardRecord GetReward(int day) const;
  // The day a claim now would take, or 0 when today's is taken.
  int claimableDay() const;
  void Claim();
  void refresh();

 protected:
  void awake() override;
  void onEnable() override;

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 0;
};

// Banks each calendar claim into "MY_REWARD_KEY" and the coin balance.
class IntegrationDailyRewards : public engine::Behaviour {
 public:
  static constexpr const char* kTotalKey = "MY_REWARD_KEY";

  IntegrationDailyRewards() = default;
  IntegrationDailyRewards(const IntegrationDailyRewards&) = default;

  void OnClaimPrizeDailyRewards(int day);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  int listener_ = -1;
};
