/*
 * Carries an interstitial request from a placement to the mediation after a configured wait.
 * showAd hands the type to the running helper, whose routine sleeps in real time and then calls
 * the mediation method for that type. The helper registers itself in start, so requests made
 * earlier are dropped.
 */
#include "ads/ad_calling.hpp"

#include <cmath>

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "platform/core/parse_number.hpp"

// The delay is text from a document: anything but a sane number of seconds counts as 1.
double AdCalling::delaySeconds() {
  const std::string& text = AdIDs::AdDelayValue.get();
  double value = 1;
  // NaN would slip past both range comparisons, hence the isfinite test. Both ends count: "60"
  // waits 60 s, while "60.5" falls back to 1.
  if (!engine::parseNumber(text, value) || !std::isfinite(value) || value < 0 || value > 60) {
    adLog("adDelay \"" + text + "\" is not seconds from 0 to 60; waiting 1 s");
    return 1;
  }
  return value;
}

void AdCalling::showAd(AdType type) {
  if (!AdCallingHelper::AdCallingHelper_ins) {
    adLog("no ad layer running: no interstitial");
    return;
  }
  sendAppEvent("Direct Ad Calling Without Mopub");
  AdCallingHelper::AdCallingHelper_ins->ShowAd(type);
}

void AdCallingHelper::onDestroy() {
  // Clears the pointer only if it still names this helper, so a newer one stays registered.
  if (AdCallingHelper_ins.get() == this) AdCallingHelper_ins = nullptr;
}

void AdCallingHelper::ShowAd(AdType type) {
  adLog("*************ShowAd**************");
  startRoutine(callAd(type));
}

engine::Routine AdCallingHelper::callAd(AdType type) {
  adLog("*************AdCalled**************");
  co_await engine::realSeconds(AdCalling::delaySeconds());
  adLog("*************WaitForSecondsRealtime Completed for ad**************");
  sendAppEvent("Direct Ad Calling Without Mopub");
  adLog(std::string("*************Load_Instertitial from Helper  ") + adTypeName(type) + "  **************");
  // Looked up after the wait, because the controller may have gone in the meantime.
  AdsMainManagerController* mediation = AdsMainManagerController::instance;
  if (!mediation) co_return;
  switch (type) {
    case AdType::EXIT: mediation->Load_Instertitial(); break;
    case AdType::SELECTION: mediation->Load_Instertitial_Selection_Ad(); break;
    case AdType::GP: mediation->Load_Instertitial_GP_Ad(); break;
  }
}

void AdCallingHelper::HideBigBanner() {
  if (AdsManagerMainMenu::big_bannerView && AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->hide_Big_banner();
  // Cleared even when there was no banner to hide.
  PanelActivate = false;
}
