#include "platform/ui/ui_system.hpp"

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"

namespace engine {

UiSystem::Handlers UiSystem::handlersAt(const UiElement* hit) const {
  Handlers h;
  if (!hit) return h;
  for (const Transform* t = &hit->object->transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    if (!h.button && !h.slider) {
      if (Button* b = o.getComponent<Button>(); b && b->isActiveAndEnabled())
        h.button = b;
      else if (Slider* s = o.getComponent<Slider>(); s && s->isActiveAndEnabled())
        h.slider = s;
    }
    if (ScrollView* s = o.getComponent<ScrollView>(); !h.scroll && s && s->isActiveAndEnabled()) h.scroll = s;
    if (o.getComponent<Canvas>()) break;
  }
  return h;
}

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
    if (glm::length(pixels - pressOrigin_) <= dragThreshold) return false;
    scroll.dragging_ = true;
    delta = pixels - pressOrigin_;  // the content catches up with the finger at once
  }
  const RectTransform* rect = scroll.gameObject().getComponent<RectTransform>();
  if (!rect) return true;
  const Vec2 moved = rect->screenToLocal(pixels) - rect->screenToLocal(pixels - delta);
  if (!std::isnan(moved.x)) scroll.drag(moved);
  return true;
}

void UiSystem::beginFrame(World& world) {
  const Input& input = world.input();
  collectDrawOrder(world, order_);
  const Vec2 pointer = input.pointerPosition();
  const UiElement* hit = hitTest(order_, pointer);
  const Handlers under = handlersAt(hit);
  overUi_ = hit != nullptr;

  Button* pressedButton = nullptr;
  Slider* draggedSlider = nullptr;
  ScrollView* pressedScroll = nullptr;
  std::vector<Button*>& buttons = buttons_;
  buttons.clear();
  for (const UiElement& e : order_) {
    if (Button* b = e.object->getComponent<Button>()) {
      buttons.push_back(b);
      if (b->pressed_) pressedButton = b;
    }
    if (Slider* s = e.object->getComponent<Slider>(); s && s->dragging_) draggedSlider = s;
    if (ScrollView* s = e.object->getComponent<ScrollView>(); s && s->pressed_) pressedScroll = s;
  }

  if (input.pointerPressedThisFrame(0)) {
    for (Button* b : buttons) b->keyFocus_ = false;  // the pointer is in use again
    pressOrigin_ = pointer;
    pressBeganOverUi_ = overUi_;
    if (under.button && under.button->interactable) {
      under.button->pressed_ = true;
      pressedButton = under.button;
    }
    if (under.slider && under.slider->interactable) {
      under.slider->dragging_ = true;
      dragSlider(*under.slider, pointer);
    } else if (under.scroll) {
      under.scroll->pressed_ = true;
    }
  } else if (input.pointerDown(0) || input.pointerReleasedThisFrame(0)) {
    if (draggedSlider) dragSlider(*draggedSlider, pointer);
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
    pressedButton = nullptr;
  }

  for (Button* b : buttons)
    b->hovered_ = input.pointerPresent() && b == under.button && (!pressedButton || b == pressedButton);

  if (clicked) click(*clicked);
}

}  // namespace engine
