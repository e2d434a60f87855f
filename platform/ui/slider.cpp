/*
 * Keeps a value within its bounds and mirrors it in the anchors of a fill object. Changes to the
 * value, either bound or whole-number mode go through assign, which rounds, clamps, moves the fill
 * and then tells the listeners.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

Slider::Slider(const Slider& other)
    : Component(other),
      direction(other.direction),
      fill(other.fill),
      interactable(other.interactable),
      onValueChanged(other.onValueChanged),
      min_(other.min_),
      max_(other.max_),
      value_(other.value_),
      wholeNumbers_(other.wholeNumbers_) {}

// Swapped bounds work too, as both differences change sign: min 10, max 0 and value 4 give -6 /
// -10 = 0.6.
float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setMinValue(float v) {
  min_ = v;
  assign(value_);
}

void Slider::setMaxValue(float v) {
  max_ = v;
  assign(value_);
}

// A NaN would pass through the clamp in assign, so it becomes the minimum here.
void Slider::setValue(float v) { assign(std::isnan(v) ? min_ : v); }

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  assign(value_);
}

RectTransform* Slider::fillRect() const {
  const GameObject* o = gameObject().findChild(fill);
  return o ? o->getComponent<RectTransform>() : nullptr;
}

void Slider::onEnable() { assign(value_); }
void Slider::onDisable() { dragging_ = false; }

void Slider::assign(float v) {
  const float before = value_;
  // Rounding comes before clamping, so a bound wins over a whole number: 2.6 becomes 3, then 2.5
  // if that is the maximum.
  if (wholeNumbers_) v = std::nearbyint(v);  // the default rounding mode: half to even
  value_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (RectTransform* f = fillRect()) {
    const float t = normalizedValue();
    switch (direction) {
      case Direction::LeftToRight: f->anchorMin = {0, 0}, f->anchorMax = {t, 1}; break;
      case Direction::RightToLeft: f->anchorMin = {1 - t, 0}, f->anchorMax = {1, 1}; break;
      case Direction::BottomToTop: f->anchorMin = {0, 0}, f->anchorMax = {1, t}; break;
      case Direction::TopToBottom: f->anchorMin = {0, 1 - t}, f->anchorMax = {1, 1}; break;
    }
  }
  // The fill has been placed by now, so onEnable refreshes it silently when the value is
  // unchanged.
  if (value_ == before) return;
  const auto listeners = onValueChanged;  // a listener may bind more
  for (const auto& l : listeners)
    if (l) l(value_);
}

}  // namespace engine
