/*
 * Carries both answers to the rating prompt on to the daily reward; the accepting one also sends
 * an event first and opens the store link last.
 */
#include "ads/rate_me.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "platform/core/object.hpp"
#include "shell/welcomereward.hpp"

void RateMe::RateNow() {
  sendAppEvent("RateUs MainMenu");
  showDailyReward();
  AGameUtils::rateUsLink();
}

void RateMe::RateLater() { showDailyReward(); }

void RateMe::showDailyReward() {
  WelcomeReward* greeting = WelcomeReward::Welcome_ins;
  if (!BriskoAds::AD_DailyRewardFlag || !greeting) return;
  // Either object may be unset, so each is tested alone.
  for (engine::GameObject* o : {greeting->DailyRewardButton, greeting->DailyRewardPanel})
    if (o) o->setActive(true);
}
