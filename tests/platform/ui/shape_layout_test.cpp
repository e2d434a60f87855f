// Layouts that follow the window's shape: a switch between a tall and a wide layout, a
// card that shrinks to fit its parent, and a strip kept free along the bottom.

#include "platform/ui/shape_layout.hpp"

#include "tests/platform/ui/ui_fixture.hpp"

namespace engine {
namespace {

using ui::Layout;

class ShapeLayoutTest : public UiTest {
 protected:
  RectTransform& group(GameObject& parent, const char* name, const Layout& layout) {
    return ui::makeGroup(parent, name, layout);
  }
};

TEST_F(ShapeLayoutTest, TheTallOrWideLayoutFollowsTheCanvasShape) {
  RectTransform& r = group(root, "buttons", Layout::fill());
  r.gameObject().addComponent<ShapeLayout>(Layout::at(ui::Anchor::Bottom, {0, 10}, {200, 400}),
                                           Layout::at(ui::Anchor::Left, {10, 0}, {400, 200}));
  EXPECT_EQ(r.sizeDelta, (Vec2{400, 200})) << "2560 x 1440 is wide";
  input.setScreen(390, 844);
  frame();
  EXPECT_EQ(r.sizeDelta, (Vec2{200, 400}));
  EXPECT_EQ(r.anchorMin, (Vec2{0.5f, 0}));
  input.setScreen(1280, 720);
  frame();
  EXPECT_EQ(r.sizeDelta, (Vec2{400, 200}));
}

TEST_F(ShapeLayoutTest, ACardTooBigForItsParentShrinksAndNeverGrows) {
  RectTransform& card = group(root, "card", Layout::at(ui::Anchor::Centre, {0, 0}, {600, 680}));
  card.gameObject().addComponent<FitInParent>(20.0f);
  EXPECT_FLOAT_EQ(card.gameObject().transform().localScale().x, 1) << "the 1280 x 720 canvas holds it";
  input.setScreen(2560, 800);  // a canvas of 400 units of height
  frame();
  const float scale = card.gameObject().transform().localScale().x;
  EXPECT_LT(scale, 1);
  EXPECT_NEAR(card.screenRect().size().y, canvas.scaleFactor() * (canvas.size().y - 40), 0.5f);
}

TEST_F(ShapeLayoutTest, TheStripAlongTheBottomStaysFree) {
  float strip = 100;  // pixels
  RectTransform& safe = group(root, "safe", Layout::fill());
  safe.gameObject().addComponent<KeepClearBelow>([&strip] { return strip; });
  EXPECT_FLOAT_EQ(safe.screenRect().min.y, 100);
  EXPECT_FLOAT_EQ(safe.screenRect().max.y, 1440);
  strip = 0;
  frame();
  EXPECT_FLOAT_EQ(safe.screenRect().min.y, 0);
}

}  // namespace
}  // namespace engine
