#pragma once
// The drawn UI controls. Each sits on a UI object (one with a RectTransform) and
// fills that object's rectangle; an object carries at most one of them (the first
// is drawn). A renderer draws a graphic only while it isActiveAndEnabled(), in the
// order of draw_order.hpp, multiplying its colour by the tint of a Button on the
// same object (button.hpp). Alpha is straight; alpha 0 draws nothing.
//
// raycastTarget: the graphic takes the pointer (ui_system.hpp) and hides what lies
// below it from the pointer, whether or not anything handles the press. Panels and
// images are raycast targets unless told otherwise; texts are not.

#include <string>

#include "platform/core/component.hpp"
#include "platform/graphics/color.hpp"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

// A plain rectangle of its colour.
class Panel : public Graphic {};

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A string drawn inside the rectangle: DejaVu Sans (Bold when bold) at fontSize canvas
// units (so fontSize x the rect's screen scale pixels), in colour, placed in the rect
// by alignment. '\n' breaks lines; with wrap, lines also break between words to fit the
// rect's width; without, they run past its edges. Text never clips to its rect.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }  // labels do not swallow presses meant for what is below

  std::string text;
  float fontSize = 32;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool wrap = true;
  bool bold = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal fills from Left or Right, Vertical from Bottom or Top; Radial360 starts its
// sweep at the middle of that edge, seen from the centre.
enum class FillOrigin { Left, Right, Bottom, Top };

// A sprite (or, without one, a plain rectangle) tinted by colour. The sprite is a name
// the renderer resolves: a shipped image or one registered at run time. With
// preserveAspect the sprite keeps its proportions, as large as fits, centred.
// With a fill method only part of it is drawn:
//   Horizontal / Vertical  the fillAmount fraction of the rect, from fillOrigin
//   Radial360              a pie slice of 360 x fillAmount degrees around the centre,
//                          from fillOrigin, clockwise or not
// With a slice border (and no fill) the sprite is a nine-slice: its corners, sliceBorder
// sprite pixels square, are drawn sliceSize canvas units square (less when the rect is
// smaller), its edges stretch along one axis and its middle along both; a rounded card
// with its shadow is then one small picture at any size.
class Image : public Graphic {
 public:
  std::string sprite;
  bool preserveAspect = false;
  float sliceBorder = 0;
  float sliceSize = 0;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1 (not-a-number counts as 0).
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
