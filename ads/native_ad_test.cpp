/*
 * Fills one native-ad view and falls back when a source has nothing. A wake asks the mediation for
 * the priority of the view's tag: "fb" leads through readyWait to showfbNative, while "admob"
 * requests the large banner or, when that is switched off, goes the Facebook way. LoadAd tries one
 * id at a time; a failure moves check1 or check2 on and loads again, until event_failnativeAD
 * turns to the banner or the GIF. A loaded ad passes through onLoaded and revealCheck to
 * event_sucessnativeAD.
 */
#include "ads/native_ad_test.hpp"

#include <algorithm>

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "ads/ad_calling.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/house_ad_screens.hpp"
#include "platform/core/log.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/parse_number.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/native_ad.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"

namespace {

constexpr int kBootScene = 1;

using Kind = NativeAdtype;

// A null entry means the kind has no such id; placementId then keeps the current nativeID.
struct IdFamily {
  const AdIDs::Text* custom;
  const AdIDs::Text* plain;
  const AdIDs::Text* all;
};

// The three ids a kind tries, in the order custom, plain, all.
IdFamily idsOf(Kind kind) {
  switch (kind) {
    case Kind::Panel:
    case Kind::Exit: return {&AdIDs::FBNativeExitID_Custom, &AdIDs::FBNativeExitID, &AdIDs::FBNativeExitID_All};
    case Kind::Levelloading:
      return {&AdIDs::FBNativeLoadingID_Custom, &AdIDs::FBNativeLoadingID, &AdIDs::FBNativeLoadingID_All};
    case Kind::Success: return {&AdIDs::FBNativeSucessID_Custom, &AdIDs::FBNativeSucessID, &AdIDs::FBNativeSucessID_All};
    case Kind::Fail: return {&AdIDs::FBNativeFailID_Custom, &AdIDs::FBNativeFailID, &AdIDs::FBNativeFailID_All};
    case Kind::Pause: return {&AdIDs::FBNativePauseID_Custom, &AdIDs::FBNativePauseID, &AdIDs::FBNativePauseID_All};
    // Only the last entry exists. showfbNative sets both checks for this kind, so its load goes
    // straight to that id.
    case Kind::FullScreen: return {nullptr, nullptr, &AdIDs::FBNativeFullScreenID};
    default: return {&AdIDs::FBNativeID_Custom, &AdIDs::FBNativeID, &AdIDs::FBNativeID_All};
  }
}

// The switch that lets a kind load its Facebook native ad (none: it always may).
const BriskoAds::Flag* nativeSwitch(Kind kind) {
  switch (kind) {
    case Kind::StartSplash: return &BriskoAds::FBSplashFill;
    case Kind::Levelloading: return &BriskoAds::FBLevelFill;
    case Kind::Exit: return &BriskoAds::FBExitFill;
    case Kind::Success: return &BriskoAds::FBSucessFill;
    case Kind::Fail: return &BriskoAds::FBFailFill;
    case Kind::Pause: return &BriskoAds::FBPauseFill;
    // showfbNative decides for these itself: Simple and FullScreen load without a switch, Panel
    // follows FBpanelFill, Splashloading plays the GIF while FBloadingFill is on, and the rest go
    // to the failure path.
    default: return nullptr;
  }
}

// The large-banner slot of a kind: its switch and id (none for the kinds without one).
struct BigBannerSlot {
  const BriskoAds::Flag* on = nullptr;
  const AdIDs::Text* id = nullptr;
  const char* logLine = nullptr;
};
BigBannerSlot bigBannerSlot(Kind kind) {
  switch (kind) {
    case Kind::StartSplash: return {&BriskoAds::AdmobBigBannerSplash, &AdIDs::AdmobBigBannerID, nullptr};
    case Kind::Levelloading:
      return {&BriskoAds::AdmobBigBannerLoading, &AdIDs::AdmobLoadingBigBannerID, "Loading Banner"};
    case Kind::Exit:
    case Kind::Success:
    case Kind::Fail:
    case Kind::Pause: return {&BriskoAds::AdmobBigBannerPanel, &AdIDs::AdmobPanalBigBannerID, "Panel Banner"};
    // An empty slot has a null switch. While AdmobBigBanner is on, wake returns on it without
    // requesting anything.
    default: return {};
  }
}

// Null while there is no controller, so callers test the result before using it.
AdsMainManagerController* mediation() { return AdsMainManagerController::instance; }

}  // namespace

