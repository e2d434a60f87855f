/*
 * Builds the card on which the player chooses between general and personalised ads. Two panels
 * share one place on the card, one for each state of the switch, and just one is shown at the
 * start. The buttons hold no state of their own: each forwards its press to a method of
 * AdsConsentFirstController on the card, which has pointers to both panels.
 */
#include "scenes/consent_scene.hpp"

#include "adconfig/ad_context.hpp"
#include "ads/ads_consent.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::ui::Anchor;
using engine::ui::Layout;

constexpr const char* kQuestion = "May our ad partners show you ads picked for your interests?";

// One of the two panels: the shipped picture when there is one, else the switch's state
// in words. The switch button on it swaps to the other panel.
engine::GameObject& consentPanel(engine::GameObject& card, const char* name, const char* state, const char* button,
                                 const char* label, Color colour) {
  // The image starts with zero alpha, so it draws nothing over the card until it is given a
  // colour; the words and the button are its children and go wherever the panel goes.
  engine::Image& picture = engine::ui::makeImage(card, name, kit::inset(30, 150), "", Color{1, 1, 1, 0});
  engine::GameObject& panel = picture.gameObject();
  // The words start at 205, clear of the button, which covers 60 to 180 from the panel's left
  // edge.
  kit::text(panel, "consentstate", Layout::at(Anchor::Left, {205, 0}, {330, 60}), state, kit::kType.body, kit::kInk,
            engine::TextAlignment::MiddleLeft);
  kit::button(panel, button, Layout::at(Anchor::Left, {60, 0}, {120, 84}), label, colour, {}, kit::kType.body);
  return panel;
}

}  // namespace

void buildConsentScene(engine::World& world) {
  bindAdLayerTo(world);
  world.createObject("Main Camera").addComponent<engine::Camera>().backgroundColor = kit::kTrack;
  engine::Canvas& canvas = engine::ui::makeCanvas(world, "Canvas");
  engine::GameObject* backdrop = nullptr;
  engine::GameObject& card = kit::screenCard(canvas.gameObject(), "consentcard", {600, 560}, "YOUR ADS", &backdrop);
  auto& consent = card.addComponent<AdsConsentFirstController>();
  engine::Text& question =
      kit::text(card, "consentquestion", kit::band(0.62f, 0.80f, 40), kQuestion, kit::kType.body, kit::kInk,
                engine::TextAlignment::MiddleCenter, false);
  question.wrap = true;

  // The label on a switch button tells the present state, not what a press does: "OFF" sits on the
  // panel for general ads, and pressing it calls On_tickbutton.
  consent.consentad_untickpanel =
      &consentPanel(card, "consentad_untickpanel", "Ads for everyone", "consenttick", "OFF", kit::kCardSolid);
  consent.consenttad_tickpanel =
      &consentPanel(card, "consenttad_tickpanel", "Ads for my interests", "consentuntick", "ON", kit::kGo);
  // Turns a controller method into a button callback. The method pointer is copied into the inner
  // lambda because the parameter is gone once this call returns; the controller is held by
  // reference and must live as long as the buttons do.
  auto on = [&consent](void (AdsConsentFirstController::*step)()) { return [&consent, step] { (consent.*step)(); }; };
  world.find("consenttick")->getComponent<engine::Button>()->onClick.push_back(
      on(&AdsConsentFirstController::On_tickbutton));
  engine::Button& untick = *world.find("consentuntick")->getComponent<engine::Button>();
  untick.onClick.push_back(on(&AdsConsentFirstController::On_Untickbutton));
  engine::ui::markKey(untick, engine::KeyRole::Back);
  // The scene opens with the switch off, so personalised ads take a deliberate press. Hiding comes
  // after the lookups by name, which therefore run while both panels are still active.
  consent.consenttad_tickpanel->setActive(false);

  kit::text(card, "consentnote", kit::band(0.26f, 0.36f, 40), "Your answer is kept on this device.", kit::kType.body,
            Color::hex(0x7a6250), engine::TextAlignment::MiddleCenter, false);
  engine::ui::markKey(kit::button(card, "consentok", Layout::at(Anchor::Bottom, {0, 36}, {360, 96}), "OK", kit::kSunset,
                                  on(&AdsConsentFirstController::On_consentokbutton)),
                      engine::KeyRole::Main);
}

}  // namespace railrun
