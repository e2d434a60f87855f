/*
 * Flattens the live canvases' hierarchies into one bottom-to-top list and finds the topmost
 * element under a point by reading that list backwards. A rebuild settles each element's press
 * handlers and clip index on the way down, so later passes need no walk up the parents. Clip
 * rectangles are computed separately, because they can change while the structure does not: call
 * refresh, then updateClips, then hitTest.
 */
#include "platform/ui/draw_order.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"

namespace engine {
namespace {

template <class T>
T* liveComponent(const GameObject& o) {
  T* c = o.getComponent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

// The handlers of an object, given those of its parent.
UiHandlers handlersOf(const GameObject& o, UiHandlers h) {
  // A live button or slider replaces whichever of the two was inherited, so at most one is set.
  // The scroll view is kept alongside it.
  if (Button* b = liveComponent<Button>(o)) {
    h.button = b;
    h.slider = nullptr;
  } else if (Slider* s = liveComponent<Slider>(o)) {
    h.slider = s;
    h.button = nullptr;
  }
  if (ScrollView* s = liveComponent<ScrollView>(o)) h.scroll = s;
  return h;
}

const GameObject& rootOf(const GameObject& o) {
  const Transform* t = &o.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

}  // namespace

// Room for the game's largest screens from the start: a rebuild while playing (a banner
// shown) then allocates nothing.
UiDrawOrder::UiDrawOrder() {
  constexpr std::size_t kElements = 2048, kControls = 512;
  elements_.reserve(kElements);
  clips_.reserve(kControls);
  buttons_.reserve(kControls);
  sliders_.reserve(kControls);
  scrolls_.reserve(kControls);
}

bool UiDrawOrder::refresh(const World& world) {
  Canvas::live(world, liveCanvases_);
  liveTreeVersions_.clear();
  // The version is read at the top of the hierarchy, which may lie above the canvas's own object.
  for (const Canvas* c : liveCanvases_) liveTreeVersions_.push_back(rootOf(c->gameObject()).treeVersion());
  if (liveCanvases_ == canvases_ && liveTreeVersions_ == treeVersions_) return false;
  canvases_ = liveCanvases_;
  treeVersions_ = liveTreeVersions_;
  elements_.clear();
  clips_.clear();
  buttons_.clear();
  sliders_.clear();
  scrolls_.clear();
  for (Canvas* canvas : canvases_) {
    GameObject& root = canvas->gameObject();
    const UiHandlers rootHandlers = handlersOf(root, {});
    for (Transform* c : root.transform().children()) visit(c->gameObject(), *canvas, rootHandlers, -1);
  }
  return true;
}

void UiDrawOrder::visit(GameObject& o, Canvas& canvas, UiHandlers handlers, int clipBy) {
  if (!o.activeInHierarchy() || o.isDestroyed()) return;
  if (o.getComponent<Canvas>()) return;  // a tree of its own
  handlers = handlersOf(o, handlers);
  if (RectTransform* rect = o.getComponent<RectTransform>()) {
    elements_.push_back({&o, rect, &canvas, o.getComponent<Graphic>(), handlers, clipBy >= 0, Rect{}, clipBy});
    if (Button* b = o.getComponent<Button>()) buttons_.push_back(b);
    if (Slider* s = o.getComponent<Slider>()) sliders_.push_back(s);
    if (ScrollView* s = o.getComponent<ScrollView>()) {
      scrolls_.push_back(s);
      if (s->isActiveAndEnabled()) {
        // The element was pushed just above with the outer clipBy, so a scroll view is not clipped
        // by itself, only its descendants are. With elements_ at size 5 and no clips yet, this
        // adds {4, -1} and the descendants get clipBy 0; a scroll view nested inside adds a clip
        // whose outer is 0.
        clips_.push_back({static_cast<int>(elements_.size()) - 1, clipBy, Rect{}});
        clipBy = static_cast<int>(clips_.size()) - 1;
      }
    }
  }
  for (Transform* c : o.transform().children()) visit(c->gameObject(), canvas, handlers, clipBy);
}

void UiDrawOrder::updateClips() {
  // Outer clips come first: they were listed on the way down.
  for (Clip& c : clips_) {
    const Rect view = elements_[static_cast<std::size_t>(c.element)].rect->screenRect();
    // The outer rect is already cut by its own ancestors, so one intersection covers the whole
    // chain.
    c.rect = c.outer >= 0 ? clips_[static_cast<std::size_t>(c.outer)].rect.intersect(view) : view;
  }
  if (clips_.empty()) return;
  for (UiElement& e : elements_)
    if (e.clipBy >= 0) e.clip = clips_[static_cast<std::size_t>(e.clipBy)].rect;
}

const UiElement* hitTest(const std::vector<UiElement>& order, Vec2 pixels) {
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Graphic* g = it->graphic;
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (it->clipped && !it->clip.contains(pixels)) continue;
    if (it->rect->containsScreenPoint(pixels)) return &*it;
  }
  return nullptr;
}

GameObject* uiObjectAt(const World& world, Vec2 pixels) {
  UiDrawOrder order;
  order.refresh(world);
  order.updateClips();
  // The hit points into the local order, so only its object pointer may leave this function.
  const UiElement* hit = hitTest(order.elements(), pixels);
  return hit ? hit->object : nullptr;
}

}  // namespace engine
