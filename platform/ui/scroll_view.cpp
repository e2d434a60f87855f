/*
 * Translates between the content child's anchoredPosition and a scroll offset that is zero when
 * the top left corners of content and viewport meet. The offset is not stored but measured from
 * the layout through corners on each call. drag goes through setContentOffset, which clamps, moves
 * the content and tells the listeners.
 */
#include "platform/ui/scroll_view.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

ScrollView::ScrollView(const ScrollView& other)
    : Component(other),
      content(other.content),
      horizontal(other.horizontal),
      vertical(other.vertical),
      onValueChanged(other.onValueChanged) {}

RectTransform* ScrollView::contentRect() const {
  for (const Transform* c : transform().children())
    if (c->gameObject().name() == content) return c->gameObject().getComponent<RectTransform>();
  return nullptr;
}

bool ScrollView::corners(Corners& out) const {
  const RectTransform* viewport = gameObject().getComponent<RectTransform>();
  const RectTransform* c = contentRect();
  if (!viewport || !c) return false;
  const Rect view = viewport->localRect();
  const RectTransform::Placement p = c->placeIn(view);
  // From pivot to top left corner: pivot (0.5, 1) and size 200 by 600 give (-100, 0). The
  // content's own rotation and scale are not counted.
  out.content = p.pivotPosition + Vec2{-c->pivot.x * p.size.x, (1 - c->pivot.y) * p.size.y};
  out.viewport = {view.min.x, view.max.y};
  return true;
}

Vec2 ScrollView::contentOffset() const {
  Corners k;
  if (!corners(k)) return Vec2{0.0f};
  return {k.viewport.x - k.content.x, k.content.y - k.viewport.y};
}

Vec2 ScrollView::maxOffset() const {
  const RectTransform* viewport = gameObject().getComponent<RectTransform>();
  const RectTransform* c = contentRect();
  if (!viewport || !c) return Vec2{0.0f};
  const Rect view = viewport->localRect();
  // Content 600 high in a view of 200 can scroll 400; smaller content gives 0, not a negative
  // range.
  return glm::max(c->placeIn(view).size - view.size(), Vec2{0.0f});
}

void ScrollView::setContentOffset(Vec2 offset) {
  RectTransform* c = contentRect();
  Corners k;
  if (!c || !corners(k)) return;
  const Vec2 before = contentOffset();
  const Vec2 wanted = glm::clamp(offset, Vec2{0.0f}, maxOffset());
  // Offsets grow rightward and downward while positions grow rightward and upward.
  c->anchoredPosition += Vec2{before.x - wanted.x, wanted.y - before.y};
  const Vec2 now = contentOffset();
  // A request that clamps to the current offset moves nothing and notifies nobody.
  if (now == before) return;
  const auto listeners = onValueChanged;  // a listener may bind more
  for (const auto& l : listeners)
    if (l) l(now);
}

void ScrollView::drag(Vec2 delta) {
  const Vec2 offset = contentOffset();
  // The content follows the pointer: from offset (50, 100), a delta of (10, 20) gives (40, 120). A
  // locked axis keeps its offset, still subject to the clamp.
  setContentOffset({horizontal ? offset.x - delta.x : offset.x, vertical ? offset.y + delta.y : offset.y});
}

void ScrollView::onDisable() { pressed_ = dragging_ = false; }

}  // namespace engine
