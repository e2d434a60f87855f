#pragma once
// The six-hour gift box: its next-reward time (stored), the random reward, and the
// dialog that shakes the box open and banks the coins. The timer object is made once
// and lives across scene loads.

#include <chrono>
#include <functional>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "shell/reward_time.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DailyRewardController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<DailyRewardController*> Instance{"DailyRewardController.Instance", nullptr};
  static constexpr const char* kNextKey = "SGLIB_NEXT_DAILY_REWARD_TIME";

  bool disable = false;
  int rewardIntervalHours = 6;
  int rewardIntervalMinutes = 0;
  int rewardIntervalSeconds = 0;
  int minRewardValue = 20;
  int maxRewardValue = 50;
  // The wall clock; tests replace it.
  std::function<shell::Clock::time_point()> now = [] { return shell::Clock::now(); };

  DailyRewardController() = default;
  DailyRewardController(const DailyRewardController&) = default;
  ~DailyRewardController() override;

  // The stored time, or now when none (or an unreadable one) is stored.
  shell::Clock::time_point NextRewardTime() const;
  shell::Clock::duration TimeUntilReward() const;
  bool CanRewardNow() const;
  // From minRewardValue to maxRewardValue, both included.
  int GetRandomReward();
  // The next reward one interval from now; saved.
  void ResetNextRewardTime();
  void StoreNextRewardTime(shell::Clock::time_point t);

 protected:
  void awake() override;

 private:
  shell::Clock::time_point nextRewardTime(shell::Clock::time_point current) const;
};

// The gift-box dialog: Reward(value) banks the reward, then shakes the box for 2 s,
// bursts it and counts the reward up; Close() hides the dialog unless that is running.
class RewardUIController : public engine::Behaviour {
 public:
  engine::GameObject* dialog = nullptr;
  engine::GameObject* animatedGiftBox = nullptr;
  engine::GameObject* congratsText = nullptr;
  engine::GameObject* sunburst = nullptr;
  engine::GameObject* reward = nullptr;
  engine::Text* rewardText = nullptr;
  engine::Text* cointext = nullptr;
  engine::Text* waitText = nullptr;        // the time left until the next gift
  engine::GameObject* openButton = nullptr;  // shown while a gift is ready
  bool isRewarding = false;

  RewardUIController() = default;
  RewardUIController(const RewardUIController&) = default;

  void Reward(int rewardValue);
  void Close();
  // The open button: a ready gift of a random value, and the timer starts again.
  void OpenGift();
  // Coins banked by the gift box so far.
  static constexpr const char* kBankKey = "CoinValue";

 protected:
  void update() override;

 private:
  void bank(int rewardValue);
  engine::Routine play(int rewardValue);
};

// Opens the gift-box dialog from the menu.
class DailyRewardScript : public engine::Behaviour {
 public:
  static inline engine::ClassWide<DailyRewardScript*> DailyReward_ins{"DailyRewardScript.DailyReward_ins", nullptr};
  engine::GameObject* DailyReward = nullptr;

  DailyRewardScript() = default;
  DailyRewardScript(const DailyRewardScript&) = default;
  ~DailyRewardScript() override;

  void OnDailyRewardButtonClicked();

 protected:
  void awake() override;
};
