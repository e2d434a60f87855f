/*
 * Both answers end in the same daily-reward step, which does nothing when its flag is off and
 * skips a null button or panel.
 */
#include "ads/rate_me.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "platform/core/object.hpp"

void RateMe::RateNow() {
  sendAppEvent("RateUs MainMenu");
  showDailyReward();
  AGameUtils::rateUsLink();
}

void RateMe::RateLater() { showDailyReward(); }

void RateMe::showDailyReward() {
  if (!BriskoAds::AD_DailyRewardFlag) return;
  for (engine::GameObject* o : {DailyRewardButton, DailyRewardPanel})
    if (o) o->setActive(true);
}
