/*
 * Shows the menu's greeting panels one at a time. greet opens the first one due, and GetReward
 * closes the welcome panel and carries on down the same chain through offerRate. Marks in the
 * world's Settings keep each one-time panel from coming back.
 */
#include "shell/welcomereward.hpp"

#include "adconfig/brisko_ads.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "shell/ui_show.hpp"

using shell::show;

WelcomeReward::~WelcomeReward() {
  // A newer instance may already have taken the pointer in awake, so only its current holder
  // clears it.
  if (Welcome_ins == this) Welcome_ins = nullptr;
}

void WelcomeReward::awake() { Welcome_ins = this; }

bool WelcomeReward::offerRate() {
  engine::Settings& store = world().settings();
  if (!BriskoAds::RatePanelMainD || store.getInt("RatePanal") != 0) return false;
  // Marked before the panel shows, so the offer counts as used even if it goes unanswered.
  store.setInt("RatePanal", 1);
  store.save();
  show(Rate, true);
  return true;
}

void WelcomeReward::greet() {
  engine::Settings& store = world().settings();
  if (BriskoAds::AD_WellcomeRewardFlag && store.getInt("WellcomeReward") == 0) {
    store.setInt("WellcomeReward", 1);
    store.save();
    show(Welcome, true);
    return;
  }
  if (offerRate()) return;
  if (BriskoAds::AD_DailyRewardFlag) {
    show(DailyRewardButton, true);
    show(DailyRewardPanel, true);
  }
}

void WelcomeReward::GetReward(int) {
  show(Welcome, false);
  if (offerRate()) return;
  if (BriskoAds::AD_DailyRewardFlag) {
    show(DailyRewardButton, true);
    show(DailyRewardPanel, true);
  }
}

void WelcomeReward::hidePanels() {
  for (engine::GameObject* panel : {Welcome, Rate, DailyRewardPanel}) shell::show(panel, false);
}
