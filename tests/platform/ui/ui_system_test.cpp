/*
 * Builds small canvases and checks which control a screen point hits, then how a button turns
 * pointer events into states and clicks. The hit tests ask uiObjectAt straight after a change,
 * with no frame in between. The button tests queue a pointer event and run a frame for it, because
 * input reaches the UI through the world's frame. Positions are written in canvas units and
 * doubled to pixels on the way in, so a move of 4 units is 8 pixels to the input.
 */
#include <string>

#include "platform/ui/button.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/scroll_view.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace engine {
namespace {

using ui::Anchor;
using ui::Layout;

// With the first three vectors zero, the position runs from the parent's lower left corner to the
// box's own: box({100, 100}, {200, 200}) covers 100 to 300 on both axes.
Layout box(Vec2 bottomLeft, Vec2 size) { return {Vec2{0.0f}, Vec2{0.0f}, Vec2{0.0f}, bottomLeft, size}; }

std::string hitName(const World& world, Vec2 pixels) {
  const GameObject* o = uiObjectAt(world, pixels);
  return o ? o->name() : "none";
}

using HitTest = UiTest;

// The point (250, 250) lies in both a (100 to 300) and b (200 to 400), so sibling order decides.
// The child covers 100 to 150, so (120, 120) hits it and (150, 180) falls to its parent.
TEST_F(HitTest, TopmostIsTheLaterSiblingOrTheChildOrTheHigherCanvas) {
  Panel& a = ui::makePanel(root, "a", box({100, 100}, {200, 200}), Color::white());
  ui::makePanel(root, "b", box({200, 200}, {200, 200}), Color::white());
  ui::makePanel(a.gameObject(), "a.child", box({0, 0}, {50, 50}), Color::white());
  EXPECT_EQ(hitName(world, px(250, 250)), "b");
  EXPECT_EQ(hitName(world, px(120, 120)), "a.child");
  EXPECT_EQ(hitName(world, px(150, 180)), "a");
  EXPECT_EQ(hitName(world, px(600, 600)), "none");

  Canvas& over = ui::makeCanvas(world, "Overlay", {1280, 720}, 5);
  ui::makePanel(over.gameObject(), "dialog", box({0, 0}, {1280, 720}), Color::black());
  EXPECT_EQ(hitName(world, px(250, 250)), "dialog");
  // Order 5 put the overlay above the first canvas and -1 puts it below, although it was created
  // later: the sort order outranks creation order.
  over.sortOrder = -1;
  EXPECT_EQ(hitName(world, px(250, 250)), "b") << "a lower sort order goes below";
}

TEST_F(HitTest, HiddenDisabledAndNonTargetControlsAreSkipped) {
  ui::makePanel(root, "under", box({0, 0}, {400, 400}), Color::white());
  Panel& top = ui::makePanel(root, "top", box({0, 0}, {400, 400}), Color::white());
  const Vec2 p = px(200, 200);
  ASSERT_EQ(hitName(world, p), "top");

  // One switch is flipped at a time and restored before the next, so a failure points at a single
  // cause.
  top.gameObject().setActive(false);
  EXPECT_EQ(hitName(world, p), "under") << "inactive object";
  top.gameObject().setActive(true);
  top.setEnabled(false);
  EXPECT_EQ(hitName(world, p), "under") << "disabled graphic";
  top.setEnabled(true);
  top.raycastTarget = false;
  EXPECT_EQ(hitName(world, p), "under") << "not a raycast target";
  top.raycastTarget = true;
  root.setActive(false);
  EXPECT_EQ(hitName(world, p), "none") << "inactive canvas";
  root.setActive(true);

  // Both are made after "top" and cover the same area, so they would win the hit if they took the
  // pointer.
  ui::makeText(root, "label", box({0, 0}, {400, 400}), "Play", 40, Color::black());
  ui::makeGroup(root, "group", box({0, 0}, {400, 400}));
  EXPECT_EQ(hitName(world, p), "top") << "texts and empty groups let the pointer through";
}

TEST_F(HitTest, ScrollViewsClipTheirContentForThePointer) {
  ui::makePanel(root, "behind", box({0, 0}, {1280, 720}), Color::white());
  ScrollView& list = ui::makeScrollView(root, "list", box({100, 100}, {300, 200}), Color::black(), {300, 600});
  GameObject& content = *list.gameObject().findChild("Content");
  // The first row fills the viewport's top; the third lies below it until the list scrolls.
  ui::makePanel(content, "row1", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100}}, Color::white());
  ui::makePanel(content, "row3", {{0, 1}, {0, 1}, {0, 1}, {0, -200}, {300, 100}}, Color::white());
  // The viewport spans y 100 to 300. The third row starts 200 below its top, so it covers 0 to
  // 100: the point at y 50 is inside the row but outside the viewport, and must reach the panel
  // behind.
  EXPECT_EQ(hitName(world, px(150, 50)), "behind");
  // Scrolling by 150 lifts the content: the third row now covers y 150 to 250, the first 350 to
  // 450. The point at y 360 is thus inside the first row but above the viewport.
  list.setContentOffset({0, 150});
  EXPECT_EQ(hitName(world, px(150, 200)), "row3");
  EXPECT_EQ(hitName(world, px(150, 360)), "behind") << "the first row scrolled out above the viewport";
}

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    button.onClick.push_back([this] { ++clicks; });
  }
  // Covers x 100 to 300 and y 100 to 200, so `on` is its centre and `off` is well clear of it.
  Button& button = ui::makeButton(root, "play", box({100, 100}, {200, 100}), "Play");
  int clicks = 0;
  const Vec2 on{200, 150};
  const Vec2 off{600, 600};
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverItself) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // press at the first point, move through, release at the last
    int clicks;
  };
  const Case cases[] = {
      {"tap on it", {on, on}, 1},
      {"on its icon", {{120, 120}, {120, 120}}, 1},
      {"pressed on it, released off", {on, off}, 0},
      {"pressed off, released on it", {off, on}, 0},
      {"left and came back", {on, off, on}, 1},
  };
  // The icon is a child covering 100 to 140, so at (120, 120) the pointer meets the image first
  // and the click has to find its way up to the button.
  ui::makeImage(button.gameObject(), "icon", box({0, 0}, {40, 40}), "star");
  for (const Case& c : cases) {
    clicks = 0;
    press(c.path.front());
    // Visits just the points between the first and the last. A path of two has none, so the
    // pointer jumps straight from press to release.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) moveTo(c.path[i]);
    release(c.path.back());
    // One more frame lets a late or doubled click show up in the count.
    frame();
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(ButtonTest, NonInteractableOrDeactivatedButtonsNeverClick) {
  button.interactable = false;
  tap(on);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.state(), ButtonState::Disabled);
  EXPECT_EQ(button.tint(), button.colors.disabled);
  // A click made from code passes the same gate as the pointer and reports whether it went
  // through.
  EXPECT_FALSE(click(button));

  button.interactable = true;
  press(on);
  // Both switches happen between two frames, so the press has to be dropped by the deactivation
  // itself; no frame sees the button hidden.
  button.gameObject().setActive(false);  // hidden mid-press
  button.gameObject().setActive(true);
  release(on);
  EXPECT_EQ(clicks, 0) << "the press was lost with the button";

  EXPECT_TRUE(click(button));
  EXPECT_EQ(clicks, 1);
  // The button's own active flag stays on here; its parent being inactive is enough to refuse the
  // click.
  root.setActive(false);
  EXPECT_FALSE(click(button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, StatesFollowThePointer) {
  EXPECT_EQ(button.state(), ButtonState::Normal);
  moveTo(on);
  EXPECT_EQ(button.state(), ButtonState::Highlighted);
  EXPECT_TRUE(ui.pointerOverUi());
  press(on);
  EXPECT_EQ(button.state(), ButtonState::Pressed);
  EXPECT_EQ(button.tint(), button.colors.pressed);
  EXPECT_TRUE(ui.pressBeganOverUi());
  // The two answers differ on purpose: the state remembers the held press, while pointerOverUi
  // goes by where the pointer is now.
  moveTo(off);
  EXPECT_EQ(button.state(), ButtonState::Highlighted) << "still held from a press on it";
  EXPECT_FALSE(ui.pointerOverUi());
  release(off);
  EXPECT_EQ(button.state(), ButtonState::Normal);
  moveTo(on);
  input.pushLeave();  // a finger lifted: nothing hovers
  frame();
  EXPECT_EQ(button.state(), ButtonState::Normal);
  tap(off);
  EXPECT_FALSE(ui.pressBeganOverUi());
}

TEST_F(ButtonTest, HandlersMayChangeTheUiTheyWereCalledFrom) {
  Button& other = ui::makeButton(root, "close", box({400, 100}, {100, 100}), "X");
  // The handler destroys the very button that is calling it, so it must not touch `other` after
  // the destroy.
  other.onClick.push_back([&] {
    button.gameObject().setActive(false);
    world.destroy(other.gameObject());
    ui::makeButton(root, "late", box({0, 0}, {50, 50}), "L").onClick.push_back([this] { clicks += 10; });
  });
  tap({450, 150});
  frame();
  EXPECT_FALSE(button.gameObject().activeSelf());
  EXPECT_EQ(world.find("close"), nullptr);
  // The centre of the late button. Exactly 10 shows that its handler ran once and that the hidden
  // button added nothing.
  tap({25, 25});
  EXPECT_EQ(clicks, 10);
}

TEST_F(ButtonTest, CopiesKeepTheirBindingsButNotThePress) {
  press(on);
  GameObject& copy = world.instantiate(button.gameObject(), &root.transform());
  Button& twin = *copy.getComponent<Button>();
  EXPECT_EQ(twin.state(), ButtonState::Normal);
  // The copied handler still holds this fixture's pointer, so clicking the twin raises the same
  // counter.
  EXPECT_TRUE(click(twin));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ScrollingAListCancelsThePressOfAButtonInIt) {
  ScrollView& list = ui::makeScrollView(root, "list", box({700, 100}, {300, 300}), Color::black(), {300, 900});
  Button& row = ui::makeButton(*list.gameObject().findChild("Content"), "row", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100}}, "Row");
  int rowClicks = 0;
  row.onClick.push_back([&] { ++rowClicks; });
  const Vec2 onRow{850, 350};

  press(onRow);
  moveTo(onRow + Vec2{0, 4});  // 8 pixels: within the drag threshold
  release(onRow + Vec2{0, 4});
  EXPECT_EQ(rowClicks, 1);
  EXPECT_EQ(list.contentOffset(), Vec2(0, 0));

  press(onRow);
  // The offset ends at the full 50 units moved: the distance used up by the drag threshold is not
  // lost.
  moveTo(onRow + Vec2{30, 50});  // up: the content follows the finger up
  release(onRow + Vec2{30, 50});
  EXPECT_EQ(rowClicks, 1);
  EXPECT_NEAR(list.contentOffset().y, 50, 1e-3f);
  EXPECT_EQ(list.contentOffset().x, 0) << "horizontal scrolling is off";
}

}  // namespace
}  // namespace engine
