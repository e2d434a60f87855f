#include "adconfig/briskolocal.hpp"

#include <filesystem>
#include <sstream>

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/string_cipher.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/applovin_ads.hpp"
#include "ads/chartboost_ads.hpp"
#include "ads/facebook_ads.hpp"
#include "ads/facebook_sdk.hpp"
#include "ads/house_ad_cache.hpp"
#include "ads/house_ad_screens.hpp"
#include "ads/house_ads.hpp"
#include "ads/ironsource_ads.hpp"
#include "ads/native_ad_test.hpp"
#include "ads/popup_view.hpp"
#include "ads/startapp_ads.hpp"
#include "ads/vireo_ads.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/net/http.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"

namespace {

void print(std::string_view line) { UtilsOrbSdk::Log(line); }

// Accepts null, so an object that the scene does not supply is skipped.
void show(engine::GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// An asset file's text, or nothing ("filenotfound" printed) when it cannot be read.
std::optional<std::string> readAsset(const std::filesystem::path& file) {
  std::string error;
  auto text = engine::readFileBounded(file, engine::kDefaultReadLimit, error);
  if (!text) print("filenotfound " + file.string() + " " + error);
  return text;
}

std::filesystem::path assetPath(const std::string& name) { return adServices().assetFolder() / name; }

}  // namespace

void Briskolocal::NetworkCallSuccess(std::string data) { BriskoAds::init(std::move(data)); }

// The error text is dropped; init takes an empty optional as the sign of failure.
void Briskolocal::NetworkCallFailure(std::string) { BriskoAds::init(std::nullopt); }

void Briskolocal::awake() {
  setBarSpeed(0.2f);
  iterateicon = 0;
  if (onetimecall) {
    // With a GameId of "abc" the file is "abcUserDetails.xml"; with none it is "UserDetails.xml".
    // start reads this path, so awake has to run first.
    filePath = (adServices().assetFolder() / (adSettings().getString("GameId", "") + "UserDetails.xml")).string();
    // Must be set before start applies the Local document, because getIDs advances the type from
    // its current value.
    xmltype = XML::Local;
  }
}

void Briskolocal::onDestroy() {
  // Another instance may have registered itself in its own start by now; its pointer must not be
  // cleared.
  if (Briskolocal_ins.get() == this) Briskolocal_ins = nullptr;
}

void Briskolocal::setBarSpeed(float speed) {
  if (LoadingBar) LoadingBar->setFloat("Barspeed", speed);
}

void Briskolocal::start() {
  Briskolocal_ins = this;
  // firstAd and FullAd can leave the world's time scale at 0, and this restores it for the new
  // visit.
  world().time().timeScale = 1;
  time = 0;
  if (onetimecall) {
    readLocalDocument();
    // Arms the one-shot steps: firstcheck for the Account download, thirdcheck for the Global one,
    // secondcheck for acting on an outcome, and fourthcheck below for loadstart_upads.
    firstcheck = secondcheck = thirdcheck = true;
    onetimecall = true;
    fourthcheck = true;
  }
  startRoutine(loadingWords());
  startRoutine(connectivityProbe());
}

// A missing or undecipherable file is logged and the method returns, leaving the settings as they
// were. xmltype then does not advance here, and the scene timer in update still leads on.
void Briskolocal::readLocalDocument() {
  auto text = readAsset(filePath);
  if (!text) return;
  result = std::move(*text);
  StringCipher::Deciphered plain = StringCipher::Decrypt(result, AGameUtils::Cipher_Passwords());
  if (!plain.ok()) {
    engine::log().warning(std::string("ad configuration: the Local document ") + describeDecipherFault(plain.fault));
    return;
  }
  BriskoAds::temp_parsingxml(std::move(plain.text));
}

engine::Routine Briskolocal::loadingWords() {
  // Off the phone the words file has no game prefix.
  auto text = readAsset(assetPath("LoadText.txt"));
  if (!text) co_return;
  StringCipher::Deciphered plain = StringCipher::Decrypt(*text, AGameUtils::Cipher_Passwords());
  if (!plain.ok()) {
    print(std::string("filenotfound LoadText.txt ") + describeDecipherFault(plain.fault));
    co_return;
  }
  std::istringstream lines(plain.text);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) loading_Words.push_back(line);
  // Without this test an empty list would leave no valid index to pick below.
  if (loading_Words.empty() || !load_Text) co_return;
  co_await engine::seconds(1);
  while (true) {
    // The upper bound is exclusive: three words give an index from 0 to 2.
    const int pick = world().random().range(0, static_cast<int>(loading_Words.size()));
    load_Text->text = loading_Words[static_cast<std::size_t>(pick)] + "...";
    co_await engine::seconds(2);
  }
}

