/*
 * Checks that the UI draw order is cached correctly: refresh() returns true when it had to rebuild
 * and false when the stored order still held. The first test calls it directly after single
 * changes to the object tree. The second runs whole frames, to see that the control under a
 * motionless pointer is found again when the order changes.
 */
#include <functional>
#include <string>

#include "platform/ui/button.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/graphic.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace engine {
namespace {

ui::Layout box(Vec2 bottomLeft, Vec2 size) { return {Vec2{0.0f}, Vec2{0.0f}, Vec2{0.0f}, bottomLeft, size}; }

using DrawOrderCache = UiTest;

// Every change that can alter the order or its handlers rebuilds it; nothing else does.
TEST_F(DrawOrderCache, RebuildsExactlyWhenACanvasTreeChanges) {
  Panel& a = ui::makePanel(root, "a", box({0, 0}, {100, 100}), Color::white());
  Panel& b = ui::makePanel(root, "b", box({0, 0}, {100, 100}), Color::white());
  GameObject& elsewhere = world.createObject("not ui");
  UiDrawOrder order;
  // The first call has nothing stored and must build; the second shows that the starting state is
  // settled before the cases begin.
  ASSERT_TRUE(order.refresh(world));
  ASSERT_FALSE(order.refresh(world)) << "nothing changed";

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run in sequence on one tree and build on each other. Panel b goes under a and then
  // out to another root, so destroying a later does not take b along, and b can still be moved at
  // the end.
  const Case cases[] = {
      {"deactivated", [&] { a.gameObject().setActive(false); }},
      {"activated", [&] { a.gameObject().setActive(true); }},
      {"graphic disabled", [&] { b.setEnabled(false); }},
      {"component added", [&] { a.gameObject().addComponent<Button>(); }},
      {"reparented", [&] { b.transform().setParent(&a.transform()); }},
      {"moved out to another root", [&] { b.transform().setParent(&elsewhere.transform()); }},
      {"object made", [&] { ui::makePanel(root, "c", box({0, 0}, {10, 10}), Color::white()); }},
      {"destroy queued", [&] { world.destroy(a.gameObject()); }},
      {"canvas sort order", [&] { ui::makeCanvas(world, "top", {1280, 720}, 3).sortOrder = -3; }},
  };
  for (const Case& c : cases) {
    c.change();
    // The first refresh must notice the change and the second must not, which proves that one
    // rebuild took in all of it.
    EXPECT_TRUE(order.refresh(world)) << c.what;
    EXPECT_FALSE(order.refresh(world)) << c.what << ", then nothing";
  }

  // By now this tree holds panel b, but it lies under no canvas, so switching it off or adding to
  // it does not matter.
  elsewhere.setActive(false);
  world.createObject("more not ui", &elsewhere.transform());
  b.transform().setLocalPosition({5, 5, 0});
  EXPECT_FALSE(order.refresh(world)) << "other trees and moves leave the order as it is";
}

TEST_F(DrawOrderCache, AControlAppearingUnderAStillPointerTakesIt) {
  Button& button = ui::makeButton(root, "ok", box({100, 100}, {200, 100}), "OK");
  int clicks = 0;
  button.onClick.push_back([&] { ++clicks; });
  button.gameObject().setActive(false);
  input.pushMove(px(200, 150));
  frame();
  ASSERT_FALSE(ui.pointerOverUi());

  button.gameObject().setActive(true);
  // No pointer event was queued since the last frame, so the hover can come only from looking
  // again at the old position.
  frame();
  EXPECT_TRUE(ui.pointerOverUi());
  EXPECT_EQ(button.state(), ButtonState::Highlighted);
  press({200, 150});
  release({200, 150});
  EXPECT_EQ(clicks, 1);

  button.gameObject().setActive(false);
  frame();
  EXPECT_FALSE(ui.pointerOverUi()) << "nor does a vanished one keep it";
}

}  // namespace
}  // namespace engine
