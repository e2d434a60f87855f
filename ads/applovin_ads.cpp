/*
 * Connects the game to the "applovin" network client for interstitials, rewarded videos and
 * banners. Awake copies the key, start initialises the client with it and requests an ad of each
 * kind. Interstitial and rewarded readiness is asked of the client at each call, while the
 * banner's load result is stored in AdsMainManagerController. A completed video pays through that
 * controller's give_Reward, and rewarded load results end a running preload through
 * onAppLovinEventReceived.
 */
#include "ads/applovin_ads.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_utils.hpp"
#include "platform/services/ad_networks.hpp"

namespace {

using engine::AdKind;

engine::AdNetworkClient& client() { return adNetwork("applovin"); }

}  // namespace

void ApplovinMainMenu::awake() {
  ApplovinMainMenu_ins = this;
  SDK_KEY = AdIDs::AppLovinId;
}

void ApplovinMainMenu::onDestroy() {
  // Cleared only if it still names this object, so a newer instance that woke before this one was
  // destroyed stays registered.
  if (ApplovinMainMenu_ins.get() == this) ApplovinMainMenu_ins = nullptr;
}

void ApplovinMainMenu::start() {
  bannershow = false;
  if (!SDK_KEY.empty()) client().initialise(SDK_KEY);
  preloadInterstitial();
  LoadRewardedInterstitial();
  loadBanner();
}

bool ApplovinMainMenu::hasPreloadedInterstitial() const { return client().isReady(AdKind::Interstitial); }

void ApplovinMainMenu::preloadInterstitial() {
  if (!client().isLoading(AdKind::Interstitial)) client().load(AdKind::Interstitial, "", {});
}

void ApplovinMainMenu::ShowInterstitial() {
  adLog("Showing interstitial ad");
  if (hasPreloadedInterstitial()) client().show(AdKind::Interstitial, {});
}

// The banner's loaded state comes from its own messages, whenever they arrive, so that
// the banner order can choose it before it was ever shown.
void ApplovinMainMenu::loadBanner() {
  client().load(AdKind::Banner, "",
                {[] {
                   // The controller is looked up when the message arrives, since it may have come
                   // or gone after the load was requested.
                   if (AdsMainManagerController::instance) AdsMainManagerController::instance->is_ApLovinbaner = true;
                 },
                 [] (const std::string&) {
                   if (AdsMainManagerController::instance) AdsMainManagerController::instance->is_ApLovinbaner = false;
                 }});
}

void ApplovinMainMenu::ShowBanner() {
  adLog("Showing applovin banner ad");
  bannershow = true;
  const bool top = AdsUtils::bannerPosition() == BannerPosition::TOP;
  client().showBanner(top ? engine::BannerPlace::Top : engine::BannerPlace::Bottom, 320, 50);
}

void ApplovinMainMenu::hideBanner() {
  adLog("hide applovin banner ad");
  bannershow = false;
  client().hideBanner();
}

bool ApplovinMainMenu::isIncentInterstitialReady() const { return client().isReady(AdKind::Rewarded); }

void ApplovinMainMenu::ShowRewardedInterstitial() {
  engine::AdShowCallbacks callbacks;
  // A watched video pays out like every other network's.
  callbacks.completed = [this] {
    onAppLovinEventReceived("REWARDAPPROVEDINFO");
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->give_Reward();
  };
  client().show(AdKind::Rewarded, std::move(callbacks));
}

void ApplovinMainMenu::LoadRewardedInterstitial() {
  if (client().isLoading(AdKind::Rewarded)) return;
  client().load(AdKind::Rewarded, "", {[this] { onAppLovinEventReceived("LOADED"); },
                                        [this](const std::string&) { onAppLovinEventReceived("LOADFAILED"); }});
}

void ApplovinMainMenu::PreloadOrShowRewardedInterstitial() {
  // Each call does one step: with no video ready it only starts a load and shows nothing when that
  // finishes, so a later call has to do the showing.
  if (!isIncentInterstitialReady()) {
    adLog("Preloading rewarded ad...");
    // Set before the load, so that a result reported during the load call itself still clears it.
    IsPreloadingRewardedVideo = true;
    LoadRewardedInterstitial();
  } else {
    adLog("Showing rewarded ad...");
    IsPreloadingRewardedVideo = false;
    ShowRewardedInterstitial();
  }
}

void ApplovinMainMenu::onAppLovinEventReceived(const std::string& ev) {
  adLog(ev);
  if (ev == "REWARDAPPROVEDINFO") adLog("Rewarded 1 coins");
  // Success and failure both end the preload; without the failure case the flag would stay set
  // after a failed load.
  if (IsPreloadingRewardedVideo && (ev == "LOADED" || ev == "LOADFAILED")) IsPreloadingRewardedVideo = false;
}
