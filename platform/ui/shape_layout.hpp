#pragma once
// Layouts that follow the window's shape rather than shrink with it.
//
// ShapeLayout: a rect laid out one way on a tall canvas (a phone held upright) and another
// on a wide one, switched when the canvas changes shape; a menu stacks its buttons in
// the one and spreads them in the other.
// FitInParent: scales its object down (never up) about its pivot so that its rect, with a
// margin, stays inside its parent's: a card written for a tall window shrinks to fit a
// short wide one instead of running off it.
// KeepClearBelow: stretches its rect over its parent but for a strip along the bottom of
// a height in screen pixels that a function gives (the banner's), so what is laid out
// inside never runs under that strip.
// Each applies itself when it goes live and at every update, so a resize shows in the
// next frame.

#include <functional>

#include "platform/core/behaviour.hpp"
#include "platform/ui/builders.hpp"

namespace engine {

class RectTransform;

class ShapeLayout : public Behaviour {
 public:
  ShapeLayout() = default;
  ShapeLayout(ui::Layout tall, ui::Layout wide) : tall(tall), wide(wide) {}

  ui::Layout tall;  // the canvas is higher than wide
  ui::Layout wide;

 protected:
  void onEnable() override;
  void update() override;

 private:
  void apply();
  int applied_ = -1;  // 1 tall, 0 wide, -1 not yet
};

class FitInParent : public Behaviour {
 public:
  FitInParent() = default;
  explicit FitInParent(float margin) : margin(margin) {}

  float margin = 0;  // canvas units kept free on every side

 protected:
  void onEnable() override;
  void update() override;

 private:
  void apply();
};

class KeepClearBelow : public Behaviour {
 public:
  KeepClearBelow() = default;
  explicit KeepClearBelow(std::function<float()> pixels) : pixels(std::move(pixels)) {}

  std::function<float()> pixels;  // the strip's height on screen

 protected:
  void onEnable() override;
  void update() override;

 private:
  void apply();
};

}  // namespace engine
