#pragma once
// The StartApp adapter: full-page ads, rewarded videos shown as they arrive, the splash.
// Nothing happens while BriskoAds::AD_DisableStartApp is set.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class AdsStartappAdController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsStartappAdController*> instance{"AdsStartappAdController.instance", nullptr};
  bool is_interstAvailable = false;
  bool is_videoAvailble = false;
  bool is_videocomplete = false;

  void request_interstad();
  void show_interestitialad();
  void request_rewardvideoad();
  void show_rewardad();
  // The client's own splash screen.
  void showSplash();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};
