#pragma once
// The rewarded-video button's component: asks the mediation for a rewarded video and
// adds 100 to rewardamount (stored under "TotalEarning") for each payout.

#include <functional>

#include "platform/core/behaviour.hpp"

class WatchVideoCaller : public engine::Behaviour {
 public:
  int rewardamount = 0;  // from the scene
  // Runs after each payout (the scene's own reward, if any).
  std::function<void(int amount)> onReward;

  void showvideo();

 protected:
  void onDestroy() override;

 private:
  void payout();
  int subscription_ = 0;
};
