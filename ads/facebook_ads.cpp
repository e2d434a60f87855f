/*
 * Runs interstitials, rewarded videos and banners through the shared "fb" client, with one
 * behaviour for each kind. The two full-screen kinds search for an ad in rounds: check1 and check2
 * mark how far the round has got, chosenId turns them into an identifier, and a failed load moves
 * on and tries again until the three are used up. The capitalised Load methods of those kinds
 * start a new round. The banner has one identifier and keeps its loaded state in
 * AdsMainManagerController, so without that controller it counts as not loaded.
 */
#include "ads/facebook_ads.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/ads_utils.hpp"
#include "platform/services/ad_networks.hpp"

namespace {

using engine::AdKind;

engine::AdNetworkClient& client() { return adNetwork("fb"); }

// The choice of the two flags among (custom, plain, all).
const std::string& byFlags(bool check1, bool check2, const std::string& custom, const std::string& plain,
                           const std::string& all) {
  // A round goes custom (false, false), plain (true, false), all (true, true); check2 has no
  // effect while check1 is false.
  if (!check1) return custom;
  if (!check2) return plain;
  return all;
}

// A failed load tries the next identifier, at most twice; false when none is left.
bool advanceFlags(bool& check1, bool& check2) {
  // The assignment is also the returned value, so raising a flag reports true: two failures give
  // true and the third false, which limits a round to three loads.
  if (!check1) return check1 = true;
  if (!check2) return check2 = true;
  return false;
}

}  // namespace

void AdsFBInterstitialController::awake() { instance = this; }
void AdsFBInterstitialController::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AdsFBInterstitialController::start() {
  isLoaded = false;
  check1 = check2 = false;
  loadinterstitial();
}

void AdsFBInterstitialController::LoadInterstitial() {
  check1 = check2 = false;
  loadinterstitial();
}

std::string AdsFBInterstitialController::chosenId() const {
  // Read again at every attempt, so the selector has to be set before the load. With selector 1,
  // failures lead from FBInterExit_CustomID to FBInterExitID and then to FBInterExit_AllID.
  switch (fb_idSelector.get()) {
    case 1: return byFlags(check1, check2, AdIDs::FBInterExit_CustomID, AdIDs::FBInterExitID, AdIDs::FBInterExit_AllID);
    case 2:
      return byFlags(check1, check2, AdIDs::FBInterPanel_CustomID, AdIDs::FBInterPanelID, AdIDs::FBInterPanel_AllID);
    default: return byFlags(check1, check2, AdIDs::FBInter_CustomID, AdIDs::FBInterID, AdIDs::FBInter_AllID);
  }
}

void AdsFBInterstitialController::loadinterstitial() {
  adLog("DISPOSE");
  interID = chosenId();
  client().load(AdKind::Interstitial, interID,
                {[this] {
                   adLog("Interstitial ad loaded.");
                   check1 = check2 = false;
                   isLoaded = true;
                 },
                 [this](const std::string& error) {
                   isLoaded = false;
                   adLog("Interstitial ad failed to load with error:-" + interID + "-:" + error);
                   // The retry calls the lower-case method, which keeps the flags;
                   // LoadInterstitial would reset them and try the custom identifier again after
                   // every failure.
                   if (advanceFlags(check1, check2)) loadinterstitial();
                 }});
}

void AdsFBInterstitialController::ShowInterstitial() {
  if (isLoaded) {
    adLog("show fb interestitial");
    isLoaded = false;
    engine::AdShowCallbacks callbacks;
    callbacks.opened = [] { adLog("Interstitial ad logged impression."); };
    client().show(AdKind::Interstitial, std::move(callbacks));
  }
  // Reached whether or not an ad was shown: a call with nothing loaded only starts a new round.
  check1 = check2 = false;
  loadinterstitial();
}

void AdsFB_RewardVideoController::awake() { instance = this; }
void AdsFB_RewardVideoController::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AdsFB_RewardVideoController::start() {
  isLoaded = false;
  check1 = check2 = false;
  loadrewardedvideo();
}

void AdsFB_RewardVideoController::LoadRewardedVideo() {
  check1 = check2 = false;
  loadrewardedvideo();
}

std::string AdsFB_RewardVideoController::chosenId() const {
  return byFlags(check1, check2, AdIDs::FBVideoID_Custom, AdIDs::FBVideoID, AdIDs::FBVideoID_All);
}

void AdsFB_RewardVideoController::loadrewardedvideo() {
  interID = chosenId();
  client().load(AdKind::Rewarded, interID,
                {[this] {
                   adLog("RewardedVideo ad loaded.");
                   isLoaded = true;
                 },
                 [this](const std::string& error) {
                   adLog("RewardedVideo ad failed to load with error: " + error);
                   isLoaded = false;
                   if (advanceFlags(check1, check2)) loadrewardedvideo();
                 }});
}

void AdsFB_RewardVideoController::ShowRewardedVideo() {
  // Nothing to show yet, so this call only starts a new round; the video has to be asked for again
  // once it has loaded.
  if (!isLoaded) {
    check1 = check2 = false;
    loadrewardedvideo();
    return;
  }
  engine::AdShowCallbacks callbacks;
  callbacks.completed = [] {
    if (AdsMainManagerController::instance) AdsMainManagerController::instance->give_Reward();
    adLog("RewardedVideo ad complete");
  };
  callbacks.closed = [] { adLog("RewardedVideo ad Close"); };
  client().show(AdKind::Rewarded, std::move(callbacks));
  // The ad is used up and no load is requested here, so the next call takes the branch above
  // unless LoadRewardedVideo has brought a new one first.
  isLoaded = false;
}

void AdsFB_BannerController::awake() { instance = this; }
void AdsFB_BannerController::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AdsFB_BannerController::start() {
  is_fb_bannershow = false;
  LoadBanner();
}

bool AdsFB_BannerController::loaded() const {
  return AdsMainManagerController::instance && AdsMainManagerController::instance->is_facebookbaner;
}

void AdsFB_BannerController::LoadBanner() {
  client().load(AdKind::Banner, AdIDs::FBBannerID,
                {[] {
                   if (AdsMainManagerController::instance) AdsMainManagerController::instance->is_facebookbaner = true;
                   adLog("Ad view loaded.");
                 },
                 [](const std::string& error) {
                   if (AdsMainManagerController::instance) AdsMainManagerController::instance->is_facebookbaner = false;
                   adLog("Ad view failed to load with error: " + error);
                 }});
}

void AdsFB_BannerController::loadbanner() {
  // Unlike LoadBanner, which sends a request each time, this skips a banner that is loaded or on
  // its way.
  if (!loaded() && !client().isLoading(AdKind::Banner)) LoadBanner();
}

void AdsFB_BannerController::showBanner() {
  if (!loaded()) return;
  adLog("Showing facebook banner ad");
  is_fb_bannershow = true;
  const bool top = AdsUtils::bannerPosition() == BannerPosition::TOP;
  client().showBanner(top ? engine::BannerPlace::Top : engine::BannerPlace::Bottom, 0, 50);
}

void AdsFB_BannerController::DestroyBanner() {
  if (!loaded()) return;
  // loaded() has just shown the controller to be non-null. Clearing its flag lets loadbanner
  // request a fresh banner.
  AdsMainManagerController::instance->is_facebookbaner = false;
  is_fb_bannershow = false;
  client().destroyBanner();
}
