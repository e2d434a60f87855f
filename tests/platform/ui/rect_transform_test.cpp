/*
 * Pins down the layout arithmetic: how a canvas derives its scale from the screen, and how
 * anchors, pivot, rotation and scale turn canvas units into screen pixels with y pointing up. The
 * scale tests build a separate world for each case. The others share the fixture's 1280x720 canvas
 * on a 2560x1440 screen, so one unit is two pixels, and px() converts expected positions. Rects
 * are read right after a change, with no frame in between.
 */
#include <cmath>

#include "platform/core/math.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace engine {
namespace {

using ui::Anchor;
using ui::Layout;

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(CanvasScaleTest, ScaleFollowsTheScreenByWidthHeightOrABlend) {
  struct Case {
    int width, height;
    float match, scale;
  };
  // At 2560x720 the width ratio is 2 and the height ratio 1. A match of 0 takes the width and 1
  // takes the height, while 0.5 gives the geometric mean, sqrt(2 * 1), about 1.41 and not 1.5.
  const Case cases[] = {
      {1280, 720, 0.5f, 1},  {2560, 1440, 0.5f, 2}, {640, 360, 0.5f, 0.5f},
      {2560, 720, 0.0f, 2},  {2560, 720, 1.0f, 1},  {2560, 720, 0.5f, std::sqrt(2.0f)},
  };
  for (const Case& c : cases) {
    World world;
    Input input;
    input.setScreen(c.width, c.height);
    // The canvas learns the screen size through this pointer, so it is set before anything is
    // measured.
    world.parts().input = &input;
    Canvas& canvas = ui::makeCanvas(world, "Canvas", {1280, 720});
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
    // Whatever the blend, the canvas width times the scale must cover the screen exactly.
    EXPECT_NEAR(canvas.size().x * canvas.scaleFactor(), static_cast<float>(c.width), 1e-2f);
  }
}

TEST(CanvasScaleTest, AMinimumSizeAlwaysFits) {
  struct Case {
    int width, height;
    float scale;
  };
  // The blend alone would give 1000x400 a canvas 607 units high, cutting a 680-high card.
  const Case cases[] = {{1280, 720, 1}, {1000, 400, 400.0f / 720}, {720, 1280, 1}, {400, 1000, 400.0f / 640}};
  // At 1000x400 the scale drops to 400 / 720, about 0.556, which makes the canvas 1800x720. At
  // 400x1000 the width is what runs short, so 400 / 640 = 0.625 applies. The 720x1280 case already
  // fits, and the minimum leaves its blended scale of 1 alone.
  for (const Case& c : cases) {
    World world;
    Input input;
    input.setScreen(c.width, c.height);
    world.parts().input = &input;
    Canvas& canvas = ui::makeCanvas(world, "Canvas", {1280, 720});
    canvas.minimumSize = {640, 720};
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height;
    EXPECT_GE(canvas.size().x, 640 - 1e-3f);
    EXPECT_GE(canvas.size().y, 720 - 1e-3f);
  }
}

TEST(CanvasScaleTest, WithoutAnInputTheCanvasIsItsReference) {
  World world;
  Canvas& canvas = ui::makeCanvas(world, "Canvas", {800, 600});
  EXPECT_EQ(canvas.screenSize(), Vec2(800, 600));
  EXPECT_EQ(canvas.scaleFactor(), 1.0f);
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsAndPivotPlaceRectsUnderAScaledCanvas) {
  struct Case {
    const char* what;
    Layout layout;
    Rect pixels;
  };
  // In the bottom band the anchors span the full width and the size of -40 is added to it: 1280 -
  // 40 = 1240 units, or pixels 40 to 2520. In the last case the pivot is the top left corner, 10
  // units right of the centre, so the rect starts at 1280 + 20 = 1300 and hangs down from 720 to
  // 620.
  const Case cases[] = {
      {"pinned to the top right corner, pivot there", Layout::at(Anchor::TopRight, {-20, -20}, {100, 50}),
       {{2560 - 240, 1440 - 140}, {2560 - 40, 1440 - 40}}},
      {"centred", Layout::at(Anchor::Centre, {0, 0}, {100, 50}), {{1180, 670}, {1380, 770}}},
      {"stretched with a margin", Layout::fill(10), {{20, 20}, {2540, 1420}}},
      {"bottom band stretched across", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-40, 60}}, {{40, 10}, {2520, 130}}},
      {"pivot off the anchor point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, 0}, {100, 50}},
       {{1300, 620}, {1500, 720}}},
  };
  for (const Case& c : cases) {
    RectTransform& r = ui::makeGroup(root, c.what, c.layout);
    const Rect got = r.screenRect();
    expectNear(got.min, c.pixels.min);
    expectNear(got.max, c.pixels.max);
    EXPECT_TRUE(r.containsScreenPoint(c.pixels.centre())) << c.what;
    EXPECT_FALSE(r.containsScreenPoint(c.pixels.max + Vec2{1, 1})) << c.what;
  }
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentAndPlainObjectsBetweenCountForNothing) {
  RectTransform& panel = ui::makeGroup(root, "panel", Layout::at(Anchor::BottomLeft, {100, 100}, {400, 200}));
  panel.pivot = {0, 0};
  panel.anchoredPosition = {100, 100};  // canvas (100..500, 100..300)
  GameObject& plain = world.createObject("plain", &panel.transform());
  // An object without a rect passes its parent's rect on to the child. The large offset would
  // throw the child far off if it counted.
  plain.transform().setLocalPosition({1000, 1000, 0});
  RectTransform& child = ui::makeGroup(plain, "child", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
  // Anchor box: right half of the panel (300..500 x 100..300), shrunk by 10 on each side.
  const Rect got = child.screenRect();
  expectNear(got.min, px(310, 110));
  expectNear(got.max, px(490, 290));
  expectNear(child.screenPosition(), px(400, 200));
  // size() is in canvas units, unlike screenRect(): half the panel's width less 20 gives 180.
  expectNear(child.size(), {180, 180});
}

TEST_F(RectTransformTest, RotationAndScaleTurnTheRectAboutItsPivotAndCarryToChildren) {
  RectTransform& arm = ui::makeGroup(root, "arm", Layout::at(Anchor::BottomLeft, {200, 200}, {100, 20}));
  // The position places the pivot, so changing it moves the rect and not the turning point: the
  // arm now spans y 190 to 210 with its pivot still at (200, 200).
  arm.pivot = {0, 0.5f};
  RectTransform& tip = ui::makeGroup(arm.gameObject(), "tip", Layout::at(Anchor::Right, {0, 0}, {10, 10}));
  arm.transform().setLocalEulerAngles({0, 0, 90});  // counter-clockwise on screen: x turns to y
  // The tip's pivot lies on the middle of the arm's right edge, at (300, 200) before the turn. A
  // quarter turn about (200, 200) brings it to (200, 300).
  expectNear(tip.screenPosition(), px(200, 300));
  const Rect r = arm.screenRect();
  expectNear(r.min, px(190, 200));
  expectNear(r.max, px(210, 300));
  EXPECT_TRUE(arm.containsScreenPoint(px(200, 290)));
  EXPECT_FALSE(arm.containsScreenPoint(px(290, 200))) << "where it lay before turning";

  arm.transform().setLocalEulerAngles({0, 0, 0});
  arm.transform().setLocalScale({2, 1, 1});
  expectNear(tip.screenPosition(), px(400, 200));
  // A zero scale cannot be inverted to map a screen point back into the rect, so even the pivot's
  // own position must count as outside.
  arm.transform().setLocalScale({0, 1, 1});
  EXPECT_FALSE(arm.containsScreenPoint(px(200, 200))) << "a flattened rect holds no point";
}

TEST_F(RectTransformTest, ScreenPositionRoundTripsAndReparentingCanKeepIt) {
  RectTransform& a = ui::makeGroup(root, "a", Layout::at(Anchor::TopLeft, {50, -50}, {100, 100}));
  RectTransform& b = ui::makeGroup(root, "b", Layout::at(Anchor::Centre, {0, 0}, {300, 300}));
  // The half scale makes the two parents differ in more than position, so keeping the icon in
  // place has to account for scale as well.
  b.transform().setLocalScale({0.5f, 0.5f, 1});
  RectTransform& icon = ui::makeGroup(a.gameObject(), "icon", Layout::at(Anchor::Centre, {10, 0}, {20, 20}));

  icon.setScreenPosition({640, 360});
  expectNear(icon.screenPosition(), {640, 360});
  icon.setParent(b, true);
  expectNear(icon.screenPosition(), {640, 360});
  EXPECT_EQ(&icon.transform().parent()->gameObject(), &b.gameObject());
  const Vec2 kept = icon.anchoredPosition;
  // With false the anchored position keeps its numbers, and the icon may move on screen along with
  // its new parent.
  icon.setParent(a, false);
  EXPECT_EQ(icon.anchoredPosition, kept);
  EXPECT_EQ(icon.canvas(), &canvas);
}

TEST_F(RectTransformTest, ResizingTheWindowRelaysOutFromTheSameNumbers) {
  RectTransform& r = ui::makeGroup(root, "corner", Layout::at(Anchor::TopRight, {-10, -10}, {100, 100}));
  expectNear(r.screenRect().max, {2540, 1420});
  // The scale falls from 2 to 1, so the 10 unit margin shrinks from 20 pixels to 10: the corner
  // goes from 2560 - 20 to 1280 - 10.
  input.setScreen(1280, 720);
  expectNear(r.screenRect().max, {1270, 710});
}

}  // namespace
}  // namespace engine
