/*
 * Chooses which network shows the next interstitial. A placement's method walks its configured
 * order list or, when BriskoAds::Ad_RoundRobin is set, takes the next turn in a fixed rotation. A
 * network with an ad ready shows it; one without may be asked to load for a later try. When
 * selection, GP or exit finds nothing, Load_BuitinInstertitial_real tries StartApp and the house
 * ads. The rotation and fallback counters are members shared by the placements, so a request
 * resumes where the previous one stopped.
 */
#include "ads/ads_main_manager_controller.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/applovin_ads.hpp"
#include "ads/chartboost_ads.hpp"
#include "ads/facebook_ads.hpp"
#include "ads/house_ads.hpp"
#include "ads/ironsource_ads.hpp"
#include "ads/startapp_ads.hpp"
#include "ads/vireo_ads.hpp"
#include "platform/core/world.hpp"

namespace {

constexpr const char* kNoName = "no_namefound";

// These can be null, so each use tests first; a network without a controller is treated as having
// no ad ready.
AdsManagerMainMenu* admob() { return AdsManagerMainMenu::instance; }
AdsFBInterstitialController* fbInter() { return AdsFBInterstitialController::instance; }
AdsVireoAdsController* vireo() { return AdsVireoAdsController::instance; }
AdsChartboostController* chartboost() { return AdsChartboostController::instance; }
IronSourceStart* ironsource() { return IronSourceStart::instance; }
ApplovinMainMenu* applovin() { return ApplovinMainMenu::ApplovinMainMenu_ins; }
AdsStartappAdController* startapp() { return AdsStartappAdController::instance; }

bool admobInterReady() { return admob() && admob()->check_interestitialAdmob; }
// Sets both check flags before the request, whereas the Facebook request below clears its own
// pair; the two are not interchangeable.
void admobInterRequest() {
  if (!admob()) return;
  admob()->check1 = admob()->check2 = true;
  admob()->Request_AdmobInterestitial();
}
void fbInterRequest() {
  if (!fbInter()) return;
  fbInter()->check1 = fbInter()->check2 = false;
  fbInter()->loadinterstitial();
}

}  // namespace

const char* adTypeName(AdType type) {
  switch (type) {
    case AdType::SELECTION: return "SELECTION";
    case AdType::GP: return "GP";
    case AdType::EXIT: return "EXIT";
  }
  return "";
}

void AdsMainManagerController::awake() { instance = this; }

// The comparison keeps an old controller's destruction from unregistering a newer one.
void AdsMainManagerController::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AdsMainManagerController::start() {
  is_admobbaner = is_facebookbaner = is_ApLovinbaner = false;
  nativeBanner_ = false;
}

// Reads BriskoAds::ni on each call, so a changed configuration applies to the next lookup. The
// first matching entry wins.
std::string AdsMainManagerController::get_adnetworkname(int mp_id, int order) const {
  for (const auto& entry : BriskoAds::ni.get().idnetowrk.adnetwork)
    if (entry.mp_id == mp_id && entry.netowrk_adorder == order) return entry.network_adname;
  return kNoName;
}

// True tells the caller to stop walking its list. False means no ad was ready, and for AdMob,
// Facebook, Chartboost, IronSource and AppLovin a running controller has then been asked to load
// one. Names match exactly, and an unknown one gives false. StartApp has no readiness test here,
// so entries listed after it are not reached.
bool AdsMainManagerController::show_ADnetworks(std::string_view name) {
  if (name == "admob") {
    adLog("Admob Func Called . . . . .");
    if (admobInterReady()) {
      sendAppEvent("ADShow Admob");
      admob()->show_interestitial();
      return true;
    }
    admobInterRequest();
  } else if (name == "fb") {
    adLog("facebook Func Called . . . . .");
    if (fbInter() && fbInter()->isLoaded) {
      sendAppEvent("ADShow Facebook");
      fbInter()->ShowInterstitial();
      return true;
    }
    fbInterRequest();
  } else if (name == "vireoad") {
    adLog("vireo Func Called . . . . .");
    if (vireo() && vireo()->is_vireoadready()) {
      sendAppEvent("ADShow VireoAD");
      vireo()->show_interestAd();
      return true;
    }
  } else if (name == "chartboost") {
    adLog("Showing chartboost");
    adLog("In Showing chartboost Fun");
    if (chartboost() && chartboost()->is_Chartboost_interestAvailable()) {
      adLog(" Available chartboost");
      sendAppEvent("ADShow Chartboost");
      chartboost()->showinstertitial();
      return true;
    }
    adLog(" cache chartboost");
    if (chartboost()) chartboost()->casheinstertital();
  } else if (name == "ironsource") {
    adLog("show_netowrkIronSource");
    if (ironsource() && ironsource()->isInterstitialReady()) {
      adLog("IronSource sInterstitialReady");
      sendAppEvent("ADShow ironsource");
      ironsource()->showInterstitial();
      return true;
    }
    adLog("IronSource loadInterstitial");
    if (ironsource()) ironsource()->loadInterstitial();
  } else if (name == "applovin") {
    adLog("applovin Func Called . . . . .");
    if (applovin() && applovin()->hasPreloadedInterstitial()) {
      sendAppEvent("ADShow Aplovin");
      applovin()->ShowInterstitial();
      return true;
    }
    if (applovin()) applovin()->preloadInterstitial();
  } else if (name == "startapp") {
    if (startapp()) startapp()->showSplash();
    return true;
  }
  return false;
}

