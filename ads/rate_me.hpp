#pragma once
// The rate prompt's buttons: rate now sends "RateUs MainMenu" and opens the store page;
// both go on to the welcome dispatcher's daily reward when the configuration asks for it.

#include "platform/core/behaviour.hpp"

class RateMe : public engine::Behaviour {
 public:
  void RateNow();
  void RateLater();

 private:
  void showDailyReward();
};
