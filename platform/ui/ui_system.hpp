#pragma once
// Pointer events for the UI, once per frame at the frame's start (world.hpp, step 1).
// It reads the Input snapshot of the same frame, so the host adds Input to the world
// before it: world.addSystem(input); world.addSystem(ui). The world's Input must be
// wired (world.parts().input).
//
// Only the primary button acts. Each frame, the topmost raycast target under the
// pointer (draw_order.hpp) picks the control: the nearest Button or Slider that is
// active and enabled on its object or above it, and the nearest ScrollView.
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

class Button;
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
  struct Handlers {
    Button* button = nullptr;
    Slider* slider = nullptr;
    ScrollView* scroll = nullptr;
  };
  Handlers handlersAt(const UiElement* hit) const;
  void dragSlider(Slider& slider, Vec2 pixels) const;
  // Moves a pressed scroll view; true when it is dragging.
  bool dragScroll(ScrollView& scroll, Vec2 pixels, Vec2 delta) const;

  std::vector<UiElement> order_;
  std::vector<Button*> buttons_;  // this frame's buttons; kept to reuse its storage
  Vec2 pressOrigin_{0.0f};
  bool overUi_ = false;
  bool pressBeganOverUi_ = false;
};

}  // namespace engine
