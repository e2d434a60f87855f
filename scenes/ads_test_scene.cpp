/*
 * Builds a test panel that lets each ad operation be fired by hand. A table pairs every button
 * with a member function of AdsStart, and one loop turns the table into a grid whose clicks call
 * that function on the single AdsStart component placed on the card's backdrop. The scene gives
 * that component its text field and the black movie panel, so both pointers are set before the
 * first click can arrive.
 */
#include "scenes/ads_test_scene.hpp"

#include "adconfig/ad_context.hpp"
#include "ads/ads_start.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {
namespace {

using engine::ui::Anchor;
using namespace kit;

struct Operation {
  const char* name;
  const char* label;
  void (AdsStart::*call)();
};

// Table order is screen order, three to a row. The first string becomes the button's object name,
// so it has to stay unique for lookups by name.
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

}  // namespace

void buildAdsTestScene(engine::World& world) {
  bindAdLayerTo(world);
  world.createObject("Main Camera").addComponent<engine::Camera>().backgroundColor = kTrack;
  engine::Canvas& canvas = engine::ui::makeCanvas(world, "Canvas");
  engine::GameObject* backdrop = nullptr;
  engine::GameObject& body = screenCard(canvas.gameObject(), "adstestcard", {960, 620}, "AD TEST", &backdrop);
  auto& panel = backdrop->addComponent<AdsStart>();
  engine::GameObject& readout =
      card(body, "readout", Layout::at(Anchor::Top, {0, -118}, {880, 84}), Color::hex(0xf0dcc0), 12);
  panel.maintext = &text(readout, "maintext", inset(16, 4), "", 26, kInk, engine::TextAlignment::MiddleCenter, false);
  panel.maintext->wrap = true;

  for (std::size_t i = 0; i < std::size(kOperations); ++i) {
    const Operation& operation = kOperations[i];
    // The cast comes before the subtraction because i is unsigned and 0 - 1 would wrap. For i = 4
    // the column is 1 and the row 1, giving x = 0 and y = -328.
    const float x = (static_cast<float>(i % 3) - 1) * 296;
    const float y = -236 - static_cast<float>(i / 3) * 92;
    // The panel is captured by reference, since it lives on the backdrop in the same scene; the
    // member pointer is copied out of the table row.
    engine::Button& pressed = button(body, operation.name, Layout::at(Anchor::Top, {x, y}, {280, 76}), operation.label,
                                     i < 6 ? kSunset : kCardSolid, [&panel, call = operation.call] { (panel.*call)(); },
                                     24);
    if (i == 0) engine::ui::markKey(pressed, engine::KeyRole::Main);
  }

  // Over everything: any click, Enter, Space or Esc dismisses it.
  engine::ui::ButtonStyle black;
  black.background = Color::black();
  black.label = kCream.withAlpha(0.8f);
  black.fontSize = 34;
  engine::Button& movie = engine::ui::makeButton(canvas.gameObject(), "movie", Layout::fill(), "loading.mp4", black,
                                                 [&panel] { panel.closemovie(); });
  engine::ui::markKey(engine::ui::markKey(movie, engine::KeyRole::Main), engine::KeyRole::Back);
  // The panel is handed over before it is hidden, so AdsStart can reach it through the pointer
  // while it is inactive.
  panel.movie = &movie.gameObject();
  movie.gameObject().setActive(false);
}

}  // namespace railrun
