#pragma once
// Where a UI object sits: a rectangle placed inside its parent's rectangle.
//
// Units are canvas units (canvas.hpp): screen pixels divided by the canvas's scale.
// The parent rectangle is that of the nearest ancestor with a RectTransform, or the
// whole canvas when that ancestor is the canvas object; plain objects in between
// count for nothing. Inside the parent:
//   anchorMin / anchorMax   corners of the anchor box, as fractions of the parent (0..1);
//                           equal anchors pin a point, different ones stretch
//   sizeDelta               size minus the anchor box's size (the size, for pinned anchors)
//   pivot                   the point of this rect (fractions of its size) that is placed...
//   anchoredPosition        ...this far from the same fraction of the anchor box
// The object's Transform adds its local rotation (about z) and scale about the pivot,
// carried down to its children; its local position is not used.
//
// Everything is computed on demand from the hierarchy; nothing is cached.

#include <array>

#include <glm/mat3x3.hpp>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class Canvas;

// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  // Edges count as inside.
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect intersect(const Rect& o) const;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};

  // Where this rect lands inside a parent rect: its pivot point and its size.
  struct Placement {
    Vec2 pivotPosition;
    Vec2 size;
  };
  Placement placeIn(const Rect& parent) const;

  // Size in canvas units.
  Vec2 size() const;
  // This rect in its own frame: canvas units with the pivot at the origin.
  Rect localRect() const;
  // Own frame to screen pixels, through every parent and the canvas scale.
  glm::mat3 localToScreen() const;
  Vec2 screenToLocal(Vec2 pixels) const;
  // Corners in screen pixels: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> screenCorners() const;
  // The smallest screen rectangle holding the corners.
  Rect screenRect() const;
  bool containsScreenPoint(Vec2 pixels) const;

  // The pivot in screen pixels. Setting it moves anchoredPosition.
  Vec2 screenPosition() const;
  void setScreenPosition(Vec2 pixels);
  // Reparents the object; keepScreenPosition leaves its pivot where it was on screen.
  void setParent(RectTransform& parent, bool keepScreenPosition);

  // The canvas this rect is drawn on; nullptr outside one.
  Canvas* canvas() const;

 private:
  struct Frame {
    glm::mat3 toScreen{1.0f};
    Rect rect;
  };
  // The frame children are laid out in; parentFrame is where this rect is laid out.
  Frame frame() const;
  Frame parentFrame() const;
};

}  // namespace engine
