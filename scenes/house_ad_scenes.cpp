/*
 * Builds two ad scenes from one shared card: makeCard lays out a canvas, a dark shade, a picture
 * button, an "AD" badge and a close button, and returns the three objects that still need wiring.
 * The scene functions then add the component that runs the ad, point it at the picture and attach
 * the two click handlers. What a click does is up to that component; the code here just forwards
 * it.
 */
#include "scenes/house_ad_scenes.hpp"

#include "ads/house_ad_screens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::ui::Anchor;
using engine::ui::Layout;

// Above the game's screens, below the networks' test ads.
constexpr int kHouseAdSortOrder = 850;

// Borrowed pointers into the card just built, for the scene functions to wire; nothing is freed
// through them.
struct HouseAdCard {
  engine::GameObject* card;
  engine::Button* picture;
  engine::Button* close;
};

// size is in canvas units: on the 1280 x 720 canvas a 1000 x 600 card leaves 140 free at the left
// and right and 60 above and below.
HouseAdCard makeCard(engine::World& world, const char* name, engine::Vec2 size) {
  engine::Canvas& canvas = engine::ui::makeCanvas(world, name, {1280, 720}, kHouseAdSortOrder);
  engine::Panel& shade =
      engine::ui::makePanel(canvas.gameObject(), "houseadshade", Layout::fill(), Color{0.02f, 0.03f, 0.05f, 0.85f});
  engine::GameObject& card =
      engine::ui::makeGroup(shade.gameObject(), "houseadcard", Layout::at(Anchor::Centre, {0, 0}, size)).gameObject();
  engine::ui::ButtonStyle pictureStyle;
  pictureStyle.background = Color::white();
  // Made before the badge and the close button, which lie on top of it and have to be drawn over
  // the picture.
  engine::Button& picture =
      engine::ui::markKey(engine::ui::makeButton(card, "houseadclick", Layout::fill(), "", pictureStyle),
                          engine::KeyRole::Main);
  // The image fills the card, so a picture of another shape would be stretched without this.
  picture.gameObject().getComponent<engine::Image>()->preserveAspect = true;
  engine::Panel& badge =
      engine::ui::makePanel(card, "houseadbadge", Layout::at(Anchor::TopLeft, {12, -12}, {48, 28}), Color::hex(0xffc233));
  engine::ui::makeText(badge.gameObject(), "houseadbadgetext", Layout::fill(), "AD", 18, Color::hex(0x1f2a44)).bold = true;
  engine::ui::ButtonStyle closeStyle;
  closeStyle.background = Color::hex(0x1b2233, 0.9f);
  closeStyle.fontSize = 30;
  engine::Button& close =
      engine::ui::markKey(engine::ui::makeButton(card, "houseadclose", Layout::at(Anchor::TopRight, {-26, -26}, {52, 52}),
                                                 "X", closeStyle),
                          engine::KeyRole::Back);
  return {&card, &picture, &close};
}

}  // namespace

void buildHouseAdImageScene(engine::World& world) {
  const HouseAdCard card = makeCard(world, "housead_image", {1000, 600});
  auto& controller = card.card->addComponent<FullInster_ImageController>();
  controller.picture = card.picture->gameObject().getComponent<engine::Image>();
  // The handlers keep a reference to the component, so it has to live as long as the buttons; it
  // sits on the card that holds them.
  card.picture->onClick.push_back([&controller] { controller.on_ClickAdButton(); });
  card.close->onClick.push_back([&controller] { controller.on_CloseButton(); });
}

void buildHouseAdGifScene(engine::World& world) {
  const HouseAdCard card = makeCard(world, "housead_gif", {560, 560});
  auto& view = card.picture->gameObject().addComponent<GifImageView>();
  view.picture = card.picture->gameObject().getComponent<engine::Image>();
  // The badge and the close button sit on the picture's own corners.
  view.frame = card.card->getComponent<engine::RectTransform>();
  view.frameLimit = {640, 480};
  auto& gif = card.card->addComponent<MUni_Gif>();
  gif.view = &view;
  card.picture->onClick.push_back([&gif] { gif.OnGifaddicon(); });
  card.close->onClick.push_back([&gif] { gif.OnSceneExitbtn(); });
}

}  // namespace railrun
