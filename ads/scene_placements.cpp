/*
 * Sets the shared ad state as a scene starts and asks for its banner, its interstitial or both.
 * Old banners are hidden before new ones are requested, and the class-wide mainmenufirst, cleared
 * by whichever placement starts first, keeps the process's opening menu free of an interstitial.
 * While enabled, each placement also listens to crossbtn and brings its banner back through
 * bannerAgain().
 */
#include "ads/scene_placements.hpp"

#include "ads/ad_calling.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/facebook_ads.hpp"
#include "ads/house_ad_screens.hpp"
#include "ads/native_ad_test.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"

namespace {

AdsMainManagerController* mediation() { return AdsMainManagerController::instance; }
AdsManagerMainMenu* admob() { return AdsManagerMainMenu::instance; }

void hideBannersTwice() {
  if (!mediation()) return;
  mediation()->hide_Banner();
  mediation()->hide_Banner();
}

}  // namespace

void ScenePlacement::onEnable() {
  subscription_ = AdsMainManagerController::crossbtn.get().subscribe([this] {
    if (mediation() && !mediation()->is_nativebanercheck()) bannerAgain();
  });
}

void ScenePlacement::onDisable() { AdsMainManagerController::crossbtn.get().unsubscribe(subscription_); }

void MainMenuPrefab::start() {
  NativeAdTest::native_Start = true;
  FullInster_ImageController::isLoadingScene = false;
  AdCallingHelper::HideBigBanner();
  hideBannersTwice();
  time().timeScale = 1;
  // Read before it is cleared below: the opening menu skips this block, later starts run it.
  if (!mainmenufirst) {
    AdsFBInterstitialController::fb_idSelector = 0;
    if (admob()) admob()->hidebanner();
    AdsManagerMainMenu::IsBigBannerShowing = false;
    AdCalling::showAd(AdType::SELECTION);
  }
  if (mediation()) mediation()->Load_Banner_Ad();
  mainmenufirst = false;
}

void MainMenuPrefab::update() {
  const bool shown = menu && menu->activeInHierarchy();
  if (shown && !menuShown_) {
    // Acts only when menu goes from hidden to shown. Shown, hidden, shown again: the first showing
    // is just noted, the second runs start().
    if (menuShownBefore_) start();
    menuShownBefore_ = true;
  }
  menuShown_ = shown;
}

// The crossbtn handler has already tested mediation(); any other caller must do so too.
void MainMenuPrefab::bannerAgain() { mediation()->Load_Banner_Ad(); }

// The desktop stands in for the phone here: the simulated networks are its clients.
void GameplayPrefab::start() {
  time().timeScale = 1;
  MainMenuPrefab::mainmenufirst = false;
  AdsFBInterstitialController::fb_idSelector = 2;
  AdCallingHelper::HideBigBanner();
  hideBannersTwice();
  if (admob()) admob()->request_smart_banner();
}

void GameplayPrefab::bannerAgain() {
  if (admob()) admob()->request_smart_banner();
}

void LevelPlayerPrefab::start() {
  AdsFBInterstitialController::fb_idSelector = 0;
  time().timeScale = 1;
  MainMenuPrefab::mainmenufirst = false;
  AdsManagerMainMenu::IsBigBannerShowing = false;
  AdCalling::showAd(AdType::GP);
}

void LevelPlayerPrefab::bannerAgain() { mediation()->Load_Banner_Ad(); }
