// The rewarded-video and banner side of the mediation controller.

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/applovin_ads.hpp"
#include "ads/chartboost_ads.hpp"
#include "ads/facebook_ads.hpp"
#include "ads/ironsource_ads.hpp"
#include "ads/startapp_ads.hpp"
#include "ads/vireo_ads.hpp"

namespace {

// Both order-list walks stop when get_adnetworkname answers with exactly this text. Their loops
// have no other end except a network that shows an ad, so the two strings must stay identical.
constexpr const char* kNoName = "no_namefound";

// Each accessor reads the adapter's class-wide instance at the moment of the call, and the result
// can be null. Callers therefore test it before every use instead of keeping a pointer.
AdsManagerMainMenu* admob() { return AdsManagerMainMenu::instance; }
AdsFB_RewardVideoController* fbVideo() { return AdsFB_RewardVideoController::instance; }
AdsFB_BannerController* fbBanner() { return AdsFB_BannerController::instance; }
AdsVireoAdsController* vireo() { return AdsVireoAdsController::instance; }
AdsChartboostController* chartboost() { return AdsChartboostController::instance; }
IronSourceStart* ironsource() { return IronSourceStart::instance; }
ApplovinMainMenu* applovin() { return ApplovinMainMenu::ApplovinMainMenu_ins; }
AdsStartappAdController* startapp() { return AdsStartappAdController::instance; }

// In these checks the null test comes first and short-circuits, so an absent adapter simply counts
// as having no video ready.
bool fbVideoLoaded() { return fbVideo() && fbVideo()->isLoaded; }
bool vireoVideoReady() { return vireo() && vireo()->is_vireorewardvideo_Available(); }
bool admobVideoLoaded() { return admob() && admob()->check_VideoAdmob; }
bool startappVideoAvailable() { return startapp() && startapp()->is_videoAvailble; }
bool ironsourceVideoAvailable() { return ironsource() && ironsource()->isRewardedVideoAvailable(); }
bool applovinVideoReady() { return applovin() && applovin()->isIncentInterstitialReady(); }

// Both check flags are lowered before the load, so every Facebook video request made from this
// file starts from the same state.
void fbVideoLoad() {
  if (!fbVideo()) return;
  fbVideo()->check1 = fbVideo()->check2 = false;
  fbVideo()->loadrewardedvideo();
}

const char* yesNo(bool b) { return b ? "True" : "False"; }

}  // namespace

// Returns true only from a branch that has started a video, which tells loadReward_VideoAd to stop
// its walk. An unready admob, fb, chartboost or applovin is asked to load and answers false;
// vireoad and ironsource answer false without a request here. An unknown name matches no branch
// and is passed over as false.
bool AdsMainManagerController::show_VideoNetworks(std::string_view name) {
  if (name == "admob") {
    if (admobVideoLoaded()) {
      sendAppEvent("RewardVideo Admob");
      admob()->showrewardvideo();
      return true;
    }
    if (admob()) admob()->request_rewardvideo();
  } else if (name == "fb") {
    if (fbVideoLoaded()) {
      sendAppEvent("RewardVideo Facebook");
      fbVideo()->ShowRewardedVideo();
      return true;
    }
    fbVideoLoad();
  } else if (name == "vireoad") {
    if (vireoVideoReady()) {
      sendAppEvent("RewardVideo Vireo");
      vireo()->ShowRewardedAd();
      return true;
    }
  } else if (name == "chartboost") {
    if (chartboost() && chartboost()->is_Chartboost_VideoAvailable()) {
      sendAppEvent("ADShow Chartboost");
      chartboost()->showrewardedvideo();
      return true;
    }
    if (chartboost()) chartboost()->cacherewardedvideo();
  } else if (name == "ironsource") {
    adLog("show_netowrk_video_IronSource");
    if (ironsourceVideoAvailable()) {
      adLog("isRewardedVideoAvailable");
      sendAppEvent("RewardVideo ironsource");
      ironsource()->showRewardedVideo();
      return true;
    }
    adLog("NotAvailable");
  } else if (name == "applovin") {
    if (applovinVideoReady()) {
      sendAppEvent("RewardVideo Applovin");
      applovin()->ShowRewardedInterstitial();
      return true;
    }
    if (applovin()) applovin()->LoadRewardedInterstitial();
  }
  return false;
}

