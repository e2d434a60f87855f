/*
 * Passes the game's ad requests to the "startapp" client and keeps its own flags from what the
 * client's callbacks report. start initialises the client and asks for a full-page ad, and each
 * one shown is followed by a request for the next. Rewarded videos run the other way round: the
 * request itself leads to the showing, and completion pays out through AdsMainManagerController.
 */
#include "ads/startapp_ads.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/storage/settings.hpp"

namespace {

using engine::AdKind;

engine::AdNetworkClient& client() { return adNetwork("startapp"); }

}  // namespace

void AdsStartappAdController::awake() { instance = this; }
void AdsStartappAdController::onDestroy() {
  // Clears the shared pointer only when it still names this object, so a late destruction cannot
  // wipe out a controller that woke after it.
  if (instance.get() == this) instance = nullptr;
}

void AdsStartappAdController::start() {
  // The client is initialised even when the network is disabled; the flag below holds back only
  // the request.
  client().initialise(adSettings().getString("StartAppID", ""));
  is_interstAvailable = is_videoAvailble = is_videocomplete = false;
  if (!BriskoAds::AD_DisableStartApp) request_interstad();
}

void AdsStartappAdController::request_interstad() {
  if (BriskoAds::AD_DisableStartApp) return;
  client().load(AdKind::Interstitial, "fullpage",
                {[this] {
                   is_interstAvailable = true;
                   adLog("Ad received");
                 },
                 [this](const std::string&) {
                   is_interstAvailable = false;
                   adLog("Ad failed to receive");
                 }});
}

void AdsStartappAdController::show_interestitialad() {
  if (BriskoAds::AD_DisableStartApp) return;
  engine::AdShowCallbacks display;
  display.opened = [] { adLog("Ad Displayed"); };
  display.closed = [] { adLog("Ad Hidden"); };
  client().show(AdKind::Interstitial, std::move(display));
  // Cleared before the new request: a load callback that ran at once would otherwise have its true
  // overwritten.
  is_interstAvailable = false;
  request_interstad();
}

void AdsStartappAdController::request_rewardvideoad() {
  if (BriskoAds::AD_DisableStartApp) return;
  // A rewarded video is shown as soon as it arrives.
  client().load(AdKind::Rewarded, "rewarded",
                {[this] {
                   adLog("Ad received reward video");
                   show_rewardad();
                 },
                 [](const std::string&) { adLog("Ad failed to receive rewardvideo"); }});
}

void AdsStartappAdController::show_rewardad() {
  if (BriskoAds::AD_DisableStartApp) return;
  engine::AdShowCallbacks callbacks;
  callbacks.completed = [this] {
    is_videocomplete = true;
    // The payout hangs on completion, and is skipped when no manager is registered.
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->give_Reward();
    adLog("Rewarded Video Completed");
  };
  client().show(AdKind::Rewarded, std::move(callbacks));
  is_videoAvailble = false;
}

void AdsStartappAdController::showSplash() {
  if (BriskoAds::AD_DisableStartApp) return;
  // The client's own splash screen: its full-page ad when one is there.
  if (is_interstAvailable) show_interestitialad();
}
