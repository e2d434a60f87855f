/*
 * Lays out rectangles by recursion: frame asks parentFrame for the space around it, which calls
 * frame on the nearest ancestor rect or stops at a canvas. placeIn does the anchor arithmetic, and
 * the matrices multiply on the way back. Size, corner and hit queries read the resulting frame,
 * while setScreenPosition works from a screen point back to anchoredPosition.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"

namespace engine {
namespace {

Vec2 apply(const glm::mat3& m, Vec2 p) { return Vec2(m * glm::vec3(p, 1.0f)); }

// A scale of 0 on the object or a rect above it flattens the matrix, which then has no usable
// inverse.
bool invertible(const glm::mat3& m) { return std::abs(glm::determinant(m)) > 1e-12f; }

}  // namespace

Rect Rect::intersect(const Rect& o) const {
  Rect r{glm::max(min, o.min), glm::min(max, o.max)};
  r.max = glm::max(r.max, r.min);  // empty, not inside out
  return r;
}

// In a parent 200 wide from 0, anchors 0 and 1, pivot 0.5 and sizeDelta -20 give a pivot at 100
// and size 180, so the rect spans 10 to 190.
RectTransform::Placement RectTransform::placeIn(const Rect& parent) const {
  const Vec2 boxMin = parent.min + anchorMin * parent.size();
  const Vec2 box = (anchorMax - anchorMin) * parent.size();
  return {boxMin + box * pivot + anchoredPosition, box + sizeDelta};
}

RectTransform::Frame RectTransform::parentFrame() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    // The canvas is tested first, so a RectTransform on the canvas object has no effect on its
    // children.
    if (const Canvas* c = o.getComponent<Canvas>()) {
      const float s = c->scaleFactor();
      return {glm::mat3(s, 0, 0, 0, s, 0, 0, 0, 1), Rect{Vec2{0.0f}, c->size()}};
    }
    if (const RectTransform* r = o.getComponent<RectTransform>()) return r->frame();
  }
  // With no rect or canvas above, the parent is an empty rect at the origin: anchors add nothing
  // and sizeDelta is the whole size.
  return {};
}

RectTransform::Frame RectTransform::frame() const {
  const Frame parent = parentFrame();
  const Placement p = placeIn(parent.rect);
  // Own rotation and scale about the pivot, flattened onto the screen plane.
  const glm::mat3 r = glm::mat3_cast(transform().localRotation());
  const Vec3 s = transform().localScale();
  // glm takes columns: the scaled x axis, the scaled y axis, then the move to the pivot.
  const glm::mat3 local(r[0].x * s.x, r[0].y * s.x, 0, r[1].x * s.y, r[1].y * s.y, 0, p.pivotPosition.x,
                        p.pivotPosition.y, 1);
  // The own transform applies first, then the parent's. Pivot 0.5 and width 100 give local x from
  // -50 to 50.
  return {parent.toScreen * local, Rect{-pivot * p.size, (Vec2{1.0f} - pivot) * p.size}};
}

Vec2 RectTransform::size() const { return placeIn(parentFrame().rect).size; }

Rect RectTransform::localRect() const { return frame().rect; }

glm::mat3 RectTransform::localToScreen() const { return frame().toScreen; }

Vec2 RectTransform::screenToLocal(Vec2 pixels) const {
  const glm::mat3 m = localToScreen();
  // NaN fails each comparison in Rect::contains, so such a point is inside nothing.
  if (!invertible(m)) return Vec2{NAN};
  return apply(glm::inverse(m), pixels);
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
  const Frame f = frame();
  return {apply(f.toScreen, f.rect.min), apply(f.toScreen, {f.rect.min.x, f.rect.max.y}),
          apply(f.toScreen, f.rect.max), apply(f.toScreen, {f.rect.max.x, f.rect.min.y})};
}

Rect RectTransform::screenRect() const {
  const auto corners = screenCorners();
  Rect r{corners[0], corners[0]};
  // A square of side 100 turned by 45 degrees yields a box about 141 wide, so this can cover more
  // than the rect itself.
  for (Vec2 c : corners) {
    r.min = glm::min(r.min, c);
    r.max = glm::max(r.max, c);
  }
  return r;
}

bool RectTransform::containsScreenPoint(Vec2 pixels) const {
  const Frame f = frame();
  if (!invertible(f.toScreen)) return false;
  // Tested in the rect's own frame, which stays exact under rotation where screenRect would not.
  return f.rect.contains(apply(glm::inverse(f.toScreen), pixels));
}

Vec2 RectTransform::screenPosition() const { return apply(localToScreen(), Vec2{0.0f}); }

void RectTransform::setScreenPosition(Vec2 pixels) {
  const Frame parent = parentFrame();
  if (!invertible(parent.toScreen)) return;
  const Vec2 wanted = apply(glm::inverse(parent.toScreen), pixels);
  // The difference is in parent units: at a canvas scale of 2, moving 30 pixels right adds 15.
  anchoredPosition += wanted - placeIn(parent.rect).pivotPosition;
}

void RectTransform::setParent(RectTransform& parent, bool keepScreenPosition) {
  // Must be read before the parent changes, as the same anchors then refer to another rectangle.
  const Vec2 before = screenPosition();
  transform().setParent(&parent.transform(), false);
  if (keepScreenPosition) setScreenPosition(before);
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

}  // namespace engine
