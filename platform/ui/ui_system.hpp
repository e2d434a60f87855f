#pragma once
// Pointer events for the UI, once per frame at the frame's start (world.hpp, step 1).
// It reads the Input snapshot of the same frame, so the host adds Input to the world
// before it: world.addSystem(input); world.addSystem(ui). The world's Input must be
// wired (world.parts().input).
//
// Only the primary button acts. The topmost raycast target under the pointer
// (draw_order.hpp) picks the control: the nearest Button or Slider that is active and
// enabled on its object or above it, and the nearest ScrollView. The pointer is hit
// tested again only when something it could depend on changed: a press, release, move
// or leave, the screen size, or the UI's structure; an idle pointer costs nothing.
//   press    on a button: the button is pressed; on a slider: dragging it starts;
//            inside a scroll view: a drag may follow
//   held     a slider follows the pointer; once the pointer has moved farther than
//            dragThreshold from where it went down, the scroll view scrolls with it
//            and the pressed button is let go without a click
//   release  over the same pressed button, when interactable: its onClick runs
// A press also takes the keyboard's focus ring away (key_navigation.hpp).
// Handlers run after the frame's UI work, so they may change the UI freely.

#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/draw_order.hpp"

namespace engine {

class Input;
class ScrollView;
class Slider;

class UiSystem : public FrameSystem {
 public:
  // Pixels the pointer must travel from its press before a scroll view drags.
  float dragThreshold = 10;

  void beginFrame(World& world) override;

  // A raycast target is under the pointer, as of this frame.
  bool pointerOverUi() const { return overUi_; }
  // The current (or last) press of the primary button began over a raycast target.
  bool pressBeganOverUi() const { return pressBeganOverUi_; }

 private:
  // Hit tests again when the pointer, the screen or the order changed.
  void updateHit(const Input& input, bool orderChanged);
  void dragSlider(Slider& slider, Vec2 pixels) const;
  // Moves a pressed scroll view; true when it is dragging.
  bool dragScroll(ScrollView& scroll, Vec2 pixels, Vec2 delta) const;

  UiDrawOrder order_;
  UiHandlers under_;  // what the pointer is over, as of the last hit test
  struct PointerState {
    Vec2 position{0.0f};
    bool present = false;
    int screenWidth = 0, screenHeight = 0;
    bool operator==(const PointerState&) const = default;
  };
  PointerState hitFor_;
  bool hitOnce_ = false;
  Vec2 pressOrigin_{0.0f};
  bool overUi_ = false;
  bool pressBeganOverUi_ = false;
};

}  // namespace engine
