#pragma once
// The ironSource adapter: the mediation drives its interstitial and rewarded video
// through these calls.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class IronSourceStart : public engine::Behaviour {
 public:
  static inline engine::ClassWide<IronSourceStart*> instance{"IronSourceStart.instance", nullptr};
  bool isInterstitialReady() const;
  void showInterstitial();
  void loadInterstitial();
  bool isRewardedVideoAvailable() const;
  // Pays out through give_Reward when the video is watched to its end.
  void showRewardedVideo();
  void Back();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
};
