/*
 * Runs the promoted-game popup from question to next splash step. PopupView fills a NativeDialog,
 * whose init builds a canvas carrying an AndroidDialog; the button pressed there comes back
 * through the class-wide onDialogPopupComplete callback. PopupView then hides the boot scene's
 * panels, waits one real second and crosses to a house ad, StartApp or the native ad. The callback
 * is set only while PopupView is enabled, so the view has to be enabled before an answer can lead
 * on.
 */
#include "ads/popup_view.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "ads/ad_log.hpp"
#include "ads/house_ads.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/key_role.hpp"

namespace {

using engine::Color;
using engine::ui::Anchor;
using engine::ui::Layout;

constexpr int kDialogSortOrder = 900;

}  // namespace

// The button centres lie 280 apart (-140 and 140) and each button is 240 wide, which leaves a gap
// of 40. The buttons pass the same "0" and "1" that the callback below tests for.
void AndroidDialog::start() {
  // The dialog's face: a card over the scene with the two buttons.
  engine::GameObject& root = gameObject();
  engine::Panel& shade = engine::ui::makePanel(root, "dialogshade", Layout::fill(), Color{0, 0, 0, 0.6f});
  engine::Panel& card = engine::ui::makePanel(shade.gameObject(), "dialogcard",
                                              Layout::at(Anchor::Centre, {0, 0}, {640, 340}), Color::hex(0xfdf6e3));
  engine::ui::makeText(card.gameObject(), "dialogtitle", Layout::at(Anchor::Top, {0, -30}, {580, 60}), title, 38,
                       Color::hex(0x1f2a44))
      .bold = true;
  engine::ui::makeText(card.gameObject(), "dialogmessage", Layout::at(Anchor::Centre, {0, 20}, {580, 120}), message, 28,
                       Color::hex(0x3a3a3a));
  engine::ui::ButtonStyle okStyle;
  okStyle.background = Color::hex(0xe8843c);
  engine::ui::ButtonStyle cancelStyle;
  cancelStyle.background = Color::hex(0x7a8490);
  engine::ui::markKey(engine::ui::makeButton(card.gameObject(), "dialogok",
                                             Layout::at(Anchor::Bottom, {-140, 40}, {240, 72}), ok, okStyle,
                                             [this] { OnDialogPopUpCallBack("0"); }),
                      engine::KeyRole::Main);
  engine::ui::markKey(engine::ui::makeButton(card.gameObject(), "dialogcancel",
                                             Layout::at(Anchor::Bottom, {140, 40}, {240, 72}), cancel, cancelStyle,
                                             [this] { OnDialogPopUpCallBack("1"); }),
                      engine::KeyRole::Back);
}

void AndroidDialog::OnDialogPopUpCallBack(const std::string& buttonIndex) {
  // Copied out of the class-wide slot, so the function stays valid even if the slot is cleared
  // while it runs.
  const auto complete = onDialogPopupComplete.get();
  if (buttonIndex == "0") {
    // An empty URL opens nothing, but the answer still counts as OK.
    if (!urlString.empty()) adServices().openUrl(urlString);
    if (complete) complete(MessageState::OK);
  } else if (buttonIndex == "1") {
    if (complete) complete(MessageState::Cancel);
  }
  world().destroy(gameObject());
}

void NativeDialog::init(engine::World& world) const {
  engine::GameObject& object = engine::ui::makeCanvas(world, "AndroidDialogPopup", {1280, 720}, kDialogSortOrder).gameObject();
  // The fields are filled after the component is added, and AndroidDialog::start reads them when
  // it draws, so they have to be set here before start runs.
  auto& dialog = object.addComponent<AndroidDialog>();
  dialog.title = title;
  dialog.message = message;
  dialog.ok = yesButton;
  dialog.cancel = noButton;
  dialog.urlString = urlString;
}

void PopupView::start() {
  PopupView_ins = this;
  adLog("Native Start");
}

void PopupView::onEnable() {
  adLog("Native Enabled");
  AndroidDialog::onDialogPopupComplete = [this](MessageState state) { OnDialogPopupComplete(state); };
}

// The stored function captures this view, so it must not outlive it. An answer given afterwards
// finds no callback and just closes the dialog.
void PopupView::onDisable() { AndroidDialog::onDialogPopupComplete.get() = nullptr; }

void PopupView::onDestroy() {
  // Clears the pointer only if it still names this view, so a newer one stays registered.
  if (PopupView_ins.get() == this) PopupView_ins = nullptr;
}

void PopupView::OnDialogPopUp() {
  // One flag picks both the name and the URL, which keeps the advertised game and its store page
  // matched.
  const bool local = BriskoAds::NativeLocalFlag;
  NativeDialog dialog(AdIDs::NativeTitle,
                      AdIDs::NativeBodyText.get() + " " + (local ? AdIDs::LocalNativeGameName : AdIDs::NativeGameName).get());
  dialog.SetUrlString(AGameUtils::storeDetailsLink(local ? AdIDs::LocalNativeURL : AdIDs::NativeURL));
  dialog.init(world());
}

void PopupView::OnDialogPopupComplete(MessageState state) {
  // Other states leave the panels up and start no crossing.
  if (state != MessageState::OK && state != MessageState::Cancel) return;
  adLog(state == MessageState::OK ? "OK button pressed" : "Cancel button pressed");
  Briskolocal* boot = Briskolocal::Briskolocal_ins;
  if (boot) {
    if (boot->NativePopup) boot->NativePopup->setActive(false);
    if (boot->panelhomead) boot->panelhomead->setActive(false);
  }
  world().time().timeScale = 1;
  startRoutine(crossAfter(1));
}

// Counts real seconds, so a time scale of 0 cannot stall the crossing.
engine::Routine PopupView::crossAfter(double seconds) {
  co_await engine::realSeconds(seconds);
  cross();
}

// Picks the first step that applies. With the full-screen flag on but no house ad available, for
// example, the choice falls to StartApp, or to the native ad if StartApp is disabled.
void PopupView::cross() {
  Briskolocal* boot = Briskolocal::Briskolocal_ins;
  world().time().timeScale = 1;
  if (BriskoAds::AD_FullScreenHomeFlag && HouseAds::fullScreenAvailable()) {
    Briskolocal::admanagercreated = false;
    sendAppEvent("ADShow fullscreen");
    HouseAds::openFullScreen(world().scenes());
    // Set after the time scale was restored above, so only the full-screen branch leaves the game
    // frozen.
    world().time().timeScale = 0;
  } else if (!BriskoAds::AD_DisableStartApp) {
    if (boot) boot->ShowStartApp();
  } else {
    Briskolocal::ShowstartAppFlag = "no";
    if (boot) boot->laodfbantivead();
  }
}

void PopupView::crossShow() { startRoutine(crossAfter(2)); }

void PopupView::OnImageClick() { AGameUtils::openStorePage(AdIDs::NativeURL); }

// Records the click and restores the time scale; it does not start the crossing itself.
void PopupView::OnCrossClick() {
  Briskolocal::fourthcheck = true;
  world().time().timeScale = 1;
}