// Walks order list 4 until one network shows. With the list fb, admob, where only AdMob has a
// video loaded, position 0 asks Facebook to load and answers false, position 1 shows the AdMob
// video, and position 2 is never read.
void AdsMainManagerController::loadReward_VideoAd() {
  sendAppEvent("First RewardVideo Call");
  if (BriskoAds::VideoAd_RoundRobin) {
    videoCascade();
    return;
  }
  for (int position = 0;; ++position) {
    const std::string name = get_adnetworkname(4, position);
    if (name == kNoName) break;
    if (show_VideoNetworks(name)) return;
  }
  // Reached only when the list ran out without a show. This step asks for a video but shows none,
  // so the call can end with nothing on screen.
  Load_BuiltinVideo();
}

// The fixed order used instead of the list. Each return ends the cascade at the first network that
// shows, so the networks after it get no load request in this round, while the unready ones before
// it have mostly been asked to load for a later call.
void AdsMainManagerController::videoCascade() {
  if (fbVideoLoaded()) return fbVideo()->ShowRewardedVideo();
  fbVideoLoad();
  if (vireoVideoReady()) return vireo()->ShowRewardedAd();
  if (admobVideoLoaded()) return admob()->showrewardvideo();
  if (admob()) admob()->request_rewardvideo();
  if (chartboost() && chartboost()->is_Chartboost_VideoAvailable()) {
    sendAppEvent("RewardVideo Chartboost");
    return chartboost()->showrewardedvideo();
  }
  if (chartboost()) chartboost()->cacherewardedvideo();
  if (startappVideoAvailable()) return startapp()->show_rewardad();
  if (startapp()) startapp()->request_rewardvideoad();
  if (ironsourceVideoAvailable()) return ironsource()->showRewardedVideo();
  if (applovinVideoReady()) applovin()->ShowRewardedInterstitial();
  else if (applovin()) applovin()->LoadRewardedInterstitial();
}

// Clearing comes first, so a listener added before this call will not hear of the reward; it has
// to be added afterwards. The order also differs from videoCascade: StartApp is tried before
// AdMob, Chartboost has no step, and AdMob is used only if its video is already loaded.
void AdsMainManagerController::Load_RewardedVideoAd() {
  removeall_rewardevent();
  sendAppEvent("First RewardVideo Call");
  if (fbVideoLoaded()) return fbVideo()->ShowRewardedVideo();
  fbVideoLoad();
  if (vireoVideoReady()) return vireo()->ShowRewardedAd();
  if (startappVideoAvailable()) return startapp()->show_rewardad();
  if (startapp()) startapp()->request_rewardvideoad();
  if (admobVideoLoaded()) return admob()->showrewardvideo();
  if (ironsourceVideoAvailable()) return ironsource()->showRewardedVideo();
  if (applovinVideoReady()) applovin()->ShowRewardedInterstitial();
  else if (applovin()) applovin()->LoadRewardedInterstitial();
}

void AdsMainManagerController::Load_BuiltinVideo() {
  if (BriskoAds::AD_DisableStartApp) return;
  sendAppEvent("RewardVideo StartApp");
  if (startapp()) startapp()->request_rewardvideoad();
}

// Listeners are told first, then the next video is requested, so the preload follows each reward
// without the game asking for it. The AdMob adapter calls this from its completed callback.
void AdsMainManagerController::give_Reward() {
  adLog("Manager Controller Give Reward.");
  sendAppEvent("Video Reward");
  if (videocomplete.get().hasListeners()) videocomplete.get().raise();
  Request_RewardedVideoAd();
}

// Preloads without showing, and stops as soon as enough is ready. With Facebook unloaded and Vireo
// ready, Facebook is asked to load and the method returns. With neither Vireo nor AdMob ready,
// AdMob is asked too, and AppLovin as well unless IronSource has a video.
void AdsMainManagerController::Request_RewardedVideoAd() {
  adLog(std::string("fb-") + yesNo(fbVideoLoaded()) + "Un-" + yesNo(vireoVideoReady()) + "St-" +
        yesNo(startappVideoAvailable()) + "Ad-" + yesNo(admobVideoLoaded()) + "Mp-irs" +
        yesNo(ironsourceVideoAvailable()));
  if (fbVideoLoaded()) return;
  fbVideoLoad();
  if (vireoVideoReady() || admobVideoLoaded()) return;
  if (admob()) admob()->request_rewardvideo();
  if (ironsourceVideoAvailable()) return;
  if (!applovinVideoReady() && applovin()) applovin()->LoadRewardedInterstitial();
}