engine::Routine Briskolocal::connectivityProbe() {
  if (UtilsOrbSdk::isInternetConnected()) {
    // A stored address takes the place of the built-in one.
    const std::string stored = adSettings().getString("connectivityprobe", "");
    probe_ = adHttp().get(stored.empty() ? connectivityProbeUrl.get() : stored);
    while (!probe_->done()) co_await engine::nextFrame();
    // Any completed request without an error counts as connected. loadstart_upads reads
    // NetConnected at the moment it runs, so an answer that comes later does not start the first
    // ad.
    NetConnected = probe_->error().empty();
    probe_.reset();
  }
  print(std::string("NET (((((((((((((((((((((((((    = ") + (NetConnected ? "True" : "False"));
  if (!NetConnected) show(panelhomead, false);
}

// Takes a pointer to a member function, so one routine can delay any step that has no arguments.
engine::Routine Briskolocal::afterSeconds(double seconds, void (Briskolocal::*step)()) {
  co_await engine::seconds(seconds);
  (this->*step)();
}

void Briskolocal::update() {
  pollDownloads();
  // leaving_ keeps the timer from starting the move to the next scene again on the frames that
  // follow.
  if (time > scenetime && !leaving_) {
    // Each visit leads on when its timer fires; the start-up work is done only once.
    leaving_ = true;
    if (onetimetimer) {
      onetimetimer = false;
      // Ends the document handling further down, so a document that arrives after the timer no
      // longer triggers anything in update. The ads start with what has been applied so far.
      onetimecall = false;
      loadstart_upads();
    }
    print("nextscene");
    setBarSpeed(30);
    if (NativeAdTest::NativeLoaded && NativeAdTest::native_ins) NativeAdTest::native_ins->gameObject().setActive(false);
    // The wait gives the bar, now sped up, a second to run before the scene changes.
    startRoutine(afterSeconds(1, &Briskolocal::loadnextscene));
  } else {
    time += world().time().deltaTime;
  }

  if (onetimecall && xmltype == XML::Global) {
    // setConfig runs once, when the URL is known. The outcome tests below follow in the same
    // frame, so an offline halt, which sets the counter to 1 inside setConfig, is handled at once.
    if (!BriskoAds::UR.get().empty() && thirdcheck) {
      thirdcheck = false;
      adServices().setKeepScreenOn(true);
      BriskoAds::setConfig(false, AGameUtils::PACKAGE_NAME, AGameUtils::PRODUCT_NAME, "1",
                           std::make_shared<NetworkHandler>(this), BriskoAds::ScreenOrientation_Landscape);
    }
    // Failed or offline: the ads start with the settings from the earlier documents, and no icons
    // are fetched.
    if (BriskoAds::isadIDS_loadcounter == 1 && secondcheck) {
      print("L");
      onetimecall = secondcheck = false;
      loadstart_upads();
    } else if (BriskoAds::isadIDS_loadcounter == 2 && secondcheck) {
      print("G");
      onetimecall = secondcheck = false;
      // Icons are fetched only after a Global document has been received.
      loadAddsicon();
      loadstart_upads();
    }
  } else if (onetimecall && xmltype == XML::AGlobal && !BriskoAds::AUR.get().empty()) {
    // Only failure is handled in this branch. After a successful Account document getIDs advances
    // xmltype, and the Global branch above takes over.
    if (firstcheck) {
      firstcheck = false;
      adServices().setKeepScreenOn(true);
      BriskoAds::setConfig(false, AGameUtils::PACKAGE_NAME, AGameUtils::PRODUCT_NAME, "1",
                           std::make_shared<NetworkHandler>(this), BriskoAds::ScreenOrientation_Landscape);
    } else if (BriskoAds::isadIDS_loadcounter == 1 && secondcheck) {
      print("L");
      onetimecall = secondcheck = false;
      loadstart_upads();
      setBarSpeed(10);
      // No Global document will follow, so the scene is left after three seconds instead of
      // waiting for the full timer.
      startRoutine(afterSeconds(3, &Briskolocal::loadnextscene));
    }
  }
}

