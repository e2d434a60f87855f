/*
 * Lets a caller reach an ad network through a class-wide pointer that starts null, so the pointer
 * has to be tested before each use. For full-screen ads, finding out whether one is ready is kept
 * apart from showing it, through const queries or, for StartApp, public flags. Where an adapter
 * carries banners, showing and hiding are separate calls.
 */
#pragma once
// The adapters of the engine vendor's network, Chartboost, ironSource, AppLovin and
// StartApp. Each drives its network's client; the mediation reaches them through their
// instance fields.

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class AdsVireoAdsController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsVireoAdsController*> instance{"AdsVireoAdsController.instance", nullptr};
  // Const, so asking changes no field of the adapter and a caller can repeat the question before
  // each show.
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

// Separate from the controller above, with its own pointer: a non-null controller does not mean
// that the banner object exists, so each needs its own null test.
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
  // A routine, so its wait can span frames while the caller of the plain void methods carries on.
  engine::Routine showWhenReady();
  bool shown_ = false;
};

// Interstitial and rewarded video each have a cache call, an availability question and a show
// call. Readiness of one says nothing about the other, so ask the question that matches the show.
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

// The only adapter here that overrides the application pause hook. Interstitials have an explicit
// load call, while rewarded video offers just the availability question and the show call.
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

// One handler takes the client's events as strings, so message spelling is part of the contract
// with the client.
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

// Availability sits in public flags instead of query methods. They start false, so a fresh adapter
// offers nothing, and the interstitial and video flags have to be read separately.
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
