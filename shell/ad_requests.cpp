/*
 * Passes the screens' ad and store requests on to the ad classes. The two banner loads are dropped
 * while their manager pointer is null, and the store pages wait on adLayerBound(); the
 * interstitials and hideBigBanner are handed over without a check here.
 */
#include "shell/ad_requests.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "ads/ad_calling.hpp"
#include "ads/ad_load_warning.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_manager_main_menu.hpp"

namespace shell::ads {

void pausePlacement(engine::World& world) {
  AdLoadWarning::Instance(world).CallAdWarning(static_cast<int>(AdType::SELECTION));
}

void exitPlacement(engine::World& world) {
  AdLoadWarning::Instance(world).CallAdWarning(static_cast<int>(AdType::EXIT));
}

void requestSmartBanner() {
  // The pointer is read afresh on each call, so an early request is dropped, not queued.
  if (AdsManagerMainMenu* admob = AdsManagerMainMenu::instance) admob->request_smart_banner();
}

void loadBanner() {
  if (AdsMainManagerController* mediation = AdsMainManagerController::instance) mediation->Load_Banner_Ad();
}

void hideBigBanner() { AdCallingHelper::HideBigBanner(); }

void openRatePage() {
  if (adLayerBound()) AGameUtils::rateUsLink();
}

void openMoreApps() {
  if (adLayerBound()) AGameUtils::moreAppsLink();
}

}  // namespace shell::ads