// Walks the list up to three times, since a network asked to load on one pass may be ready on the
// next. With admob at 0 and fb at 1 and neither ready, the tries are admob, fb, admob, fb, admob,
// fb, then the fallback. Positions must run from 0 without a gap, because the first missing one
// ends a pass; an empty list goes straight to the fallback.
void AdsMainManagerController::interstitialByOrder(int list) {
  int pass = 0, position = 0;
  std::string name = get_adnetworkname(list, 0);
  while (name != kNoName) {
    if (show_ADnetworks(name)) return;
    name = get_adnetworkname(list, ++position);
    // After the third pass name stays kNoName, which ends the loop.
    if (name == kNoName && pass < 2) {
      ++pass;
      position = 0;
      name = get_adnetworkname(list, 0);
    }
  }
  Load_BuitinInstertitial_real();
}

void AdsMainManagerController::Load_Instertitial_Selection_Ad() {
  if (BriskoAds::Ad_RoundRobin) interstitialByRotation(AdType::SELECTION);
  else interstitialByOrder(0);
}

void AdsMainManagerController::Load_Instertitial_GP_Ad() {
  if (BriskoAds::Ad_RoundRobin) interstitialByRotation(AdType::GP);
  else interstitialByOrder(1);
}

// Serves the exit placement, although its name carries no type.
void AdsMainManagerController::Load_Instertitial() {
  if (BriskoAds::Ad_RoundRobin) interstitialByRotation(AdType::EXIT);
  else interstitialByOrder(2);
}

// The same three-pass walk over list 8, but with no fallback: if no network is ready, nothing is
// shown.
void AdsMainManagerController::Load_Splash_Ad() {
  int pass = 0, position = 0;
  std::string name = get_adnetworkname(8, 0);
  while (name != kNoName) {
    if (show_ADnetworks(name)) return;
    name = get_adnetworkname(8, ++position);
    if (name == kNoName && pass < 2) {
      ++pass;
      position = 0;
      name = get_adnetworkname(8, 0);
    }
  }
}

// Counts one miss. When the count reaches total_attempt it starts again from 0 and the fallback
// runs; true then means the request is over, whether or not the fallback had anything to show. The
// count carries over between requests, so earlier misses bring the fallback closer.
bool AdsMainManagerController::giveUpCounted() {
  ++max_attempt;
  if (max_attempt < total_attempt) return false;
  max_attempt = 0;
  Load_BuitinInstertitial_real();
  return true;
}

bool AdsMainManagerController::rotationSlot(AdType type, int slot) {
  // Advanced before anything is tried, so the next turn goes to the following network whatever
  // happens here.
  ++count_Network;
  // Only exit has its own table; SELECTION and GP rotate alike.
  const bool exit = type == AdType::EXIT;
  // Slot 1 of the exit rotation has no network; slot 2 holds the vendor's network there.
  enum class Net { Facebook, Vireo, Admob, Chartboost, IronSource, AppLovin, None };
  // Indexed by slot without a check, so total_AdNetwork must not exceed 6 unless both tables grow
  // with it.
  static constexpr Net kPlay[6] = {Net::Facebook, Net::Vireo, Net::Admob, Net::Chartboost, Net::IronSource, Net::AppLovin};
  static constexpr Net kExit[6] = {Net::Facebook, Net::None, Net::Vireo, Net::Chartboost, Net::IronSource, Net::AppLovin};
  const Net net = exit ? kExit[slot] : kPlay[slot];
  auto shown = [this](const char* event) {
    sendAppEvent(event);
    return true;
  };
  switch (net) {
    case Net::Facebook:
      if (fbInter() && fbInter()->isLoaded) {
        max_attempt = 0;
        fbInter()->ShowInterstitial();
        return shown("ADShow Facebook");
      }
      fbInterRequest();
      break;
    case Net::Vireo:
      if (vireo() && vireo()->is_vireoadready()) {
        vireo()->show_interestAd();  // max_attempt keeps its count after this one
        return shown("ADShow VireoAD");
      }
      break;
    case Net::Admob:
      if (admobInterReady()) {
        max_attempt = 0;
        admob()->show_interestitial();
        return shown("ADShow Admob");
      }
      admobInterRequest();
      break;
    case Net::Chartboost:
      if (chartboost() && chartboost()->is_Chartboost_interestAvailable()) {
        max_attempt = 0;
        chartboost()->showinstertitial();
        return shown("Chartboost Ad show");
      }
      if (chartboost()) chartboost()->casheinstertital();
      break;
    case Net::IronSource:
      if (ironsource() && ironsource()->isInterstitialReady()) {
        max_attempt = 0;
        ironsource()->showInterstitial();
        return shown("ironSource Ad show");
      }
      if (ironsource()) ironsource()->loadInterstitial();
      break;
    case Net::AppLovin:
      if (applovin() && applovin()->hasPreloadedInterstitial()) {
        max_attempt = 0;
        applovin()->ShowInterstitial();
        return shown("aplovin Ad show");
      }
      if (applovin()) applovin()->preloadInterstitial();
      break;
    // The empty exit slot still uses up a turn and counts as a miss below.
    case Net::None: break;
  }
  if (giveUpCounted()) return true;
  // Reached only when AppLovin had no ad. If count_Network was 5 on entry it is now 6, and the
  // extra step makes it 7; 7 % 6 is 1, so the next turn is slot 1 and not Facebook at slot 0. The
  // skipped turn counts as a miss too.
  if (exit && net == Net::AppLovin) {
    // The exit rotation passes over Facebook after AppLovin.
    ++count_Network;
    return giveUpCounted();
  }
  return false;
}

