/*
 * Builds the menu's cross-promotion icon and connects it to MiniADdIcon_script. A clipped window
 * holds two pictures side by side, the second a child of the first, so moving the first slides
 * both. Clicks on the picture and on the close button go to the script.
 */
#include "scenes/cross_promo_icon.hpp"

#include "ads/mini_ad_icon.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/scroll_view.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {

using engine::ui::Anchor;
using namespace kit;

namespace {

constexpr float kSide = 110;
constexpr float kBorder = 7;

}  // namespace

void buildCrossPromoIcon(engine::GameObject& menu) {
  engine::GameObject& root =
      engine::ui::makeGroup(menu, "crosspromo", Layout::at(Anchor::TopLeft, {34, -246}, {kSide, kSide})).gameObject();
  auto& icon = root.addComponent<MiniADdIcon_script>();
  engine::GameObject& face = engine::ui::makeGroup(root, "crosspromoface", Layout::fill()).gameObject();
  // The script sits on the root and everything drawn sits under the face, so hiding the face
  // leaves the script's object active.
  icon.face = &face;
  card(face, "crosspromoframe", Layout::fill(), kCardSolid, 8);
  // The window the pictures slide through; it never scrolls.
  const float inner = kSide - 2 * kBorder;
  // Inside the border the window is 110 - 2 * 7 = 96 wide, and the content has the same size.
  engine::ScrollView& window = engine::ui::makeScrollView(face, "crosspromowindow", Layout::fill(kBorder), kTrack,
                                                          {inner, inner}, false, false);
  engine::GameObject& content = *window.gameObject().findChild("Content");
  engine::ui::ButtonStyle pictureStyle;
  pictureStyle.background = engine::Color::white();
  engine::Button& picture =
      engine::ui::makeButton(content, "miniaddicon", Layout::at(Anchor::TopLeft, {0, 0}, {inner, inner}), "",
                             pictureStyle, [&icon] { icon.OnMiniaddicon(); });
  icon.picture = picture.gameObject().getComponent<engine::Image>();
  // Placed 96 to the right, just outside the window; shifting its parent by -96 brings it exactly
  // into view.
  engine::Image& next =
      engine::ui::makeImage(picture.gameObject(), "miniaddiconnext", Layout::at(Anchor::TopLeft, {inner, 0}, {inner, inner}), "");
  quiet(next);
  icon.child = &next.gameObject();

  engine::GameObject& badge =
      card(face, "crosspromobadge", Layout::at(Anchor::BottomLeft, {kBorder, kBorder}, {38, 24}), kGold, 6);
  text(badge, "label", Layout::fill(), "AD", 16, kInk);
  // The offset pushes the button 12 past the corner. It hangs on the face and not in the window,
  // which would cut it off.
  button(face, "crosspromoclose", Layout::at(Anchor::TopRight, {12, 12}, {34, 34}), "X", kCardSolid,
         [&icon] { icon.OnCrossbtn(); }, 20);
}

}  // namespace railrun