void Briskolocal::loadstart_upads() {
  // The timer and the three download outcomes in update all call this method; the flag lets only
  // the first call through.
  if (!fourthcheck) return;
  fourthcheck = false;
  // Has to come before startFacebook, so that the SDK starts with the configured app id.
  changeid();
  AGameUtils::initAnalytics();
  if (admanagerprefab) {
    engine::GameObject& manager =
        world().instantiate(*admanagerprefab, gameObject().transform().position(), engine::Quat{1, 0, 0, 0});
    // Keeps the manager alive when the game scene replaces this one.
    world().keepAcrossLoads(manager);
  }
  // Comes after the manager is created, because CacheAds asks only those controllers whose
  // instance is already set.
  CacheAds();
  // FullAd needs this flag, and firstAd may clear it again, so it is set before firstAd runs.
  admanagercreated = true;
  show(GifHandlerObj, true);
  if (NetConnected) firstAd();
  startFacebook();
  sendAppEvent("Consent Check");
}

// Requests an interstitial ahead of time from each network, so that one can be ready when it is
// wanted. A controller that does not exist is skipped.
void Briskolocal::CacheAds() {
  if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->request_interestitial();
  if (AdsFBInterstitialController::instance) AdsFBInterstitialController::instance->LoadInterstitial();
  if (AdsChartboostController::instance) AdsChartboostController::instance->casheinstertital();
  if (IronSourceStart::instance) IronSourceStart::instance->loadInterstitial();
  if (ApplovinMainMenu::ApplovinMainMenu_ins) ApplovinMainMenu::ApplovinMainMenu_ins->preloadInterstitial();
  if (AdsStartappAdController::instance) AdsStartappAdController::instance->request_interstad();
}

// Picks one opening: the native popup first, then the full-screen house ad if one is available,
// else StartApp or the Facebook native ad. The first two stop the world's time while they are
// shown.
void Briskolocal::firstAd() {
  if (BriskoAds::AD_NativePopupFlag) {
    show(NativePopup, true);
    if (PopupView::PopupView_ins) PopupView::PopupView_ins->OnDialogPopUp();
    print(" native true");
    world().time().timeScale = 0;
  } else if (BriskoAds::AD_FullScreenHomeFlag && HouseAds::fullScreenAvailable()) {
    print("FULL HOME ADD =============================");
    world().time().timeScale = 1;
    show(panelhomead, false);
    // Spends the flag, so a later FullAd does not open the full-screen ad a second time.
    admanagercreated = false;
    sendAppEvent("ADShow fullscreen");
    FullInster_ImageController::isLoadingScene = true;
    HouseAds::openFullScreen(world().scenes());
    world().time().timeScale = 0;
  } else {
    print("startApp in else =============================");
    show(panelhomead, false);
    world().time().timeScale = 1;
    if (BriskoAds::AD_DisableStartApp) {
      print("fbnative =============================");
      ShowstartAppFlag = "no";
      // laodfbantivead sets this flag as well, so the native ad is not loaded again if another
      // path has already shown it.
      if (!fbNativeCalled) {
        fbNativeCalled = true;
        laodfbantivead();
      }
    } else {
      print("startApp =============================");
      ShowStartApp();
    }
  }
}

// An SDK that is already running is only activated. The level event belongs to the first
// initialisation and is sent from its callback, once the SDK is ready.
void Briskolocal::startFacebook() {
  if (FB::IsInitialized) {
    FB::ActivateApp();
    return;
  }
  FB::Init([] {
    FB::ActivateApp();
    sendAppEvent("fb_mobile_level_achieved");
  });
}