// Finds the slot whose turn it is. A miss advances count_Network, so the same for loop usually
// matches again at the next slot, and the outer loop wraps round to slot 0. What ends it without a
// network ad is the miss count in giveUpCounted.
void AdsMainManagerController::interstitialByRotation(AdType type) {
  while (true) {
    for (int slot = 0; slot < total_AdNetwork; ++slot) {
      if (count_Network % total_AdNetwork != slot) continue;
      if (rotationSlot(type, slot)) return;
    }
  }
}

// Tries StartApp, the gif and the full-screen house ad in turn. lastattempt names the source to
// try next and is moved on before each try, so after a gif has shown, the next request begins with
// the full-screen ad. countlastattempt counts tries since the last ad and stops the search at
// lasttotalattempt.
void AdsMainManagerController::Load_BuitinInstertitial_real() {
  adLog("static fullscreen AD");
  sendAppEvent("ADShow Not AT ALL");
  while (true) {
    if (lastattempt == 0) {
      lastattempt = 1;
      ++countlastattempt;
      // Ends this request without trying the house ads; lastattempt is already 1, so the next
      // request starts with the gif.
      if (BriskoAds::AD_DisableStartApp) return;
      if (startapp() && startapp()->is_interstAvailable) {
        sendAppEvent("ADShow StartApp");
        startapp()->show_interestitialad();
        countlastattempt = 0;
        return;
      }
      // Asks for an ad that a later request can show, while this one moves on to the gif.
      if (startapp()) startapp()->request_interstad();
    } else if (lastattempt == 1) {
      lastattempt = 2;
      ++countlastattempt;
      if (HouseAds::gifAvailable()) {
        sendAppEvent("ADShow Gif");
        // The banner is hidden before the house ad opens, here and for the full-screen ad.
        hide_Banner();
        HouseAds::openGif(world().scenes());
        countlastattempt = 0;
        return;
      }
    } else if (lastattempt == 2) {
      lastattempt = 3;
      ++countlastattempt;
      if (HouseAds::fullScreenAvailable()) {
        sendAppEvent("ADShow fullscreen");
        hide_Banner();
        HouseAds::openFullScreen(world().scenes());
        countlastattempt = 0;
        return;
      }
    } else {
      // Wraps back to StartApp. The nested call carries on the search with the same counters, and
      // the return after it keeps this loop from searching again once that call is done.
      lastattempt = 0;
      if (countlastattempt == lasttotalattempt) countlastattempt = 0;
      else Load_BuitinInstertitial_real();
      return;
    }
    // An equality test: the counter rises by one per try and has to land exactly on the limit.
    if (countlastattempt == lasttotalattempt) {
      countlastattempt = 0;
      return;
    }
  }
}

void AdsMainManagerController::raise_fullinster_crossbtn_Event() {
  if (crossbtn.get().hasListeners()) crossbtn.get().raise();
}

// Gives the first network of the list for a native placement. A tag other than "Splash" or "Panal"
// uses list 5, and an empty list gives "no_namefound", which callers must expect.
std::string AdsMainManagerController::Get_Native_Priority(std::string_view tag) {
  adLog("********************************** tag " + std::string(tag));
  const int list = tag == "Splash" ? 6 : tag == "Panal" ? 7 : 5;
  const std::string answer = get_adnetworkname(list, 0);
  adLog("**********************************" + answer);
  return answer;
}
