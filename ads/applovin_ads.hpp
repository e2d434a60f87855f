#pragma once
// The AppLovin adapter: preloaded interstitials, the incentivised interstitial (rewarded
// video) and the banner, whose loaded state its own messages report.

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class ApplovinMainMenu : public engine::Behaviour {
 public:
  static inline engine::ClassWide<ApplovinMainMenu*> ApplovinMainMenu_ins{"ApplovinMainMenu.ApplovinMainMenu_ins",
                                                                          nullptr};
  std::string SDK_KEY;
  bool IsPreloadingRewardedVideo = false;
  bool bannershow = false;

  bool hasPreloadedInterstitial() const;
  void preloadInterstitial();
  void ShowInterstitial();
  void ShowBanner();
  void hideBanner();
  bool isIncentInterstitialReady() const;
  void ShowRewardedInterstitial();
  void LoadRewardedInterstitial();
  void PreloadOrShowRewardedInterstitial();
  // The client's event messages ("LOADED", "LOADFAILED", ...).
  void onAppLovinEventReceived(const std::string& ev);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void loadBanner();
};
