#include "scenes/cross_promo_icon.hpp"

#include "ads/mini_ad_icon.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/shape_layout.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {

using engine::ui::Anchor;
using namespace kit;

namespace {

constexpr float kSide = 110;
constexpr float kBorder = 7;
constexpr float kInner = kSide - 2 * kBorder;  // the picture's side
constexpr float kStrip = 32;                   // the badge's, under the picture
// On a tall canvas (a phone held upright) the close button takes a fingertip.
constexpr float kCloseSide = 34, kCloseTouchSide = 80, kCloseGap = 6;

// Beside the icon's top right corner, clear of the picture.
Layout closeLayout(float side) { return Layout::at(Anchor::TopRight, {kCloseGap + side, 0}, {side, side}); }

}  // namespace

void buildCrossPromoIcon(engine::GameObject& menu) {
  const engine::Vec2 size{kSide, kBorder + kInner + kStrip};
  // Wide, under PRIVACY in the menu's top left corner; upright, the title spans the
  // menu's width under the rows of buttons: the icon goes under the title.
  const Layout wide = Layout::at(Anchor::TopLeft, {34, -186}, size);
  engine::GameObject& root = engine::ui::makeGroup(menu, "crosspromo", wide).gameObject();
  root.addComponent<engine::ShapeLayout>(Layout::at(Anchor::TopLeft, {34, -540}, size), wide);
  auto& icon = root.addComponent<MiniADdIcon_script>();
  engine::GameObject& face = engine::ui::makeGroup(root, "crosspromoface", Layout::fill()).gameObject();
  icon.face = &face;
  card(face, "crosspromoframe", Layout::fill(), kCardSolid, 8);
  // The window the pictures slide through; it never scrolls.
  engine::ScrollView& window = engine::ui::makeScrollView(
      face, "crosspromowindow", Layout::at(Anchor::Top, {0, -kBorder}, {kInner, kInner}), kTrack, {kInner, kInner}, false,
      false);
  engine::GameObject& content = *window.gameObject().findChild("Content");
  engine::ui::ButtonStyle pictureStyle;
  pictureStyle.background = engine::Color::white();
  engine::Button& picture =
      engine::ui::makeButton(content, "miniaddicon", Layout::at(Anchor::TopLeft, {0, 0}, {kInner, kInner}), "",
                             pictureStyle, [&icon] { icon.OnMiniaddicon(); });
  icon.picture = picture.gameObject().getComponent<engine::Image>();
  engine::Image& next = engine::ui::makeImage(picture.gameObject(), "miniaddiconnext",
                                              Layout::at(Anchor::TopLeft, {kInner, 0}, {kInner, kInner}), "");
  quiet(next);
  icon.child = &next.gameObject();

  engine::GameObject& badge =
      card(face, "crosspromobadge", Layout::at(Anchor::BottomLeft, {kBorder, 4}, {38, 24}), kGold, 6);
  text(badge, "label", Layout::fill(), "AD", 16, kInk);
  engine::Button& close = button(face, "crosspromoclose", closeLayout(kCloseSide), "X", kCardSolid,
                                 [&icon] { icon.OnCrossbtn(); }, 20);
  close.gameObject().addComponent<engine::ShapeLayout>(closeLayout(kCloseTouchSide), closeLayout(kCloseSide));
}

}  // namespace railrun
