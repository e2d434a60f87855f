/*
 * Backs the buttons of the ad test panel. Some handlers read a value from the ad layer and put it
 * in the one text through show(), so each result replaces the last; others toggle the movie panel
 * or load the next scene. Two go further and call AGameUtils after showing their value.
 */
#include "ads/ads_start.hpp"

#include <fmt/format.h>

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/facebook_sdk.hpp"
#include "ads/house_ads.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/graphic.hpp"

// The result comes from HouseAds::iconPackageOf alone; the block before it only logs where the
// extension starts.
std::string AdsStart::packageOfText(std::string_view text) {
  if (text.find('/') != std::string_view::npos && text.find('.') != std::string_view::npos) {
    const std::string_view last = text.substr(text.rfind('/') + 1);
    const std::size_t dot = last.rfind('.');
    // For "a/com.x.png" the last segment is "com.x.png": its last dot is at 5, so 6 and the length
    // 9 are logged. A segment without a dot, as in "a.b/c", logs 0.
    adLog(fmt::format("lastpart-{}getstringlenth{}", dot == std::string_view::npos ? 0 : dot + 1, last.size()));
  }
  return HouseAds::iconPackageOf(text);
}

void AdsStart::start() {
  if (FB::IsInitialized) adServices().logEvent("facebook", "Level-1", {{"valueToSum", "1.0"}});
  adServices().logEvent("flurry", "Level Fail");
  if (AdsManagerMainMenu* banners = AdsManagerMainMenu::instance) banners->hidebanner();
  show(AGameUtils::PRODUCT_NAME);
}

void AdsStart::show(const std::string& text) {
  if (maintext) maintext->text = text;
}

void AdsStart::showmovie() {
  if (movie) movie->setActive(true);
}

void AdsStart::closemovie() {
  if (movie) movie->setActive(false);
}

// After the last scene of the build there is none: the scene manager logs it and stays.
void AdsStart::levelload() { world().scenes().loadScene(world().scenes().activeScene() + 1); }

void AdsStart::printpackages() {
  const std::string text = BriskoAds::getaddsurlpackage();
  adLog("print" + text);
  show(text);
  // The text shown is the whole string, while the store page needs only the package cut from it.
  const std::string package = packageOfText(text);
  // An empty slot names no app: there is no page to open.
  if (!package.empty()) AGameUtils::openStorePage(package);
}

void AdsStart::get_bundleindetifier() { show(adServices().packageIdentifier()); }

void AdsStart::get_domainname() {
  show(AGameUtils::MORE_APPS_DN);
  AGameUtils::moreAppsLink();
}

void AdsStart::get_siteurl() { show(BriskoAds::UR); }
