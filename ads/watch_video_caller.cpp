/*
 * Ties a button press to the mediation's videocomplete event, whose firing leads to payout.
 */
#include "ads/watch_video_caller.hpp"

#include "adconfig/ad_context.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/storage/settings.hpp"

void WatchVideoCaller::showvideo() {
  AdsMainManagerController* mediation = AdsMainManagerController::instance;
  if (!mediation) {
    adLog("no ad layer running: no rewarded video");
    return;
  }
  mediation->removeall_rewardevent();
  // Subscribed before the video is asked for, so even an immediate completion finds the listener.
  subscription_ = AdsMainManagerController::videocomplete.get().subscribe([this] { payout(); });
  mediation->loadReward_VideoAd();
}

// A payout may come after the button's scene has gone.
void WatchVideoCaller::onDestroy() { AdsMainManagerController::videocomplete.get().unsubscribe(subscription_); }

void WatchVideoCaller::payout() {
  rewardamount += 100;
  // Stores the running total, not the step: from 250, one payout stores 350 and passes 100 to
  // onReward.
  adSettings().setInt("TotalEarning", rewardamount);
  if (onReward) onReward(100);
}
