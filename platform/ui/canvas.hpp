#pragma once
// The root of a UI tree: a component on a root object whose descendants carry
// RectTransforms (rect_transform.hpp). It covers the whole screen and scales the
// layout with the window: layouts are written in canvas units for a reference
// resolution, and one canvas unit is scaleFactor() screen pixels.
//
// Several canvases may be live at once (a scene loaded on top brings its own):
// they draw and take the pointer in sortOrder, higher on top; equal orders in the
// order they became live. A Canvas below another canvas's object starts a tree of
// its own and is not part of its ancestor's.
//
// A renderer draws nothing for the canvas itself, only its descendants (draw_order.hpp).

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class World;

class Canvas : public Component {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;
  ~Canvas() override;

  Vec2 referenceResolution{1280, 720};  // the screen size the layouts were written for
  float matchWidthOrHeight = 0.5f;      // 0 scale with the width, 1 with the height, between: blend
  // The canvas holds at least this many units whatever the window's shape (0: no minimum),
  // so that a layout of that size always fits: the scale shrinks where the blend would not.
  Vec2 minimumSize{0, 0};
  int sortOrder = 0;

  // The screen size in pixels: the world's Input screen, else the reference resolution.
  Vec2 screenSize() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The same for any canvas's settings on a screen of that many pixels.
  static float scaleFor(Vec2 screen, Vec2 referenceResolution, float matchWidthOrHeight, Vec2 minimumSize = {0, 0});
  // The screen in canvas units.
  Vec2 size() const { return screenSize() / scaleFactor(); }

  // The world's live canvases, bottom first, into out (cleared first; its storage is
  // reused, so a caller that keeps out allocates nothing per frame).
  static void live(const World& world, std::vector<Canvas*>& out);
  static std::vector<Canvas*> live(const World& world);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static inline std::vector<Canvas*> live_;  // every world's, in the order they became live
};

}  // namespace engine
