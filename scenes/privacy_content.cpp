/*
 * Builds two cards that hand over to each other, and the menu button that opens the first. The
 * click handlers run long after the build calls return, so the pointers they need live in one
 * Panels object that the handlers keep alive through a shared_ptr. A visit starts by showing the
 * privacy card and calling OnPrivacyClick. Each way out hides its card and calls PrivacyEnd, while
 * WITHDRAW on the first card just swaps the cards.
 */
#include "scenes/privacy_content.hpp"

#include <memory>

#include "ads/ads_consent.hpp"
#include "ads/privacy_text.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {
namespace {

using engine::GameObject;
using engine::ui::Anchor;
using namespace kit;

// Filled in while the cards are built: privacy and text by buildPrivacy, withdraw by
// buildWithdraw. Handlers read the fields when clicked, so the first card can refer to the second
// before it exists.
struct Panels {
  GameObject* privacy = nullptr;
  GameObject* withdraw = nullptr;
  Privacy_PolicyUIText* text = nullptr;
};

void buildPrivacy(GameObject& root, const std::shared_ptr<Panels>& shared) {
  Panels& panels = *shared;
  // As wide as the other cards, so it fits a phone held upright without shrinking its buttons.
  GameObject& body = keepClearOfBanner(screenCard(root, "PrivacyPanel", {600, 680}, "PRIVACY", &panels.privacy));
  // The script sits on the privacy panel, but the withdrawal card uses it too, at a time when that
  // panel is already inactive.
  panels.text = &panels.privacy->addComponent<Privacy_PolicyUIText>();
  engine::Text& words = text(body, "privacytext", Layout::at(Anchor::Top, {0, -116}, {540, 410}), "", kType.body, kInk,
                             engine::TextAlignment::UpperLeft, false);
  words.wrap = true;
  panels.text->privacyUI.push_back(&words);
  // Both answers stay on offer: a withdrawal can be taken back without a new launch.
  button(body, "privacyconsent", Layout::at(Anchor::Bottom, {-190, 40}, {176, 90}), "AGREE", kGo,
         [shared] {
           AdsConsentFirstController::On_consentokMainbutton();
           shared->privacy->setActive(false);
           shared->text->PrivacyEnd();
         }, kType.body);
  button(body, "privacywithdraw", Layout::at(Anchor::Bottom, {0, 40}, {176, 90}), "WITHDRAW", kAlarm,
         [shared] {
           // PrivacyEnd is not called here, because the visit goes on in the second card; both
           // answers there call it.
           shared->privacy->setActive(false);
           shared->withdraw->setActive(true);
         }, kType.body);
  engine::Button& close = button(body, "privacyclose", Layout::at(Anchor::Bottom, {190, 40}, {176, 90}), "CLOSE",
                                 kCardSolid, [shared] {
                                   shared->privacy->setActive(false);
                                   shared->text->PrivacyEnd();
                                 }, kType.body);
  engine::ui::markKey(engine::ui::markKey(close, engine::KeyRole::Main), engine::KeyRole::Back);
}

void buildWithdraw(GameObject& root, const std::shared_ptr<Panels>& shared) {
  Panels& panels = *shared;
  GameObject& body = keepClearOfBanner(screenCard(root, "WithdrawPanel", {600, 460}, "WITHDRAW", &panels.withdraw));
  // One sentence a line, so the game's name never breaks across them.
  engine::Text& question =
      text(body, "withdrawquestion", Layout::at(Anchor::Top, {0, -110}, {540, 130}),
           "Stop ads picked for your interests?\nRail Run asks again on its next launch.", kType.body, kInk,
           engine::TextAlignment::MiddleCenter, false);
  question.wrap = true;
  button(body, "withdrawyes", Layout::at(Anchor::Bottom, {-130, 40}, {240, 90}), "WITHDRAW", kAlarm,
         [shared] {
           AdsConsentFirstController::On_withdraw();
           shared->withdraw->setActive(false);
           shared->text->PrivacyEnd();
         }, kType.body);
  // Keeping the consent is the main key: Enter never withdraws by surprise.
  engine::Button& keep = button(body, "withdrawno", Layout::at(Anchor::Bottom, {130, 40}, {240, 90}), "KEEP", kGo,
                                [shared] {
                                  shared->withdraw->setActive(false);
                                  shared->text->PrivacyEnd();
                                }, kType.body);
  engine::ui::markKey(engine::ui::markKey(keep, engine::KeyRole::Main), engine::KeyRole::Back);
}

}  // namespace

void buildPrivacyPanels(GameObject& root, GameObject& menu) {
  auto panels = std::make_shared<Panels>();
  buildPrivacy(root, panels);
  buildWithdraw(root, panels);
  // Hiding has to wait for both builders, since they are what sets these two pointers.
  panels->privacy->setActive(false);
  panels->withdraw->setActive(false);
  button(menu, "privacyButton", Layout::at(Anchor::TopRight, {-334, -20}, {150, 70}), "PRIVACY", kCardSolid,
         [panels] {
           // The panel goes active first, so the script's object is already on when OnPrivacyClick
           // runs.
           panels->privacy->setActive(true);
           panels->text->OnPrivacyClick();
         }, kType.body);
}

}  // namespace railrun
