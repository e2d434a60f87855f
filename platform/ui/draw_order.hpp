#pragma once
// The order in which UI is drawn and the pointer finds it, shared by the renderer and
// the UI system. Canvases go bottom first (canvas.hpp); inside one, its descendants in
// hierarchy order, depth first: a parent below its children, earlier siblings below
// later ones. Only active objects that have a RectTransform are listed; objects
// below an inactive one, and objects queued for destruction, are not.
//
// For each element a renderer draws `graphic` (graphic.hpp), if any and
// isActiveAndEnabled(), transformed by rect->localToScreen(), inside `clip` when
// `clipped` (the screen rectangles of the scroll views above it).
//
// The order is kept between frames: UiDrawOrder::refresh rebuilds it only when the list
// of live canvases or the tree of one of them changed (GameObject::treeVersion), so a
// steady frame walks no hierarchy and looks up no component.

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;
class ScrollView;
class Slider;
class World;

// What takes a press on an element: the nearest live Button or Slider on its object or
// above it (a button first on one object), and the nearest live ScrollView.
struct UiHandlers {
  Button* button = nullptr;
  Slider* slider = nullptr;
  ScrollView* scroll = nullptr;
};

struct UiElement {
  GameObject* object;
  RectTransform* rect;
  Canvas* canvas;
  Graphic* graphic;  // the object's first graphic, live or not; nullptr when none
  UiHandlers handlers;
  bool clipped;
  Rect clip;       // screen pixels, as of the last updateClips
  int clipBy;      // the clipping scroll view's place in clips_, or -1
};

class UiDrawOrder {
 public:
  UiDrawOrder();
  // Brings the order up to the world's current structure; true when it was rebuilt.
  bool refresh(const World& world);
  // Recomputes every element's clip from its scroll views' screen rectangles, which
  // move with layouts and the screen: call before drawing or hit testing.
  void updateClips();

  const std::vector<UiElement>& elements() const { return elements_; }
  // Every Button, Slider and ScrollView component of the listed objects, live or not.
  const std::vector<Button*>& buttons() const { return buttons_; }
  const std::vector<Slider*>& sliders() const { return sliders_; }
  const std::vector<ScrollView*>& scrollViews() const { return scrolls_; }

 private:
  struct Clip {
    int element;  // the scroll view's element
    int outer;    // the clip around it, or -1
    Rect rect;
  };
  void visit(GameObject& o, Canvas& canvas, UiHandlers handlers, int clipBy);

  std::vector<UiElement> elements_;
  std::vector<Clip> clips_;
  std::vector<Button*> buttons_;
  std::vector<Slider*> sliders_;
  std::vector<ScrollView*> scrolls_;
  std::vector<Canvas*> canvases_, liveCanvases_;
  std::vector<std::uint64_t> treeVersions_, liveTreeVersions_;  // of each canvas's root
};

// The topmost element under a screen point whose graphic is a raycast target, active
// and enabled, and not clipped away there; nullptr when none. Clips must be current.
const UiElement* hitTest(const std::vector<UiElement>& order, Vec2 pixels);

// The object of hitTest over the whole world; nullptr when the point is over no UI.
// For game code asking whether the pointer is over UI: uiObjectAt(world, input.pointerPosition()).
GameObject* uiObjectAt(const World& world, Vec2 pixels);

}  // namespace engine