void NativeAdTest::awake() { backdrop_ = gameObject().getComponent<engine::Image>(); }

void NativeAdTest::showGifSplash(bool on) {
  // Looked up each time: the view may wake before the scene has made its children.
  engine::Transform* gif = transform().find("GifSplash");
  if (gif) gif->gameObject().setActive(on);
}

void NativeAdTest::start() {
  started_ = true;
  wake();
}

void NativeAdTest::onEnable() {
  // Before its start the view has not woken yet: the start wakes it, once.
  if (!reload || !started_) return;
  adLog("enable");
  wake();
}

void NativeAdTest::onDisable() {
  IsPanelShowing = false;
  stopAllRoutines();
  if (mediation()) mediation()->set_is_nativebanercheck(false);
  // Lets the next onEnable wake the view, which start does only the first time.
  reload = true;
  showGifSplash(false);
  // The load callbacks hold a pointer to this view, so the ad is given up together with it.
  nativeAd_.reset();
}

void NativeAdTest::onDestroy() {
  nativeAd_.reset();
  // The large banner's handlers reach the last woken view through native_ins.
  if (native_ins == this) native_ins = nullptr;
}

void NativeAdTest::content(bool on) {
  for (engine::Text* text : {advertiserName, socialContext, body, sponsored})
    if (text) text->gameObject().setActive(on);
  for (engine::GameObject* part : {adChoices, mediaView, iconImage})
    if (part) part->setActive(on);
  if (callToActionButton) callToActionButton->gameObject().setActive(on);
  if (!backdrop_) return;
  const float alpha = Adplace == Adplacementtype::FullScreen ? 250 : 150;
  // Turned off, the backdrop becomes transparent rather than disabled. Turned on, it is dark grey
  // with an alpha of 250/255 (about 0.98) for FullScreen and 150/255 (about 0.59) elsewhere.
  backdrop_->color = on ? engine::Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, alpha / 255.0f} : engine::Color{0, 0, 0, 0};
}

void NativeAdTest::wake() {
  content(false);
  // A new round begins: both failure marks are cleared, so either source may be tried again.
  admobFail = false;
  fbFail = false;
  // Set before a banner is requested, because the banner's handlers find the view through it. With
  // several views the one woken last is the one they reach.
  native_ins = this;
  if (!native_Start) return;
  IsPanelShowing = true;
  const std::string priority = mediation() ? mediation()->Get_Native_Priority(gameObject().tag()) : "no_namefound";
  if (priority == "fb") {
    ReadyToNative();
    return;
  }
  if (priority != "admob") return;  // "no_namefound" too: the view stays empty
  if (BriskoAds::FBBtnInteractableFill && is_curr_panel) releaseButtons();
  content(false);
  // With the large banner switched off, here in general or below for this kind, the Facebook ad
  // takes its turn instead.
  if (!BriskoAds::AdmobBigBanner) {
    ReadyToNative();
    return;
  }
  const BigBannerSlot slot = bigBannerSlot(nativetype);
  if (!slot.on) return;
  if (!*slot.on) {
    ReadyToNative();
    return;
  }
  if (slot.logLine) adLog(slot.logLine);
  if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->request_Big_banner(slot.id->get());
}

void NativeAdTest::ReadyToNative() { startRoutine(readyWait()); }

engine::Routine NativeAdTest::readyWait() {
  adLog("ReadyToNative");
  co_await engine::realSeconds(2);
  adLog("WaitForSeconds complete");
  if (!IsPanelShowing) co_return;
  // A full-screen house ad is covering the view, so the turn is only noted. resumeAfterAd calls
  // showfbNative when that ad closes, provided PanelActivate is set.
  if (FullInster_ImageController::HomeadIsShowing) {
    nativeShowing = true;
    co_return;
  }
  adLog("showfbNative");
  showfbNative();
}

