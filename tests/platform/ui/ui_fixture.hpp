#pragma once
// A world with the pointer and the UI wired as a host wires them, and one canvas
// whose reference resolution is half the screen's: one canvas unit is two pixels.

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"

namespace engine {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    log().setEcho(false);
    input.setScreen(2560, 1440);
    world.parts().input = &input;
    world.addSystem(input);
    world.addSystem(ui);
  }

  void frame() { world.frame(1.0 / 60); }
  // Pixels of a point given in canvas units.
  static Vec2 px(float x, float y) { return Vec2{x, y} * 2.0f; }
  // A press, and a release on the next frame, at canvas points.
  void tap(Vec2 at) { press(at), release(at); }
  void press(Vec2 at) {
    input.pushPress(px(at.x, at.y));
    frame();
  }
  void moveTo(Vec2 at) {
    input.pushMove(px(at.x, at.y));
    frame();
  }
  void release(Vec2 at) {
    input.pushRelease(px(at.x, at.y));
    frame();
  }

  World world;
  Input input;
  UiSystem ui;
  Canvas& canvas = ui::makeCanvas(world, "Canvas", {1280, 720});
  GameObject& root = canvas.gameObject();
};

}  // namespace engine
