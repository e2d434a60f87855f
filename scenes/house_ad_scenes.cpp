#include "scenes/house_ad_scenes.hpp"

#include <optional>

#include "ads/house_ad_screens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/shape_layout.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::ui::Anchor;
using engine::ui::Layout;

// Above the game's screens, below the networks' test ads.
constexpr int kHouseAdSortOrder = 850;

struct HouseAdCard {
  engine::GameObject* fit;  // what lays the card out
  engine::GameObject* card;
  engine::Button* picture;
  engine::Button* close;
};

// The card on a shade, clear of the banner, shrunk to fit a short window; upright, in
// its tall place when it has one. Its close button takes a fingertip on a tall canvas.
HouseAdCard makeCard(engine::World& world, const char* name, engine::Vec2 size, std::optional<engine::Vec2> tallSize = {}) {
  engine::Canvas& canvas = engine::ui::makeCanvas(world, name, {1280, 720}, kHouseAdSortOrder);
  engine::Panel& shade =
      engine::ui::makePanel(canvas.gameObject(), "houseadshade", Layout::fill(), Color{0.02f, 0.03f, 0.05f, 0.85f});
  engine::GameObject& area = kit::clearOfBanner(shade.gameObject(), "houseadarea");
  // The card's own scale is its controller's (the home ad's is smaller): the fitting is its holder's.
  engine::GameObject& fit =
      engine::ui::makeGroup(area, "houseadfit", Layout::at(Anchor::Centre, {0, 0}, size)).gameObject();
  if (tallSize)
    fit.addComponent<engine::ShapeLayout>(Layout::at(Anchor::Centre, {0, 0}, *tallSize),
                                          Layout::at(Anchor::Centre, {0, 0}, size));
  fit.addComponent<engine::FitInParent>(16.0f);
  engine::GameObject& card = engine::ui::makeGroup(fit, "houseadcard", Layout::fill()).gameObject();
  engine::ui::ButtonStyle pictureStyle;
  pictureStyle.background = Color::white();
  engine::Button& picture =
      engine::ui::markKey(engine::ui::makeButton(card, "houseadclick", Layout::fill(), "", pictureStyle),
                          engine::KeyRole::Main);
  picture.gameObject().getComponent<engine::Image>()->preserveAspect = true;
  engine::Panel& badge =
      engine::ui::makePanel(card, "houseadbadge", Layout::at(Anchor::TopLeft, {12, -12}, {48, 28}), Color::hex(0xffc233));
  engine::ui::makeText(badge.gameObject(), "houseadbadgetext", Layout::fill(), "AD", 18, Color::hex(0x1f2a44)).bold = true;
  engine::ui::ButtonStyle closeStyle;
  closeStyle.background = Color::hex(0x1b2233, 0.9f);
  closeStyle.fontSize = 30;
  const Layout wideClose = Layout::at(Anchor::TopRight, {-26, -26}, {52, 52});
  engine::Button& close =
      engine::ui::markKey(engine::ui::makeButton(card, "houseadclose", wideClose, "X", closeStyle), engine::KeyRole::Back);
  close.gameObject().addComponent<engine::ShapeLayout>(Layout::at(Anchor::TopRight, {-12, -12}, {84, 84}), wideClose);
  return {&fit, &card, &picture, &close};
}

}  // namespace

void buildHouseAdImageScene(engine::World& world) {
  // Upright, the picture's landscape shape across the window.
  const HouseAdCard card = makeCard(world, "housead_image", {1000, 600}, engine::Vec2{600, 360});
  auto& controller = card.card->addComponent<FullInster_ImageController>();
  controller.picture = card.picture->gameObject().getComponent<engine::Image>();
  card.picture->onClick.push_back([&controller] { controller.on_ClickAdButton(); });
  card.close->onClick.push_back([&controller] { controller.on_CloseButton(); });
}

void buildHouseAdGifScene(engine::World& world) {
  const HouseAdCard card = makeCard(world, "housead_gif", {560, 560});
  auto& view = card.picture->gameObject().addComponent<GifImageView>();
  view.picture = card.picture->gameObject().getComponent<engine::Image>();
  // The badge and the close button sit on the picture's own corners.
  view.frame = card.fit->getComponent<engine::RectTransform>();
  view.frameLimit = {640, 480};
  auto& gif = card.card->addComponent<MUni_Gif>();
  gif.view = &view;
  card.picture->onClick.push_back([&gif] { gif.OnGifaddicon(); });
  card.close->onClick.push_back([&gif] { gif.OnSceneExitbtn(); });
}

}  // namespace railrun
