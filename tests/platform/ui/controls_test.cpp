/*
 * Drives images, sliders and a scroll view through their setters and through simulated pointer
 * events, then compares values, callbacks and geometry. The pointer helpers take canvas units, and
 * the fixture's screen has two pixels to a unit, which is why some expected numbers are doubled.
 * Controls clamp what they are given, and their callbacks report the resulting value rather than
 * the one asked for.
 */
#include <cmath>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace engine {
namespace {

using ui::Layout;

// Both anchors and the pivot sit at the bottom left, so under the root the position and size read
// directly as canvas coordinates.
Layout box(Vec2 bottomLeft, Vec2 size) { return {Vec2{0.0f}, Vec2{0.0f}, Vec2{0.0f}, bottomLeft, size}; }

using ControlsTest = UiTest;

TEST_F(ControlsTest, ImageFillStaysWithinZeroAndOne) {
  Image& ring = ui::makeImage(root, "ring", box({0, 0}, {100, 100}), "ring");
  struct Case {
    float in, out;
  };
  // NaN makes every ordered comparison false, so it can slip through a simple clamp; it has to end
  // up as 0.
  for (const Case c : {Case{0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}, {NAN, 0}, {INFINITY, 1}}) {
    ring.setFillAmount(c.in);
    EXPECT_EQ(ring.fillAmount(), c.out) << c.in;
  }
}

TEST_F(ControlsTest, AGaugeChargedInSinglePrecisionIsFullOnThe201stStep) {
  Image& gauge = ui::makeImage(root, "gauge", box({0, 0}, {100, 100}), "ring");
  gauge.fillMethod = FillMethod::Radial360;
  gauge.setFillAmount(0);
  int steps = 0;
  // In exact arithmetic 200 steps of 0.005 reach 1. The rounded single-precision sum is still just
  // below 1 after 200, so step 201 overshoots and is clamped to exactly 1. Adding in double
  // precision could change the count.
  while (gauge.fillAmount() < 1) {
    gauge.setFillAmount(gauge.fillAmount() + 0.005f);
    ++steps;
  }
  EXPECT_EQ(steps, 201);
  EXPECT_EQ(gauge.fillAmount(), 1.0f);
}

TEST_F(ControlsTest, SliderValueIsClampedRoundedAndShownByItsFill) {
  Slider& timer = ui::makeSlider(root, "timer", box({0, 0}, {400, 40}), Color::black(), Color::white(), 0, 100, 0);
  std::vector<float> changes;
  timer.onValueChanged.push_back([&](float v) { changes.push_back(v); });
  RectTransform& fill = *timer.fillRect();

  timer.setValue(25);
  EXPECT_EQ(fill.anchorMax, Vec2(0.25f, 1));
  EXPECT_NEAR(fill.screenRect().max.x, 200, 1e-3f) << "a quarter of 400 units, in pixels";
  timer.setValue(130);
  EXPECT_EQ(timer.value(), 100);
  timer.setValue(-5);
  EXPECT_EQ(timer.value(), 0);
  timer.setValue(-6);  // still 0: no change to report
  timer.setValue(60);
  timer.setMaxValue(40);  // a lower maximum pulls the value down
  EXPECT_EQ(timer.value(), 40);
  EXPECT_EQ(timer.normalizedValue(), 1);
  // Setting -6 adds no entry because the value was already 0, while lowering the maximum adds 40
  // without a call to setValue.
  EXPECT_EQ(changes, (std::vector<float>{25, 100, 0, 60, 40}));

  timer.setWholeNumbers(true);
  struct Case {
    float in, out;
  };
  // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4.
  for (const Case c : {Case{2.5f, 2}, {3.5f, 4}, {7.4f, 7}, {39.6f, 40}}) {
    timer.setValue(c.in);
    EXPECT_EQ(timer.value(), c.out) << c.in;
  }

  timer.direction = Slider::Direction::RightToLeft;
  timer.setMinValue(10);
  // In the range 10 to 40, 25 lies at (25 - 10) / 30 = 0.5, and the fill grows from the right
  // edge, covering 0.5 to 1.
  timer.setValue(25);
  EXPECT_EQ(fill.anchorMin, Vec2(0.5f, 0));
  EXPECT_EQ(fill.anchorMax, Vec2(1, 1));
}

TEST_F(ControlsTest, SliderWithEqualOrSwappedBoundsStaysDefined) {
  Slider& s = ui::makeSlider(root, "s", box({0, 0}, {100, 20}), Color::black(), Color::white(), 5, 5, 9);
  EXPECT_EQ(s.value(), 5);
  // Equal bounds would make the fraction a division by zero, so it is defined as 0.
  EXPECT_EQ(s.normalizedValue(), 0);
  s.setMinValue(10);
  s.setMaxValue(0);
  // The bounds now run from 10 down to 0. The value is clamped between them in either order, and
  // the fraction is (7.5 - 10) / (0 - 10) = 0.25.
  s.setValue(7.5f);
  EXPECT_EQ(s.value(), 7.5f);
  EXPECT_EQ(s.normalizedValue(), 0.25f);
  s.setValue(NAN);
  EXPECT_EQ(s.value(), 10);
}

TEST_F(ControlsTest, AnInteractableSliderFollowsThePointerAlongItself) {
  Slider& volume = ui::makeSlider(root, "volume", box({100, 100}, {400, 40}), Color::black(), Color::white(), 0,
                                  100, 50, true);
  Slider& shown = ui::makeSlider(root, "shown", box({100, 200}, {400, 40}), Color::black(), Color::white(), 0,
                                 100, 50);
  // The slider starts at x = 100 and is 400 wide, so 200 gives 100 / 400 = 25. Below, 450 gives
  // 87.5 and 900 is clamped to 100.
  press({200, 120});
  EXPECT_EQ(volume.value(), 25);
  moveTo({450, 300});  // off the slider: only x counts
  EXPECT_EQ(volume.value(), 87.5f);
  moveTo({900, 120});
  EXPECT_EQ(volume.value(), 100);
  release({900, 120});
  moveTo({100, 120});
  EXPECT_EQ(volume.value(), 100) << "the drag ended with the release";

  tap({150, 220});
  EXPECT_EQ(shown.value(), 50) << "a display slider ignores the pointer";
  EXPECT_FALSE(ui.pointerOverUi());
}

class ScrollTest : public UiTest {
 protected:
  ScrollView& list = ui::makeScrollView(root, "list", box({100, 100}, {300, 200}), Color::black(), {300, 500});
};

TEST_F(ScrollTest, OffsetIsClampedToTheContentsOverhang) {
  struct Case {
    Vec2 in, out;
  };
  // The content is 500 high in a viewport of 200, leaving 300 to scroll; the widths are equal, so
  // x stays at 0.
  EXPECT_EQ(list.maxOffset(), Vec2(0, 300));
  for (const Case c : {Case{{0, 120}, {0, 120}}, {{0, 500}, {0, 300}}, {{0, -40}, {0, 0}}, {{80, 50}, {0, 50}}}) {
    list.setContentOffset(c.in);
    EXPECT_EQ(list.contentOffset(), c.out) << c.in.x << "," << c.in.y;
  }
  // The content's top edge sits 50 units above the viewport's.
  EXPECT_NEAR(list.contentRect()->screenRect().max.y, px(0, 350).y, 1e-3f);

  // The overhang would be 150 - 200 = -50 here, which has to count as 0.
  list.contentRect()->sizeDelta = {300, 150};  // now shorter than the viewport
  list.setContentOffset({0, 10});
  EXPECT_EQ(list.contentOffset(), Vec2(0, 0));
}

TEST_F(ScrollTest, DraggingScrollsWithinRangeAndReportsChanges) {
  std::vector<float> seen;
  list.onValueChanged.push_back([&](Vec2 o) { seen.push_back(o.y); });
  press({200, 150});
  moveTo({200, 250});
  EXPECT_NEAR(list.contentOffset().y, 100, 1e-3f);
  moveTo({200, 700});  // far past the end
  EXPECT_NEAR(list.contentOffset().y, 300, 1e-3f);
  // The movement beyond the end is forgotten, so going down 100 gives 300 - 100 = 200. Measured
  // from the press it would be 450, and the list would stay stuck at 300.
  moveTo({200, 600});  // back down: the content follows at once
  EXPECT_NEAR(list.contentOffset().y, 200, 1e-3f);
  release({200, 600});
  moveTo({200, 100});
  EXPECT_NEAR(list.contentOffset().y, 200, 1e-3f) << "no drag without a press";
  EXPECT_EQ(seen.size(), 3u);

  press({200, 150});
  moveTo({200, 153});  // 6 pixels: not yet a drag
  // The 3 units held back by the threshold are included: 200 + (180 - 150) = 230.
  moveTo({200, 180});
  EXPECT_NEAR(list.contentOffset().y, 230, 1e-3f) << "the content catches up with the whole movement";
  release({200, 180});

  list.gameObject().setActive(false);  // dropped mid-drag
  list.gameObject().setActive(true);
  press({200, 150});
  list.gameObject().setActive(false);
  list.gameObject().setActive(true);
  // A drag that was still remembered would move the content by 50 - 150 = -100, to 130.
  moveTo({200, 50});
  EXPECT_NEAR(list.contentOffset().y, 230, 1e-3f) << "a deactivated view forgets its drag";
}

}  // namespace
}  // namespace engine
