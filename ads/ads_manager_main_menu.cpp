/*
 * Loads AdMob ads ahead of need and shows them on request, with one flag per ad recording whether
 * it is ready. Load callbacks raise and lower these flags, and the show methods return early while
 * the flag is down. Full-screen ads are used up by a show, so their flag drops afterwards, while a
 * loaded banner can be hidden and shown again. The standard banner's load result is also passed to
 * the mediation controller, which picks banners by it, and finished reward videos are reported
 * there. A large banner hides the smaller ones before it appears.
 */
#include "ads/ads_manager_main_menu.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_utils.hpp"
#include "ads/native_ad_test.hpp"
#include "platform/services/ad_networks.hpp"

namespace {

using engine::AdKind;

// The client's ad objects: one per banner, one for full-screen ads.
engine::AdNetworkClient& fullScreen() { return adNetwork("admob"); }
// The standard banner has no client of its own and goes through fullScreen(); only the smart and
// large banners can be destroyed or hidden through separate objects.
engine::AdNetworkClient& smartBanner() { return adNetwork("admob-smart"); }
engine::AdNetworkClient& bigBanner() { return adNetwork("admob-big"); }

engine::BannerPlace standardPlace() {
  return AdsUtils::bannerPosition() == BannerPosition::TOP ? engine::BannerPlace::Top : engine::BannerPlace::Bottom;
}

// show_bannerNetworks and bannerRotation read this flag to decide between showing and requesting.
// If no controller exists at that moment, the result is not passed on.
void controllerBanner(bool loaded) {
  if (AdsMainManagerController::instance) AdsMainManagerController::instance->is_admobbaner = loaded;
}

}  // namespace

void AdsManagerMainMenu::awake() { instance = this; }

void AdsManagerMainMenu::onDestroy() {
  // Clears the pointer only if it still names this object, so destroying an older adapter does not
  // unregister a newer one.
  if (instance.get() == this) instance = nullptr;
}

void AdsManagerMainMenu::start() {
  // The flags go down before the requests, because the video and interstitial requests return at
  // once while theirs is up.
  is_admobban_show = false;
  check_interestitialAdmob = false;
  check_VideoAdmob = false;
  request_rewardvideo();
  check1 = check2 = true;
  Request_AdmobInterestitial();
  request_normal_banner();
}

// check1 is tested first: false gives the custom identifier whatever check2 holds, true with false
// gives the high one, and true with true gives the plain one.
std::string AdsManagerMainMenu::interstitialId() const {
  if (!check1) return AdIDs::AdmobInter_CustomID;
  if (!check2) return AdIDs::AdmobInter_HighID;
  return AdIDs::AdmobInterID;
}

// A loaded interstitial makes this a no-op, so repeated calls do not replace an ad that is waiting
// to be shown.
void AdsManagerMainMenu::Request_AdmobInterestitial() {
  if (!BriskoAds::AdmobFill || check_interestitialAdmob) return;
  InterstitialView = &fullScreen();
  fullScreen().load(AdKind::Interstitial, interstitialId(),
                    {[this] { check_interestitialAdmob = true; }, [this](const std::string&) { interstitialFailed(); }});
}

// Moves one identifier down per failure and retries. Starting from false, false: the custom one
// fails and gives true, false; the high one fails and gives true, true; a failure of the plain one
// ends the chain, which keeps it from retrying forever.
void AdsManagerMainMenu::interstitialFailed() {
  check_interestitialAdmob = false;
  if (!check1) check1 = true;
  else if (!check2) check2 = true;
  else return;  // the last identifier failed: wait for the next request
  Request_AdmobInterestitial();
}

void AdsManagerMainMenu::request_interestitial() {
  check1 = check2 = true;
  Request_AdmobInterestitial();
}

void AdsManagerMainMenu::show_interestitial() {
  adLog("show Admob interestitial");
  if (!check_interestitialAdmob) return;
  engine::AdShowCallbacks callbacks;
  callbacks.opened = [] { adLog("Interestital_HandleAdClosing event received"); };
  fullScreen().show(AdKind::Interstitial, std::move(callbacks));
  // Both flags must be set and the ready flag lowered before the request below: a raised ready
  // flag would make it return without loading the next ad.
  check1 = check2 = true;
  check_interestitialAdmob = false;
  Request_AdmobInterestitial();
}

void AdsManagerMainMenu::request_rewardvideo() {
  if (!BriskoAds::AdmobFill || check_VideoAdmob) return;
  rewardBasedVideo = &fullScreen();
  fullScreen().load(AdKind::Rewarded, AdIDs::AdmobVideoID,
                    {[this] {
                       check_VideoAdmob = true;
                       adLog("onvideo load");
                     },
                     [this](const std::string&) {
                       // No retry follows a failure; the next attempt comes with the next call of
                       // request_rewardvideo.
                       check_VideoAdmob = false;
                       adLog("onvideo failedtoload");
                     }});
}

void AdsManagerMainMenu::showrewardvideo() {
  if (!BriskoAds::AdmobFill || !check_VideoAdmob) return;
  engine::AdShowCallbacks callbacks;
  callbacks.opened = [] { adLog("onvideo adopened"); };
  // The reward is given on completion, not on opening. give_Reward also runs the controller's
  // preload, which may request the next AdMob video, so none is requested here.
  callbacks.completed = [] {
    adLog("onvideo give reward");
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->give_Reward();
  };
  fullScreen().show(AdKind::Rewarded, std::move(callbacks));
  check_VideoAdmob = false;
}