void Briskolocal::ShowStartFun() { startRoutine(afterSeconds(1.5, &Briskolocal::ShowStartApp)); }

void Briskolocal::ShowStartApp() {
  ShowstartAppFlag = "no";
  StartAppCalled = true;
  print("ShowStartApp FuctionCalled*****************");
  // Stored before the splash list is walked, so that the StartApp client finds its id in the
  // settings.
  adSettings().setString("StartAppID", AdIDs::StartAppID.get());
  // The desktop stands in for the phone: the splash list is walked here too.
  print("ShowStartApp*****************");
  if (AdsMainManagerController::instance) AdsMainManagerController::instance->Load_Splash_Ad();
  print(std::string("AD_FullScreenHomeFlag ") + (BriskoAds::AD_FullScreenHomeFlag ? "True" : "False") +
        " admanagercreated " + (admanagercreated ? "True" : "False") + " fullscreen " +
        (HouseAds::fullScreenAvailable() ? "True" : "False"));
  // The splash ad gets a second before FullAd decides what comes next.
  startRoutine(afterSeconds(1, &Briskolocal::FullAd));
}

void Briskolocal::FullAd() {
  // When one of the three conditions fails, the Facebook native ad is shown instead, so this step
  // does not end without an attempt.
  if (BriskoAds::AD_FullScreenHomeFlag && admanagercreated && HouseAds::fullScreenAvailable()) {
    admanagercreated = false;
    print("HomeAd Called");
    sendAppEvent("ADShow fullscreen");
    FullInster_ImageController::isLoadingScene = true;
    HouseAds::openFullScreen(world().scenes());
    world().time().timeScale = 0;
    print(" homead true");
    return;
  }
  laodfbantivead();
}

void Briskolocal::laodfbantivead() {
  fbNativeCalled = true;
  print("loading Native called . . . . . . . . .");
  // Set before the native ad's object is switched on below, so code that runs on activation
  // already sees it.
  NativeAdTest::native_Start = true;
  show(disclamerText, false);
  show(fbnativemedium, true);
}

void Briskolocal::loadnextscene() {
  print("loadnextscene");
  world().scenes().loadScene(kGameScene);
}

void Briskolocal::on_secondsplash() { show(fbnativesmall, true); }

// Only the first slot changes: an empty list becomes {id}, and {"old", "b"} becomes {id, "b"}.
void Briskolocal::changeid() {
  std::vector<std::string>& ids = FB::AppIds.get();
  if (ids.empty()) ids.push_back(AdIDs::FBAnalyticID);
  else ids[0] = AdIDs::FBAnalyticID;
}

void Briskolocal::loadAddsicon() { startRoutine(iconPrefetch()); }

engine::Routine Briskolocal::iconPrefetch() {
  const std::filesystem::path data = adServices().dataFolder();
  while (true) {
    const auto& urls = BriskoAds::arrpackages.get();
    if (iterateicon >= static_cast<int>(urls.size())) co_return;
    url = urls[static_cast<std::size_t>(iterateicon)];
    const auto package = HouseAdCache::packageOf(url);
    tempaddpackage = package.value_or("");
    if (package && !data.empty()) {
      const std::filesystem::path file = HouseAdCache::iconFile(data, *package);
      std::string reason;
      if (HouseAdCache::readImage(file, &reason)) {
        co_await engine::nextFrame();
      } else {
        if (!reason.empty()) engine::log().warning("house ad: cached icon refused, fetched again: " + reason);
        auto request = adHttp().get(url);
        while (!request->done()) co_await engine::nextFrame();
        if (!request->error().empty()) {
          UtilsOrbSdk::Log("Internet not connected-- couldnot find icon");
          co_return;
        }
        if (engine::decodeImage(request->bytes(), &reason)) HouseAdCache::writeBytes(file, request->bytes());
        else engine::log().warning("house ad: the icon " + url + " is no picture: " + reason);
      }
    }
    ++iterateicon;
  }
}
