#pragma once
// The Chartboost adapter: cached interstitials and rewarded videos at the default location.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class AdsChartboostController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsChartboostController*> instance{"AdsChartboostController.instance", nullptr};
  void casheinstertital();
  void cacherewardedvideo();
  void showinstertitial();
  void showrewardedvideo();
  bool is_Chartboost_interestAvailable() const;
  bool is_Chartboost_VideoAvailable() const;

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};
