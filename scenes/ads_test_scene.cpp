/*
 * Lays out a panel for trying ad operations by hand. A table pairs each button with an AdsStart
 * method; buildAdsTestScene puts one AdsStart on the backdrop, gives it the readout text and the
 * movie button's object, and has each button call its method on that component. The grid switches
 * between two and three columns with the shape of the window.
 */
#include "scenes/ads_test_scene.hpp"

#include "adconfig/ad_context.hpp"
#include "ads/ads_start.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/shape_layout.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {
namespace {

using engine::ui::Anchor;
using namespace kit;

// One row of the panel: the button's object name, its caption and the method it runs. A member
// pointer lets a single loop wire up the whole table.
struct Operation {
  const char* name;
  const char* label;
  void (AdsStart::*call)();
};

// Order matters: the first row gets the main key and the first six the accent colour. A new row
// gets its button without further code, but the card must have room for it.
constexpr Operation kOperations[] = {
    {"showmovie", "PLAY MOVIE", &AdsStart::showmovie},
    {"levelload", "NEXT SCENE", &AdsStart::levelload},
    {"printpackages", "PACKAGES", &AdsStart::printpackages},
    {"get_bundleindetifier", "BUNDLE ID", &AdsStart::get_bundleindetifier},
    {"get_domainname", "DOMAIN NAME", &AdsStart::get_domainname},
    {"get_siteurl", "SITE URL", &AdsStart::get_siteurl},
    {"showbanner", "SHOW BANNER", &AdsStart::showbanner},
    {"hidebanner", "HIDE BANNER", &AdsStart::hidebanner},
    {"show_interestial", "INTERSTITIAL", &AdsStart::show_interestial},
    {"get_gpend", "GP END", &AdsStart::get_gpend},
    {"get_exit", "EXIT AD", &AdsStart::get_exit},
    {"get_rewardvideo", "REWARDED", &AdsStart::get_rewardvideo},
};

constexpr engine::Vec2 kWide{960, 620};
constexpr engine::Vec2 kTall{600, 940};
constexpr float kButtonsTop = 236;

// The readout under the ribbon, across the card.
Layout readoutLayout() { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -118}, {-80, 84}}; }

// The i-th operation's button in a grid of that many columns under the readout.
Layout buttonLayout(std::size_t i, std::size_t columns) {
  const bool wide = columns == 3;
  const engine::Vec2 size = wide ? engine::Vec2{280, 76} : engine::Vec2{260, 96};
  const float pitchX = size.x + 16, pitchY = size.y + 16;
  // Centres the columns on the card: three give x = -296, 0, 296 and two give -138, 138. Rows step
  // down by 92 or 112, so the last of the twelve buttons sits at y = -512 in three columns and at
  // -796 in two.
  const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2) * pitchX;
  const float y = -kButtonsTop - static_cast<float>(i / columns) * pitchY;
  return Layout::at(Anchor::Top, {x, y}, size);
}

}  // namespace

void buildAdsTestScene(engine::World& world) {
  bindAdLayerTo(world);
  world.createObject("Main Camera").addComponent<engine::Camera>().backgroundColor = kTrack;
  engine::Canvas& canvas = engine::ui::makeCanvas(world, "Canvas");
  engine::GameObject* backdrop = nullptr;
  // The call also fills in backdrop, which the lines below dereference, so it has to come first.
  engine::GameObject& body = screenCard(canvas.gameObject(), "adstestcard", kWide, "AD TEST", &backdrop);
  // Upright, two columns of buttons that take a fingertip; wide, three; the card shrinks
  // to a short window and stays clear of the banner it can show.
  body.transform().setParent(&clearOfBanner(*backdrop, "clearofbanner").transform(), false);
  body.addComponent<engine::ShapeLayout>(Layout::at(Anchor::Centre, {0, 0}, kTall),
                                         Layout::at(Anchor::Centre, {0, 0}, kWide));
  body.addComponent<engine::FitInParent>(16.0f);
  auto& panel = backdrop->addComponent<AdsStart>();
  engine::GameObject& readout = card(body, "readout", readoutLayout(), Color::hex(0xf0dcc0), 12);
  panel.maintext = &text(readout, "maintext", inset(16, 4), "", 26, kInk, engine::TextAlignment::MiddleCenter, false);
  panel.maintext->wrap = true;

  for (std::size_t i = 0; i < std::size(kOperations); ++i) {
    const Operation& operation = kOperations[i];
    // The click keeps its own copy of the method pointer and a reference to panel, so the AdsStart
    // component must live as long as the buttons.
    engine::Button& pressed = button(body, operation.name, buttonLayout(i, 3), operation.label,
                                     i < 6 ? kSunset : kCardSolid, [&panel, call = operation.call] { (panel.*call)(); },
                                     24);
    // Replaces the fixed three-column place given above with a pair, upright first and wide
    // second, matching the order used for the card.
    pressed.gameObject().addComponent<engine::ShapeLayout>(buttonLayout(i, 2), buttonLayout(i, 3));
    if (i == 0) engine::ui::markKey(pressed, engine::KeyRole::Main);
  }

  // Over everything: any click, Enter, Space or Esc dismisses it.
  engine::ui::ButtonStyle black;
  black.background = Color::black();
  black.label = kCream.withAlpha(0.8f);
  black.fontSize = 34;
  engine::Button& movie = engine::ui::makeButton(canvas.gameObject(), "movie", Layout::fill(), "loading.mp4", black,
                                                 [&panel] { panel.closemovie(); });
  // markKey returns the button it marked, so the nested call gives one button both roles.
  engine::ui::markKey(engine::ui::markKey(movie, engine::KeyRole::Main), engine::KeyRole::Back);
  panel.movie = &movie.gameObject();
  movie.gameObject().setActive(false);
}

}  // namespace railrun
