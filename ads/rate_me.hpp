#pragma once
// The rate prompt's buttons: rate now opens the store page; both show the daily reward
// when the configuration asks for it.

#include "platform/core/behaviour.hpp"

namespace engine {
class GameObject;
}

class RateMe : public engine::Behaviour {
 public:
  // The welcome dispatcher's daily-reward button and panel, from the scene.
  engine::GameObject* DailyRewardButton = nullptr;
  engine::GameObject* DailyRewardPanel = nullptr;

  void RateNow();
  void RateLater();

 private:
  void showDailyReward();
};