bool NativeAdTest::panelPlacement() const {
  // Relies on the order of Adplacementtype: each value from Pause to TimeUp counts as a panel, so
  // an enumerator inserted between them becomes one too.
  return Adplace >= Adplacementtype::Pause && Adplace <= Adplacementtype::TimeUp;
}

bool NativeAdTest::inBootScene() const { return gameObject().scene() == kBootScene; }

void NativeAdTest::clickAdjustment() {
  const std::string& tag = gameObject().tag();
  const BriskoAds::Text* setting = tag == "Loading" ? &BriskoAds::FBClickFillAdjustLoading
                                   : tag == "Splash" ? &BriskoAds::FBClickFillAdjustSplash
                                   : tag == "Panal"  ? &BriskoAds::FBClickFillAdjustPanal
                                                     : nullptr;
  // A setting that is not a whole number keeps the previous rate rather than stopping the show.
  if (setting) engine::parseNumber(setting->get(), temp_clickrate);
  adLog(" +++++++++++++++++++  temp_clickrate " + std::to_string(temp_clickrate));
  const int draw = adRandom().range(0, 11);
  // At a rate of 30, draws 0 to 3 turn FBClickFill on (30 >= 30) and draw 4 turns it off (30 <
  // 40). A rate of zero or less leaves the flag as it was.
  if (temp_clickrate > 0) BriskoAds::FBClickFill = temp_clickrate >= draw * 10;
}

void NativeAdTest::holdButtons() {
  btn_Array.clear();
  for (const auto& object : world().objects()) {
    engine::Button* button = object->getComponent<engine::Button>();
    if (!button || !button->isActiveAndEnabled()) continue;
    button->interactable = false;
    btn_Array.push_back(button);
  }
  // A failure or the success step may release the buttons earlier; the timer covers an ad that
  // reports neither, so the menu does not stay blocked.
  startRoutine(after(7, &NativeAdTest::releaseButtons));
}

// May run several times for one show, from the timer, a failure and the success step; a repeat
// only sets interactable again.
void NativeAdTest::releaseButtons() {
  if (!BriskoAds::FBBtnInteractableFill || !is_curr_panel) return;
  // Buttons of a scene unloaded meanwhile are gone: only those still in the world are touched.
  for (const auto& object : world().objects()) {
    engine::Button* button = object->getComponent<engine::Button>();
    if (button && std::find(btn_Array.begin(), btn_Array.end(), button) != btn_Array.end()) button->interactable = true;
  }
}

void NativeAdTest::showfbNative() {
  AdsManagerMainMenu::IsBigBannerShowing = false;
  // Has to come before LoadAd, because onLoaded reads FBClickFill to choose the parts that answer
  // clicks.
  clickAdjustment();
  // Precedes holdButtons, since both holding and releasing the buttons depend on is_curr_panel.
  if (panelPlacement()) {
    is_curr_panel = true;
    AdCallingHelper::PanelActivate = true;
  }
  if (BriskoAds::FBBtnInteractableFill && is_curr_panel) holdButtons();
  content(false);
  const BriskoAds::Flag* allowed = nativeSwitch(nativetype);
  // This kind plays the GIF in place of an ad. No load follows, so the boot timer is set here and
  // not in onLoaded.
  if (nativetype == Kind::Splashloading && BriskoAds::FBloadingFill) {
    if (inBootScene() && Adplace == Adplacementtype::SplashRight) extendBootTimer(5, false);
    showGifSplash(true);
    return;
  }
  if (nativetype == Kind::Simple) {
    // With both checks set LoadAd starts at the last id, so a single failure ends the tries.
    check1 = check2 = true;
    LoadAd();
    return;
  }
  if (nativetype == Kind::Panel && !BriskoAds::FBpanelFill) {
    showGifSplash(true);
    return;
  }
  if (nativetype == Kind::Panel || (allowed && *allowed)) {
    // Starts the whole chain of ids from the custom one.
    check1 = check2 = false;
    LoadAd();
    return;
  }
  // Both checks must be set before the failure call below: otherwise event_failnativeAD would
  // start loading ids for a kind that is switched off instead of going on to the banner or the
  // GIF.
  check1 = check2 = true;
  if (nativetype == Kind::FullScreen) LoadAd();
  else event_failnativeAD("GAMEOBjEctFAlse");
}

