#pragma once
// The menu's greeting, by the ad configuration's flags: the one-time welcome panel,
// then the one-time rate panel, then the daily reward on every menu start.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class WelcomeReward : public engine::Behaviour {
 public:
  static inline engine::ClassWide<WelcomeReward*> Welcome_ins{"WelcomeReward.Welcome_ins", nullptr};

  engine::GameObject* Welcome = nullptr;
  engine::GameObject* Rate = nullptr;
  engine::GameObject* DailyRewardButton = nullptr;
  engine::GameObject* DailyRewardPanel = nullptr;
  engine::Text* cointext = nullptr;

  WelcomeReward() = default;
  WelcomeReward(const WelcomeReward&) = default;
  ~WelcomeReward() override;

  // Runs when the menu shows.
  void greet();
  // The welcome panel's button: on to the rate or the daily panel; grants nothing.
  void GetReward(int);
  // A run starts: the greeting panels belong to the menu and go with it.
  void hidePanels();

 protected:
  void awake() override;

 private:
  bool offerRate();
};
