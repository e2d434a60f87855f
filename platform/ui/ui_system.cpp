/*
 * Turns one frame of pointer input into button presses, slider drags, scrolling and clicks.
 * beginFrame first brings the draw order and the hit result up to date, then finds controls
 * already held, applies a press or a held pointer, and handles the release. Hover comes after
 * that, and the click handler runs last. The flags that span frames live in the controls
 * themselves, while the press origin stays here.
 */
#include "platform/ui/ui_system.hpp"

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"

namespace engine {

// A press or release forces a new test even when the pointer has not moved. hitOnce_ covers the
// first call, when hitFor_ holds defaults that could equal the real state.
void UiSystem::updateHit(const Input& input, bool orderChanged) {
  const PointerState now{input.pointerPosition(), input.pointerPresent(), input.screenWidth(), input.screenHeight()};
  const bool event = input.pointerPressedThisFrame(0) || input.pointerReleasedThisFrame(0);
  if (hitOnce_ && !orderChanged && !event && now == hitFor_) return;
  hitOnce_ = true;
  hitFor_ = now;
  order_.updateClips();
  const UiElement* hit = hitTest(order_.elements(), now.position);
  under_ = hit ? hit->handlers : UiHandlers{};
  overUi_ = hit != nullptr;
}

// Maps the pointer to a fraction of the slider's rectangle. On a slider 200 wide, a point 50 from
// the left gives 0.25, or 0.75 when it runs right to left. Points outside the rectangle are
// clamped by setNormalizedValue.
void UiSystem::dragSlider(Slider& slider, Vec2 pixels) const {
  const RectTransform* rect = slider.gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const Vec2 p = rect->screenToLocal(pixels);
  const Rect r = rect->localRect();
  const Vec2 size = r.size();
  if (std::isnan(p.x) || size.x <= 0 || size.y <= 0) return;
  const Vec2 t = (p - r.min) / size;
  switch (slider.direction) {
    case Slider::Direction::LeftToRight: slider.setNormalizedValue(t.x); break;
    case Slider::Direction::RightToLeft: slider.setNormalizedValue(1 - t.x); break;
    case Slider::Direction::BottomToTop: slider.setNormalizedValue(t.y); break;
    case Slider::Direction::TopToBottom: slider.setNormalizedValue(1 - t.y); break;
  }
}

bool UiSystem::dragScroll(ScrollView& scroll, Vec2 pixels, Vec2 delta) const {
  if (!scroll.dragging_) {
    // Distance is measured straight from the press, so small jitters do not add up; exactly
    // dragThreshold pixels is still no drag.
    if (glm::length(pixels - pressOrigin_) <= dragThreshold) return false;
    scroll.dragging_ = true;
    delta = pixels - pressOrigin_;  // the content catches up with the finger at once
  }
  const RectTransform* rect = scroll.gameObject().getComponent<RectTransform>();
  if (!rect) return true;
  // Converting both ends of the movement and subtracting leaves a pure displacement in the view's
  // own units.
  const Vec2 moved = rect->screenToLocal(pixels) - rect->screenToLocal(pixels - delta);
  if (!std::isnan(moved.x)) scroll.drag(moved);
  return true;
}

void UiSystem::beginFrame(World& world) {
  const Input& input = world.input();
  updateHit(input, order_.refresh(world));
  const Vec2 pointer = input.pointerPosition();
  const UiHandlers& under = under_;

  Button* pressedButton = nullptr;
  Slider* draggedSlider = nullptr;
  ScrollView* pressedScroll = nullptr;
  for (Button* b : order_.buttons())
    if (b->pressed_) pressedButton = b;
  for (Slider* s : order_.sliders())
    if (s->dragging_) draggedSlider = s;
  for (ScrollView* s : order_.scrollViews())
    if (s->pressed_) pressedScroll = s;

  if (input.pointerPressedThisFrame(0)) {
    for (Button* b : order_.buttons()) b->keyFocus_ = false;  // the pointer is in use again
    pressOrigin_ = pointer;
    pressBeganOverUi_ = overUi_;
    if (under.button && under.button->interactable) {
      under.button->pressed_ = true;
      pressedButton = under.button;
    }
    // An interactable slider takes the press before the scroll view around it, so dragging its
    // value does not scroll.
    if (under.slider && under.slider->interactable) {
      under.slider->dragging_ = true;
      dragSlider(*under.slider, pointer);
    } else if (under.scroll) {
      under.scroll->pressed_ = true;
    }
  } else if (input.pointerDown(0) || input.pointerReleasedThisFrame(0)) {
    if (draggedSlider) dragSlider(*draggedSlider, pointer);
    // dragScroll stands before the button check because it must scroll even when no button is
    // held.
    if (pressedScroll && dragScroll(*pressedScroll, pointer, input.pointerDelta()) && pressedButton) {
      pressedButton->pressed_ = false;  // the press became a scroll
      pressedButton = nullptr;
    }
  }

  Button* clicked = nullptr;
  if (input.pointerReleasedThisFrame(0)) {
    if (pressedButton && pressedButton == under.button && pressedButton->interactable) clicked = pressedButton;
    if (pressedButton) pressedButton->pressed_ = false;
    if (draggedSlider) draggedSlider->dragging_ = false;
    if (pressedScroll) pressedScroll->pressed_ = pressedScroll->dragging_ = false;
    // Cleared before hover is worked out, so that the button under the pointer can light up in the
    // release frame.
    pressedButton = nullptr;
  }

  for (Button* b : order_.buttons())
    b->hovered_ = input.pointerPresent() && b == under.button && (!pressedButton || b == pressedButton);

  if (clicked) click(*clicked);
}

}  // namespace engine
