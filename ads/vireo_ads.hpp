#pragma once
// The engine vendor's network: its video and rewarded-video placements, and its banner
// (which no banner walk picks).

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class AdsVireoAdsController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsVireoAdsController*> instance{"AdsVireoAdsController.instance", nullptr};
  bool is_vireoadready() const;
  bool is_vireorewardvideo_Available() const;
  void show_interestAd();
  void ShowRewardedAd();
  // Waits until the rewarded video is ready, then shows it.
  engine::Routine WaitForAd();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  engine::Routine ShowAdWhenReady();
};

class VireoBanner : public engine::Behaviour {
 public:
  static inline engine::ClassWide<VireoBanner*> BannerAds_ins{"VireoBanner.BannerAds_ins", nullptr};
  void LoadBanner();
  void ShowVireoBanner();
  void HideBanner();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  engine::Routine showWhenReady();
  bool shown_ = false;
};
