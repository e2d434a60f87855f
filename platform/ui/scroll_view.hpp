#pragma once
// A viewport onto a larger content rect: the scroll view's own rectangle is the
// viewport, and its child named by `content` ("Content" by default; another child may
// be made the content at any time) is moved inside it. The scroll view clips its
// descendants to its rectangle: a renderer must not draw them outside it, and the
// pointer does not reach them there (draw_order.hpp gives the clip rectangle).
//
// The offset is how far the content has been scrolled, in canvas units: x to the
// right, y downward, (0, 0) with the content's top left corner on the viewport's. It
// always lies between 0 and the content's overhang (content size minus viewport size,
// never below 0). The content must be a direct child, unrotated and unscaled.
//
// Dragging (ui_system.hpp) moves the content with the pointer along enabled axes;
// a press that turns into a drag presses no button.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class RectTransform;

class ScrollView : public Component {
 public:
  ScrollView() = default;
  // Copies the settings and bound operations, not a drag in progress.
  ScrollView(const ScrollView& other);

  std::string content = "Content";
  bool horizontal = false;
  bool vertical = true;
  // Called with the new offset whenever it changes.
  std::vector<std::function<void(Vec2)>> onValueChanged;

  RectTransform* contentRect() const;
  Vec2 contentOffset() const;
  // The largest offset on each axis.
  Vec2 maxOffset() const;
  // Moves the content so that it shows `offset`, clamped into range.
  void setContentOffset(Vec2 offset);
  // Moves the content by a pointer movement of `delta` canvas units along enabled axes.
  void drag(Vec2 delta);

 protected:
  void onDisable() override;

 private:
  friend class UiSystem;
  // The content's top left corner in the viewport's frame, and the viewport's.
  struct Corners {
    Vec2 content;
    Vec2 viewport;
  };
  bool corners(Corners& out) const;

  bool pressed_ = false;   // a press began inside it and has not ended
  bool dragging_ = false;  // that press moved far enough to scroll
};

}  // namespace engine
