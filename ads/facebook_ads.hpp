/*
 * Declares three behaviours that each publish themselves through a static instance from awake
 * until onDestroy. Method names that differ only in case are different steps: the capitalised
 * interstitial and rewarded loads restart the identifier search, while the lower-case ones make an
 * attempt with the flags as they stand.
 */
#pragma once
// The Facebook Audience Network adapters: interstitial (normal, exit or panel
// identifiers, each with its custom and "all" fall-backs), rewarded video and banner.

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class AdsFBInterstitialController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsFBInterstitialController*> instance{"AdsFBInterstitialController.instance",
                                                                          nullptr};
  // Which identifiers: 0 normal, 1 exit, 2 panel (set by the placements).
  static inline engine::ClassWide<int> fb_idSelector{"AdsFBInterstitialController.fb_idSelector", 0};

  bool isLoaded = false;
  // How many identifiers of this round have failed: neither flag for none, check1 for one, both
  // for two or more.
  bool check1 = false;
  bool check2 = false;
  // The identifier of the latest attempt, named in the failure log.
  std::string interID;

  void LoadInterstitial();
  void loadinterstitial();
  void ShowInterstitial();
  std::string chosenId() const;

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};

class AdsFB_RewardVideoController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsFB_RewardVideoController*> instance{"AdsFB_RewardVideoController.instance",
                                                                          nullptr};
  bool isLoaded = false;
  bool check1 = false;
  bool check2 = false;
  std::string interID;

  void LoadRewardedVideo();
  void loadrewardedvideo();
  void ShowRewardedVideo();
  std::string chosenId() const;

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};

class AdsFB_BannerController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsFB_BannerController*> instance{"AdsFB_BannerController.instance", nullptr};
  bool is_fb_bannershow = false;

  // Requests a banner unconditionally; loadbanner first checks that none is loaded or loading.
  void LoadBanner();
  void loadbanner();
  void showBanner();
  void DestroyBanner();
  // False as well while no AdsMainManagerController exists, since the flag lives there.
  bool loaded() const;

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};