std::string NativeAdTest::placementId() const {
  const IdFamily ids = idsOf(nativetype);
  // The checks work as a position in the chain: false and false give the custom id, true and false
  // the plain one, true and true the last.
  const AdIDs::Text* chosen = !check1 ? ids.custom : !check2 ? ids.plain : ids.all;
  return chosen ? chosen->get() : nativeID;
}

void NativeAdTest::LoadAd() {
  nativeID = placementId();
  adLog("FBID +++++++++++++++++++  nativeID " + nativeID);
  loaded_ = false;
  nativeAd_ = adNetwork("fb").createNativeAd(nativeID);
  nativeAd_->load({[this] { onLoaded(); },
                   [this](const std::string& error) {
                     adLog("Native ad failed to load with error: " + error);
                     event_failnativeAD(error);
                   }});
}

void NativeAdTest::onLoaded() {
  engine::GameObject* button = callToActionButton ? &callToActionButton->gameObject() : nullptr;
  if (BriskoAds::FBClickFill) {
    // The call-to-action button takes part in clicks only on this branch.
    nativeAd_->registerInteraction(mediaView, button, iconImage);
  } else {
    // The button then leads nowhere: only the media and the icon answer clicks.
    adLog("---    ELSE RegisterGameObjectsForInteraction.");
    nativeAd_->registerInteraction(mediaView, iconImage, nullptr);
  }
  NativeLoaded = true;
  loaded_ = true;
  adLog("---Images loaded.");
  // revealCheck counts its waiting steps in this member, so a newly loaded ad starts from zero.
  count_coverdelaytime = 0;
  // Set here on loading and again in event_sucessnativeAD, where a missing camera or Briskolocal
  // is also logged.
  if (inBootScene() && Adplace == Adplacementtype::SplashLeft) extendBootTimer(8, false);
  content(true);
  const engine::NativeAdContent& ad = nativeAd_->content();
  if (advertiserName) advertiserName->text = ad.advertiserName;
  if (socialContext) socialContext->text = ad.socialContext;
  if (body) body->text = ad.body;
  if (sponsored) sponsored->text = ad.sponsoredLabel;
  // The caption sits on a child named "Text"; a button without that child, or without a Text on
  // it, keeps its own look.
  if (callToActionButton)
    if (auto* label = callToActionButton->gameObject().transform().find("Text"))
      if (auto* text = label->gameObject().getComponent<engine::Text>()) text->text = ad.callToAction;
  is_nativeadload();
}

void NativeAdTest::is_nativeadload() { startRoutine(revealCheck()); }

engine::Routine NativeAdTest::revealCheck() {
  // A delayed placement waits 12 steps of 0.3 s, about 3.6 s, before the success step. Without a
  // delay a loaded ad goes on at once; if loaded_ is not set, the routine waits 15 steps, about
  // 4.5 s, and then goes on as well.
  const bool delayed = (Adplace == Adplacementtype::SplashLeft && BriskoAds::FBDelayFill) ||
                       (BriskoAds::FBDelayPanelFill && is_curr_panel) ||
                       (BriskoAds::FBDelayLoadingFill && Adplace == Adplacementtype::LoadingLeft);
  if (!delayed && loaded_) {
    event_sucessnativeAD();
    co_return;
  }
  const int limit = delayed ? 12 : 15;
  while (count_coverdelaytime < limit) {
    ++count_coverdelaytime;
    co_await engine::realSeconds(0.3);
  }
  event_sucessnativeAD();
}

