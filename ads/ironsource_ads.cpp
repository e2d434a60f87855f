/*
 * Passes the mediation's calls on to the "ironsource" client. A rewarded video is requested right
 * after initialisation and again whenever one closes, while an interstitial is loaded only when
 * loadInterstitial() is called. A completed video pays out through the mediation's give_Reward().
 */
#include "ads/ironsource_ads.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/ad_networks.hpp"

namespace {

using engine::AdKind;

engine::AdNetworkClient& client() { return adNetwork("ironsource"); }

// The client keeps a rewarded video loaded by itself.
void keepVideo() {
  // Both checks are needed so that a video already ready or on its way is not requested a second
  // time.
  if (!client().isReady(AdKind::Rewarded) && !client().isLoading(AdKind::Rewarded))
    client().load(AdKind::Rewarded, "DefaultRewardedVideo", {});
}

}  // namespace

void IronSourceStart::awake() { instance = this; }
void IronSourceStart::onDestroy() {
  // A newer instance may have registered itself before this one is destroyed; its registration
  // must survive.
  if (instance.get() == this) instance = nullptr;
}

void IronSourceStart::start() {
  adLog("ironSource user uniqueUserId");
  // The client has to be initialised before keepVideo() asks it for a video.
  client().initialise(AdIDs::IronSourceId);
  keepVideo();
}

void IronSourceStart::onApplicationPause(bool paused) { adLog(paused ? "ironSource paused" : "ironSource resumed"); }

bool IronSourceStart::isInterstitialReady() const { return client().isReady(AdKind::Interstitial); }

void IronSourceStart::showInterstitial() { client().show(AdKind::Interstitial, {}); }

void IronSourceStart::loadInterstitial() {
  if (!client().isLoading(AdKind::Interstitial)) client().load(AdKind::Interstitial, "DefaultInterstitial", {});
}

bool IronSourceStart::isRewardedVideoAvailable() const { return client().isReady(AdKind::Rewarded); }

void IronSourceStart::showRewardedVideo() {
  engine::AdShowCallbacks callbacks;
  // A watched video pays out like every other network's.
  callbacks.completed = [] {
    // Looked up when the video completes, not when it starts, since the mediation object may have
    // gone meanwhile.
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->give_Reward();
  };
  callbacks.closed = keepVideo;
  client().show(AdKind::Rewarded, std::move(callbacks));
}

void IronSourceStart::Back() { world().scenes().loadScene(2); }
