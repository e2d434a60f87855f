#pragma once
// The AdMob adapter: interstitial (three identifiers chosen by check1/check2), rewarded
// video, and three banners (smart, standard, large). While BriskoAds::AdmobFill is false
// every request, show and hide is ignored.

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class AdNetworkClient;
}

class AdsManagerMainMenu : public engine::Behaviour {
 public:
  using Client = engine::ClassWide<engine::AdNetworkClient*>;
  static inline engine::ClassWide<AdsManagerMainMenu*> instance{"AdsManagerMainMenu.instance", nullptr};
  // The client's ad objects; null until first made.
  static inline Client bannerView{"AdsManagerMainMenu.bannerView", nullptr};
  static inline Client nml_bannerView{"AdsManagerMainMenu.nml_bannerView", nullptr};
  static inline Client big_bannerView{"AdsManagerMainMenu.big_bannerView", nullptr};
  static inline Client InterstitialView{"AdsManagerMainMenu.InterstitialView", nullptr};
  static inline Client rewardBasedVideo{"AdsManagerMainMenu.rewardBasedVideo", nullptr};
  static inline engine::ClassWide<bool> IsBigBannerShowing{"AdsManagerMainMenu.IsBigBannerShowing", false};

  bool checksmartbanner = false;
  bool checknormalbanner = false;
  bool checkbigbanner = false;
  bool is_admobban_show = false;
  bool check_interestitialAdmob = false;
  bool check_VideoAdmob = false;
  bool check1 = false;
  bool check2 = false;

  void Request_AdmobInterestitial();
  void request_interestitial();
  void show_interestitial();
  void request_rewardvideo();
  void showrewardvideo();
  void request_normal_banner();
  void show_normal_banner();
  void hide_normal_banner();
  void request_smart_banner();
  void showsmartbanner();
  void hidebanner();
  void request_Big_banner(const std::string& bannerKey);
  void show_Big_banner();
  void hide_Big_banner();

  // The identifier check1 and check2 choose.
  std::string interstitialId() const;

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void interstitialFailed();
};