// Reads the adapters' own showing flags. The controller's is_admobbaner is no substitute: the
// AdMob adapter raises it when a banner has loaded, even if that banner is still hidden.
bool AdsMainManagerController::anyBannerShowing() const {
  return (applovin() && applovin()->bannershow) || (admob() && admob()->is_admobban_show) ||
         (fbBanner() && fbBanner()->is_fb_bannershow);
}

// A banner is shown only when the controller's flag for that network is up; otherwise admob and fb
// are asked to load and the walk goes on. For applovin no request is made here.
bool AdsMainManagerController::show_bannerNetworks(std::string_view name) {
  if (name == "admob") {
    adLog("show admob network");
    adLog("admob banner called");
    if (is_admobbaner && admob()) {
      sendAppEvent("ADShow Banner Admob");
      admob()->show_normal_banner();
      return true;
    }
    if (admob()) admob()->request_normal_banner();
  } else if (name == "fb") {
    adLog("fb banner called");
    if (is_facebookbaner && fbBanner()) {
      sendAppEvent("ADShow Banner Facebook");
      fbBanner()->showBanner();
      return true;
    }
    if (fbBanner()) fbBanner()->loadbanner();
  } else if (name == "applovin") {
    if (is_ApLovinbaner && applovin()) {
      sendAppEvent("ADShow Banner Aplovin");
      applovin()->ShowBanner();
      return true;
    }
  }
  return false;
}

// A showing banner ends the call at once, which keeps a second network from putting its banner up
// beside it.
void AdsMainManagerController::Load_Banner_Ad() {
  if (anyBannerShowing()) return;
  adLog("No Banner Showing Calling Banner");
  sendAppEvent("First Banner");
  if (BriskoAds::BannerAd_RoundRobin) {
    bannerRotation();
    return;
  }
  for (int position = 0;; ++position) {
    const std::string name = get_adnetworkname(3, position);
    if (name == kNoName) break;
    if (show_bannerNetworks(name)) return;
  }
  Load_Buitin_Banner();
}

// ban_attempt survives between calls and names the step to start from: 0 AdMob, 2 Facebook, 3
// AppLovin. With nothing loaded, the first call requests AdMob and leaves 1; the second turns 1
// into 2, requests Facebook, drops through to AppLovin and leaves 1 again, so the third starts at
// Facebook too.
void AdsMainManagerController::bannerRotation() {
  // After the AdMob step the rotation goes on at Facebook (2), so that its later steps
  // are reached at all; nothing else leaves it there.
  if (ban_attempt == 1) ban_attempt = 2;
  if (ban_attempt == 0) {
    if (is_admobbaner && admob()) {
      ban_attempt = 0;
      sendAppEvent("ADShow Banner Admob");
      admob()->show_normal_banner();
      return;
    }
    if (admob()) admob()->request_normal_banner();
    ban_attempt = 1;
    return;
  }
  if (ban_attempt == 2) {
    if (is_facebookbaner && fbBanner()) {
      sendAppEvent("ADShow Banner Facebook");
      fbBanner()->showBanner();
      return;
    }
    // Moving to 3 before the next test lets this same call fall through to AppLovin.
    ban_attempt = 3;
    if (fbBanner()) fbBanner()->loadbanner();
  }
  if (ban_attempt == 3) {
    // Stays 0 only if AppLovin shows, which sends the next round back to AdMob.
    ban_attempt = 0;
    if (is_ApLovinbaner && applovin()) {
      sendAppEvent("ADShow Banner applovin");
      applovin()->ShowBanner();
      return;
    }
    ban_attempt = 1;
    Load_Buitin_Banner();
  }
}

// The end of both banner paths: it sends an event at most and puts no banner on screen.
void AdsMainManagerController::Load_Buitin_Banner() {
  if (!BriskoAds::AD_DisableStartApp) sendAppEvent("NotATALL Banner");
}

void AdsMainManagerController::hide_Banner() {
  if (admob() && BriskoAds::AdmobFill) admob()->hide_normal_banner();
  if (admob()) admob()->hidebanner();
  // Facebook's banner is destroyed and loaded anew rather than hidden. Requiring that it is loaded
  // and showing keeps repeated hide calls from starting a fresh load each time.
  if (fbBanner() && fbBanner()->loaded() && fbBanner()->is_fb_bannershow) {
    fbBanner()->DestroyBanner();
    fbBanner()->LoadBanner();
  }
  if (applovin()) applovin()->hideBanner();
}