// With a banner already loaded this shows it instead of loading. Otherwise the old banner is
// destroyed before its successor is requested.
void AdsManagerMainMenu::request_normal_banner() {
  if (!BriskoAds::AdmobFill) return;
  if (checknormalbanner) {
    show_normal_banner();
    return;
  }
  adLog("request to normal banner");
  fullScreen().destroyBanner();
  nml_bannerView = &fullScreen();
  fullScreen().load(AdKind::Banner, AdIDs::AdmobNormalBannerID,
                    {[this] {
                       // After start() is_admobban_show is false, so the first banner loads
                       // hidden. The controller's flag is now up, and its next AdMob step shows
                       // the banner.
                       checknormalbanner = true;
                       controllerBanner(true);
                       // Shown only when asked for; until then it waits hidden.
                       if (is_admobban_show) fullScreen().showBanner(standardPlace(), 320, 50);
                       else fullScreen().hideBanner();
                       adLog("HandleAdLoaded event received.");
                     },
                     [this](const std::string& message) {
                       checknormalbanner = false;
                       controllerBanner(false);
                       fullScreen().hideBanner();
                       adLog("HandleFailedToReceiveAd event received with message: " + message);
                     }});
}

// is_admobban_show doubles as the adapter's answer to the controller's anyBannerShowing. It stays
// unchanged when no banner is loaded, so a failed show does not block other networks.
void AdsManagerMainMenu::show_normal_banner() {
  if (!BriskoAds::AdmobFill || !checknormalbanner) return;
  is_admobban_show = true;
  fullScreen().showBanner(standardPlace(), 320, 50);
}

void AdsManagerMainMenu::hide_normal_banner() {
  if (!BriskoAds::AdmobFill || !checknormalbanner) return;
  is_admobban_show = false;
  fullScreen().hideBanner();
}

// Unlike the standard banner, this one appears as soon as it loads, without a separate show call.
void AdsManagerMainMenu::request_smart_banner() {
  if (!BriskoAds::AdmobFill) return;
  if (checksmartbanner) {
    smartBanner().showBanner(standardPlace(), 0, 50);
    return;
  }
  adLog("request to smart banner");
  smartBanner().destroyBanner();
  bannerView = &smartBanner();
  smartBanner().load(AdKind::Banner, AdIDs::AdmobBannerID,
                     {[this] {
                        checksmartbanner = true;
                        smartBanner().showBanner(standardPlace(), 0, 50);
                      },
                      [this](const std::string&) { checksmartbanner = false; }});
}

void AdsManagerMainMenu::showsmartbanner() {
  if (BriskoAds::AdmobFill && checksmartbanner) smartBanner().showBanner(standardPlace(), 0, 50);
}

void AdsManagerMainMenu::hidebanner() {
  if (BriskoAds::AdmobFill) smartBanner().hideBanner();
}

// Destroys and reloads on every call, even with a large banner loaded, since the caller's key may
// differ from the last one.
void AdsManagerMainMenu::request_Big_banner(const std::string& bannerKey) {
  if (!BriskoAds::AdmobFill) return;
  adLog("request to big banner");
  bigBanner().destroyBanner();
  big_bannerView = &bigBanner();
  bigBanner().load(AdKind::Banner, bannerKey,
                   {[this] {
                      checkbigbanner = true;
                      IsBigBannerShowing = true;
                      if (auto* c = AdsMainManagerController::instance.get()) {
                        c->hide_Banner();
                        c->hide_Banner();
                      }
                      show_Big_banner();
                      adLog("BigHandleAdLoaded event received.");
                    },
                    [this](const std::string& message) {
                      checkbigbanner = false;
                      // The native ad stands in for the large banner, and its GIF for both.
                      if (NativeAdTest* view = NativeAdTest::native_ins) {
                        // The GIF appears only once both sources have failed. While fbFail is
                        // still false, the native ad gets its turn through ReadyToNative.
                        view->admobFail = true;
                        if (view->fbFail) view->showGif();
                        else view->ReadyToNative();
                      }
                      adLog("BigHandleFailedToReceiveAd event received with message: " + message);
                    }});
}

void AdsManagerMainMenu::show_Big_banner() {
  IsBigBannerShowing = true;
  // Returning before the hide calls leaves the smaller banners in place while there is no large
  // one to replace them.
  if (!checkbigbanner) return;
  if (auto* c = AdsMainManagerController::instance.get()) {
    c->hide_Banner();
    c->hide_Banner();
  }
  const auto place =
      AdsUtils::bigBannerPosition() == BIGBannerPosition::RIGHT ? engine::BannerPlace::TopRight : engine::BannerPlace::TopLeft;
  bigBanner().showBanner(place, 300, 250);
}

void AdsManagerMainMenu::hide_Big_banner() {
  adLog("hide big banner");
  // The pointer is null until the first request, so there is nothing to hide before that.
  // checkbigbanner stays up, and show_Big_banner can bring the banner back without a new load.
  if (big_bannerView) bigBanner().hideBanner();
}
