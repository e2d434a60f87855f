#pragma once
// Quick, typed construction of UI objects for scene builders. Every maker creates a
// new object under `parent` (the canvas object or another UI object), gives it a
// RectTransform placed by a Layout, adds its control and returns that control (its
// object is control.gameObject()).

#include <functional>
#include <string>

#include "platform/core/math.hpp"
#include "platform/graphics/color.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/key_role.hpp"

namespace engine {

class Button;
class Canvas;
class GameObject;
class RectTransform;
class ScrollView;
class Slider;
class World;

namespace ui {

// The nine points of a parent rect.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

// A RectTransform's placement (rect_transform.hpp), canvas units.
struct Layout {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0.0f};  // anchoredPosition
  Vec2 size{100.0f};    // sizeDelta

  // A rect of `size` pinned to a point of its parent, its own same point there, moved
  // by `offset`: at(Anchor::TopRight, {-20, -20}, {96, 96}) sits 20 units in from that corner.
  static Layout at(Anchor anchor, Vec2 offset, Vec2 size);
  // Stretched over the whole parent, `margin` in from every edge.
  static Layout fill(float margin = 0);
};

void apply(RectTransform& rect, const Layout& layout);

// A root object with a Canvas, in the current scene.
Canvas& makeCanvas(World& world, std::string name, Vec2 referenceResolution = {1280, 720}, int sortOrder = 0);
// An empty UI object: a group that lays out its children.
RectTransform& makeGroup(GameObject& parent, std::string name, const Layout& layout);
Panel& makePanel(GameObject& parent, std::string name, const Layout& layout, Color color);
Text& makeText(GameObject& parent, std::string name, const Layout& layout, std::string text, float fontSize,
               Color color, TextAlignment alignment = TextAlignment::MiddleCenter);
Image& makeImage(GameObject& parent, std::string name, const Layout& layout, std::string sprite,
                 Color color = Color::white());

struct ButtonStyle {
  Color background = Color::hex(0x2e86de);
  Color label = Color::white();
  float fontSize = 32;
  std::string sprite;  // none: a plain rectangle
};
// An Image to press, with a child Text named "Text" filling it (empty label: none).
Button& makeButton(GameObject& parent, std::string name, const Layout& layout, std::string label,
                   const ButtonStyle& style = {}, std::function<void()> onClick = {});

// Marks the button as its screen's main button (Enter, Space) or back button (Esc) for
// the keyboard (key_role.hpp); returns it.
Button& markKey(Button& button, KeyRole::Kind role);

// A background Image with a child Image "Fill" that the slider stretches. A slider that
// only shows a value (interactable false) leaves the pointer to what lies below it.
Slider& makeSlider(GameObject& parent, std::string name, const Layout& layout, Color background, Color fill,
                   float minValue, float maxValue, float value, bool interactable = false);

// A background Panel that clips, with a child "Content" of contentSize anchored to its
// top left corner, scrolled to offset (0, 0).
ScrollView& makeScrollView(GameObject& parent, std::string name, const Layout& layout, Color background,
                           Vec2 contentSize, bool vertical = true, bool horizontal = false);

}  // namespace ui
}  // namespace engine
