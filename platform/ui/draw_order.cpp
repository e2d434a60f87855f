#include "platform/ui/draw_order.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/scroll_view.hpp"

namespace engine {
namespace {

void visit(GameObject& o, Canvas& canvas, bool clipped, Rect clip, std::vector<UiElement>& out) {
  if (!o.activeInHierarchy() || o.isDestroyed()) return;
  if (o.getComponent<Canvas>() && &o != &canvas.gameObject()) return;  // a tree of its own
  if (RectTransform* rect = o.getComponent<RectTransform>()) {
    out.push_back({&o, rect, &canvas, clipped, clip});
    const ScrollView* scroll = o.getComponent<ScrollView>();
    if (scroll && scroll->isActiveAndEnabled()) {
      const Rect view = rect->screenRect();
      clip = clipped ? clip.intersect(view) : view;
      clipped = true;
    }
  }
  for (Transform* c : o.transform().children()) visit(c->gameObject(), canvas, clipped, clip, out);
}

}  // namespace

void collectDrawOrder(const World& world, std::vector<UiElement>& out) {
  out.clear();
  static thread_local std::vector<Canvas*> canvases;  // kept: a UI frame allocates nothing
  Canvas::live(world, canvases);
  for (Canvas* canvas : canvases) {
    GameObject& root = canvas->gameObject();
    for (Transform* c : root.transform().children()) visit(c->gameObject(), *canvas, false, Rect{}, out);
  }
}

const UiElement* hitTest(const std::vector<UiElement>& order, Vec2 pixels) {
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Graphic* g = it->object->getComponent<Graphic>();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (it->clipped && !it->clip.contains(pixels)) continue;
    if (it->rect->containsScreenPoint(pixels)) return &*it;
  }
  return nullptr;
}

GameObject* uiObjectAt(const World& world, Vec2 pixels) {
  std::vector<UiElement> order;
  collectDrawOrder(world, order);
  const UiElement* hit = hitTest(order, pixels);
  return hit ? hit->object : nullptr;
}

}  // namespace engine