void NativeAdTest::event_sucessnativeAD() {
  // The left splash of the boot scene only sets the boot timer; for other views the banner is
  // hidden to make room for the ad.
  if (inBootScene() && Adplace == Adplacementtype::SplashLeft) {
    extendBootTimer(8, true);
  } else if (mediation()) {
    mediation()->set_is_nativebanercheck(true);
    mediation()->hide_Banner();
    mediation()->hide_Banner();
  }
  content(true);
  // Counted from the success step. With FBDelayPanelFill the wait of about 3.6 s and these 4 s
  // come to 7.6 s after loading, so the 7 s timer that holdButtons started earlier fires first.
  if (is_curr_panel) startRoutine(after(BriskoAds::FBDelayPanelFill ? 4 : 2, &NativeAdTest::releaseButtons));
}

void NativeAdTest::extendBootTimer(float seconds, bool reportMissing) {
  engine::GameObject* camera = world().findWithTag("MainCamera");
  Briskolocal* boot = camera ? camera->getComponent<Briskolocal>() : nullptr;
  if (boot) boot->setnextscentimer(seconds);
  else if (reportMissing) engine::log().error("main camera or briskoal not found");
}

void NativeAdTest::event_failnativeAD(const std::string& /*error*/) {
  // Starting with both checks false, the first failure loads the plain id, the second the last id,
  // and the third falls through to the fallback. Each check is set before LoadAd, because
  // placementId reads it.
  if (!check1) {
    check1 = true;
    LoadAd();
    return;
  }
  if (!check2) {
    check2 = true;
    LoadAd();
    return;
  }
  if (BriskoAds::FBBtnInteractableFill && is_curr_panel) releaseButtons();
  content(false);
  fbFail = true;
  // With admobFail set the banner is passed over, so a round cannot go back and forth between the
  // two sources.
  if (!admobFail && BriskoAds::AdmobBigBanner) {
    const BigBannerSlot slot = bigBannerSlot(nativetype);
    if (!slot.on) return;  // kinds without a large banner stay empty
    if (*slot.on) {
      if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->request_Big_banner(slot.id->get());
      return;
    }
  }
  // Reached when the banner has failed or is switched off, in general or for this kind.
  showGif();
}

void NativeAdTest::showGif() {
  AdsManagerMainMenu::IsBigBannerShowing = false;
  if (mediation()) mediation()->set_is_nativebanercheck(false);
  // The two flags above are cleared first, so a view without a GIF child clears them too.
  if (!transform().find("GifSplash")) return;
  adLog("**** showGif ***");
  showGifSplash(true);
}

void NativeAdTest::clickPart(engine::GameObject* part) {
  // The link opens only when the ad accepts a click on that part; with no ad object a press does
  // nothing.
  if (nativeAd_ && nativeAd_->click(part)) adServices().openUrl(nativeAd_->content().advertiserLink);
}

void NativeAdTest::openAdchoicelink() {
  if (nativeAd_ && nativeAd_->loaded()) adServices().openUrl(nativeAd_->content().adChoicesLink);
}

void NativeAdTest::on_smartbanner() {
  if (AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->request_smart_banner();
}

void NativeAdTest::on_actionbt_interactable() {
  if (callToActionButton) callToActionButton->interactable = true;
}

void NativeAdTest::off_actionbt_interactable() {
  if (callToActionButton) callToActionButton->interactable = false;
}

void NativeAdTest::CallActionBtRoutine(float sec) { startRoutine(after(sec, &NativeAdTest::on_actionbt_interactable)); }

void NativeAdTest::CallManageRoutine(float sec) {
  startRoutine(after(sec, &NativeAdTest::endAdChoicesAnimation));
}

void NativeAdTest::endAdChoicesAnimation() {
  // Set whether or not there is an animator to trigger.
  checkanim = true;
  if (animadchoice) animadchoice->setTrigger("end");
}

void NativeAdTest::NextScene() { world().scenes().loadScene("RewardedVideoAdScene"); }

// Runs one member function after a wait in real time, so a stopped timeScale does not hold it up.
// onDisable stops the waits still pending, and their steps then do not run on a hidden view.
engine::Routine NativeAdTest::after(float seconds, void (NativeAdTest::*step)()) {
  co_await engine::realSeconds(seconds);
  (this->*step)();
}
