#pragma once
// The order in which UI is drawn and the pointer finds it, shared by the renderer and
// the UI system. Canvases go bottom first (canvas.hpp); inside one, its descendants in
// hierarchy order, depth first: a parent below its children, earlier siblings below
// later ones. Only active objects that have a RectTransform are listed; objects
// below an inactive one, and objects queued for destruction, are not.
//
// For each element a renderer draws the object's graphic (graphic.hpp), if any and
// isActiveAndEnabled(), transformed by rect->localToScreen(), inside `clip` when
// `clipped` (the screen rectangles of the scroll views above it).

#include <vector>

#include "platform/core/math.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class World;

struct UiElement {
  GameObject* object;
  RectTransform* rect;
  Canvas* canvas;
  bool clipped;
  Rect clip;  // screen pixels
};

// Fills `out` (cleared first) with every UI element of the world, bottom first.
void collectDrawOrder(const World& world, std::vector<UiElement>& out);

// The topmost element under a screen point whose graphic is a raycast target, active
// and enabled, and not clipped away there; nullptr when none.
const UiElement* hitTest(const std::vector<UiElement>& order, Vec2 pixels);

// The object of hitTest over the whole world; nullptr when the point is over no UI.
// For game code asking whether the pointer is over UI: uiObjectAt(world, input.pointerPosition()).
GameObject* uiObjectAt(const World& world, Vec2 pixels);

}  // namespace engine
