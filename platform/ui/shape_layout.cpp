/*
 * Recomputes UI layout from current sizes, on enabling and at every update, and writes it to the
 * object's own RectTransform or Transform. Without a RectTransform nothing is written. Only
 * ShapeLayout remembers its last result, so it writes on a change of shape, while the others
 * recompute each time.
 */
#include "platform/ui/shape_layout.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {
namespace {

RectTransform* rectOf(Component& c) { return c.gameObject().getComponent<RectTransform>(); }

// The rect its parent lays it out in, in canvas units; the canvas when it has no parent rect.
Vec2 parentSize(const RectTransform& rect) {
  const Transform* parent = rect.gameObject().transform().parent();
  for (; parent; parent = parent->parent())
    if (const auto* p = parent->gameObject().getComponent<RectTransform>()) return p->size();
  const Canvas* canvas = rect.canvas();
  return canvas ? canvas->size() : Vec2{0.0f};
}

}  // namespace

void ShapeLayout::onEnable() {
  // Forgetting the last shape makes enabling lay the rect out again even when the canvas kept its
  // shape.
  applied_ = -1;
  apply();
}

void ShapeLayout::update() { apply(); }

void ShapeLayout::apply() {
  RectTransform* rect = rectOf(*this);
  const Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return;
  const Vec2 size = canvas->size();
  // A square canvas counts as wide.
  const int isTall = size.y > size.x ? 1 : 0;
  if (isTall == applied_) return;
  applied_ = isTall;
  engine::ui::apply(*rect, isTall ? tall : wide);
}

void FitInParent::onEnable() { apply(); }
void FitInParent::update() { apply(); }

void FitInParent::apply() {
  RectTransform* rect = rectOf(*this);
  if (!rect) return;
  const Vec2 room = parentSize(*rect) - Vec2{2 * margin};
  const Vec2 size = rect->size();
  if (size.x <= 0 || size.y <= 0) return;
  // A 400 x 500 rect with margin 10 in a 300 x 600 parent gets min(280/400, 580/500) = 0.7; the
  // lower bound keeps the scale positive when the margins use up the parent.
  const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.01f, 1.0f);
  Transform& t = gameObject().transform();
  if (t.localScale() != Vec3{scale, scale, 1}) t.setLocalScale({scale, scale, 1});
}

void KeepClearBelow::onEnable() { apply(); }
void KeepClearBelow::update() { apply(); }

void KeepClearBelow::apply() {
  RectTransform* rect = rectOf(*this);
  const Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas || !pixels) return;
  const float strip = std::max(0.0f, pixels()) / canvas->scaleFactor();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 0.5f};
  // With a strip of 60 the rect is 60 shorter and its centre 30 higher, so its top edge stays on
  // the parent's.
  rect->anchoredPosition = {0, strip / 2};
  rect->sizeDelta = {0, -strip};
}

}  // namespace engine
