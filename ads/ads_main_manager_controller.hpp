#pragma once
// The mediation controller: decides which network serves each interstitial, rewarded
// video, banner and splash ad by the configured order lists (or the fixed rotation),
// asks the others to load, falls back to the house ads, and raises the events through
// which the game learns of a paid-out video (videocomplete) and a closed house ad
// (crossbtn). It lives on the ad-manager object, which survives scene loads.

#include <string>
#include <string_view>

#include "ads/ad_event.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

enum class AdType : int { SELECTION = 0, GP = 1, EXIT = 2 };
const char* adTypeName(AdType type);

class AdsMainManagerController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsMainManagerController*> instance{"AdsMainManagerController.instance", nullptr};
  static inline engine::ClassWide<AdEvent> crossbtn{"AdsMainManagerController.crossbtn", {}};
  static inline engine::ClassWide<AdEvent> videocomplete{"AdsMainManagerController.videocomplete", {}};

  int total_AdNetwork = 6;
  int count_Network = 0;
  int max_attempt = 0;
  int total_attempt = 12;
  int lastattempt = 0;
  int countlastattempt = 0;
  int lasttotalattempt = 6;
  bool is_admobbaner = false;
  bool is_facebookbaner = false;
  bool is_ApLovinbaner = false;
  bool is_vireobanner = false;  // the vendor's banner was shown (no banner walk picks it)
  int ban_attempt = 0;

  bool is_nativebanercheck() const { return nativeBanner_; }
  void set_is_nativebanercheck(bool value) { nativeBanner_ = value; }

  // Interstitials of the three placements (order lists 0, 1, 2, or the rotation).
  void Load_Instertitial_Selection_Ad();
  void Load_Instertitial_GP_Ad();
  void Load_Instertitial();
  // The splash ad: order list 8, no fallback.
  void Load_Splash_Ad();
  // Rewarded videos: order list 4 (or the fixed cascade); the second entry always
  // cascades after dropping every reward listener.
  void loadReward_VideoAd();
  void Load_RewardedVideoAd();
  void Request_RewardedVideoAd();
  // A network reports a rewarded video watched to its end.
  void give_Reward();
  void removeall_rewardevent() { videocomplete.get().clear(); }
  void raise_fullinster_crossbtn_Event();
  // Shows a banner unless one is showing; hide_Banner hides them all.
  void Load_Banner_Ad();
  void hide_Banner();
  std::string Get_Native_Priority(std::string_view tag);
  std::string get_adnetworkname(int mp_id, int order) const;

  // One network's try: true when it showed an ad, else its load request was made.
  bool show_ADnetworks(std::string_view adnetwork_Name);
  bool show_VideoNetworks(std::string_view adnetwork_Name);
  bool show_bannerNetworks(std::string_view adnetwork_Name);

  void Load_BuitinInstertitial_real();
  void Load_BuiltinVideo();
  void Load_Buitin_Banner();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void interstitialByOrder(int list);
  void interstitialByRotation(AdType type);
  // One slot of the rotation: true when it showed (the round ends).
  bool rotationSlot(AdType type, int slot);
  bool giveUpCounted();
  void bannerRotation();
  void videoCascade();
  bool anyBannerShowing() const;

  bool nativeBanner_ = false;
};
