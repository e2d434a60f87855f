/*
 * Keeps an interstitial and a rewarded video ready through the "chartboost" client. Start requests
 * both, the show methods request the next ad of the same kind when the current one closes, and the
 * cache helper drops requests that are not needed. Readiness is asked of the client, so the class
 * holds no loaded flags.
 */
#include "ads/chartboost_ads.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/services/ad_networks.hpp"

namespace {

using engine::AdKind;

engine::AdNetworkClient& client() { return adNetwork("chartboost"); }

void cache(AdKind kind) {
  // Does nothing when an ad of this kind is ready or on its way, so start, the public methods and
  // the closed callbacks can all call it freely.
  if (!client().isReady(kind) && !client().isLoading(kind)) client().load(kind, "Default", {});
}

}  // namespace

void AdsChartboostController::awake() {
  instance = this;
  client().initialise(AdIDs::ChartAppID.get() + "/" + AdIDs::ChartSignID.get());
}

void AdsChartboostController::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AdsChartboostController::start() {
  cacherewardedvideo();
  cache(AdKind::Interstitial);
}

void AdsChartboostController::casheinstertital() {
  adLog(" cache chartboost Called");
  if (client().isReady(AdKind::Interstitial)) {
    adLog(" NO CACHE");
    return;
  }
  adLog(" cache chartboost CBLocation Default");
  cache(AdKind::Interstitial);
}

void AdsChartboostController::cacherewardedvideo() { cache(AdKind::Rewarded); }

void AdsChartboostController::showinstertitial() {
  adLog("show chartboost interestitial");
  engine::AdShowCallbacks callbacks;
  callbacks.closed = [] { cache(AdKind::Interstitial); };  // automatic caching
  client().show(AdKind::Interstitial, std::move(callbacks));
}

void AdsChartboostController::showrewardedvideo() {
  engine::AdShowCallbacks callbacks;
  // The reward hangs on completion, not on closing, so a video closed without that callback pays
  // nothing.
  callbacks.completed = [] {
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->give_Reward();
  };
  callbacks.closed = [] { cache(AdKind::Rewarded); };
  client().show(AdKind::Rewarded, std::move(callbacks));
}

bool AdsChartboostController::is_Chartboost_interestAvailable() const { return client().isReady(AdKind::Interstitial); }
bool AdsChartboostController::is_Chartboost_VideoAvailable() const { return client().isReady(AdKind::Rewarded); }
