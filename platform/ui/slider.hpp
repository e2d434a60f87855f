#pragma once
// A value between a minimum and a maximum, shown by a fill: the slider stretches the
// anchors of its fill object (the descendant at the path `fill`, "Fill" by default)
// over the value's fraction of the slider, from the start of its direction. A
// renderer has nothing to do beyond drawing the fill's and the background's graphics.
//
// The pointer drags the value while interactable (ui_system.hpp): the value follows
// the pointer's place along the slider's own rectangle.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace engine {

class RectTransform;

class Slider : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  // Copies the settings and bound operations, not a drag in progress.
  Slider(const Slider& other);

  Direction direction = Direction::LeftToRight;
  std::string fill = "Fill";
  bool interactable = true;
  // Called with the new value whenever it changes.
  std::vector<std::function<void(float)>> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // The value's place between min and max, 0..1 (0 when they are equal).
  float normalizedValue() const;

  // Each setter keeps the value within the bounds (either may be the larger), rounds it
  // half to even with wholeNumbers, and moves the fill.
  void setMinValue(float v);
  void setMaxValue(float v);
  void setValue(float v);
  void setNormalizedValue(float t);
  void setWholeNumbers(bool on);

  // The fill object's rect; nullptr when there is none at `fill`.
  RectTransform* fillRect() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class UiSystem;
  void assign(float v);  // rounds and clamps v, moves the fill, reports a change

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  bool dragging_ = false;
};

}  // namespace engine
