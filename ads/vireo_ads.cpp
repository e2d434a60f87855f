/*
 * Shows one network's interstitials, rewarded videos and banner, with both behaviours sharing the
 * same client. A show request does not fail when nothing is loaded: it starts a routine that polls
 * until the ad is ready and then shows it. Closing a full-screen ad asks for the next of its kind.
 */
#include "ads/vireo_ads.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/services/ad_networks.hpp"

namespace {

using engine::AdKind;

// The vendor's client keeps its placements loaded by itself: "video", "rewardedVideo" and "banner".
engine::AdNetworkClient& client() { return adNetwork("vireoad"); }

// Does nothing when an ad is ready or on its way, so repeated calls do not pile up loads. The
// callbacks are empty because the routines below ask isReady instead.
void keepLoaded(AdKind kind, const char* placement) {
  if (!client().isReady(kind) && !client().isLoading(kind)) client().load(kind, placement, {});
}

}  // namespace

void AdsVireoAdsController::awake() { instance = this; }
void AdsVireoAdsController::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AdsVireoAdsController::start() {
  client().initialise(AdIDs::VireoAdID);
  keepLoaded(AdKind::Interstitial, "video");
  keepLoaded(AdKind::Rewarded, "rewardedVideo");
}

bool AdsVireoAdsController::is_vireoadready() const { return client().isReady(AdKind::Interstitial); }
bool AdsVireoAdsController::is_vireorewardvideo_Available() const { return client().isReady(AdKind::Rewarded); }

void AdsVireoAdsController::show_interestAd() { startRoutine(ShowAdWhenReady()); }
void AdsVireoAdsController::ShowRewardedAd() { startRoutine(WaitForAd()); }

// Polls every quarter second with no time limit. Each call of show_interestAd starts a routine of
// its own.
engine::Routine AdsVireoAdsController::ShowAdWhenReady() {
  while (!is_vireoadready()) co_await engine::realSeconds(0.25);
  engine::AdShowCallbacks callbacks;
  callbacks.closed = [] {
    adLog("vireo video finished");
    keepLoaded(AdKind::Interstitial, "video");
  };
  client().show(AdKind::Interstitial, std::move(callbacks));
}

engine::Routine AdsVireoAdsController::WaitForAd() {
  while (!is_vireorewardvideo_Available()) co_await engine::nextFrame();
  engine::AdShowCallbacks callbacks;
  // Completion alone pays the reward; closing only asks for the next video.
  callbacks.completed = [] {
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->give_Reward();
  };
  callbacks.closed = [] { keepLoaded(AdKind::Rewarded, "rewardedVideo"); };
  callbacks.failed = [](const std::string& error) { adLog("vireo rewarded video failed: " + error); };
  client().show(AdKind::Rewarded, std::move(callbacks));
}

void VireoBanner::awake() { BannerAds_ins = this; }
void VireoBanner::onDestroy() {
  if (BannerAds_ins.get() == this) BannerAds_ins = nullptr;
}

// The same initialisation as the other behaviour's, so the banner does not depend on that one
// being present.
void VireoBanner::start() { client().initialise(AdIDs::VireoAdID); }

void VireoBanner::LoadBanner() {
  // Success needs no callback, as showWhenReady polls for it; failure lowers the manager's banner
  // flag.
  client().load(AdKind::Banner, "banner", {{}, [](const std::string&) {
                                             if (AdsMainManagerController::instance)
                                               AdsMainManagerController::instance->is_vireobanner = false;
                                           }});
}

void VireoBanner::ShowVireoBanner() {
  // Set before the routine starts, since the routine gives up when it finds this false.
  shown_ = true;
  startRoutine(showWhenReady());
}

engine::Routine VireoBanner::showWhenReady() {
  while (!client().isReady(AdKind::Banner)) co_await engine::realSeconds(0.5);
  // HideBanner may have been called during the wait; without this test the banner would appear
  // after it was hidden.
  if (!shown_) co_return;
  if (client().showBanner(engine::BannerPlace::Bottom, 320, 50) && AdsMainManagerController::instance)
    AdsMainManagerController::instance->is_vireobanner = true;
}

void VireoBanner::HideBanner() {
  // Stops a routine that is still waiting, while the call below deals with a banner already on
  // screen.
  shown_ = false;
  client().hideBanner();
}
