/*
 * Builds UI objects piece by piece: makeCanvas creates the parentless root, and the other makers
 * create a child through makeUiObject, which places it with a Layout, before adding a component
 * and filling in its fields. Buttons, sliders and scroll views are put together from the simpler
 * makers: an image or panel object carries the control, with a child for the label, fill or
 * content.
 */
#include "platform/ui/builders.hpp"

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"

namespace engine::ui {
namespace {

// Relies on the order of Anchor, rows of three from the bottom up: TopRight is 8, so 8 % 3 = 2
// gives x 1 and 8 / 3 = 2 gives y 1; Left is 3 and gives (0, 0.5).
Vec2 point(Anchor a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

GameObject& makeUiObject(GameObject& parent, std::string name, const Layout& layout) {
  GameObject& o = parent.world().createObject(std::move(name), &parent.transform());
  o.setLayer(parent.layer());
  apply(o.addComponent<RectTransform>(), layout);
  return o;
}

}  // namespace

Layout Layout::at(Anchor anchor, Vec2 offset, Vec2 size) {
  // Equal anchors do not stretch, so `size` is the rect's real size whatever the parent measures.
  const Vec2 p = point(anchor);
  return {p, p, p, offset, size};
}

// With the anchors at opposite corners, sizeDelta is added to the parent's size: a margin of 10
// gives -20, which the centred pivot splits into 10 on each side.
Layout Layout::fill(float margin) { return {Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{-2 * margin}}; }

void apply(RectTransform& rect, const Layout& layout) {
  rect.anchorMin = layout.anchorMin;
  rect.anchorMax = layout.anchorMax;
  rect.pivot = layout.pivot;
  rect.anchoredPosition = layout.position;
  rect.sizeDelta = layout.size;
}

Canvas& makeCanvas(World& world, std::string name, Vec2 referenceResolution, int sortOrder) {
  GameObject& o = world.createObject(std::move(name));
  Canvas& canvas = o.addComponent<Canvas>();
  canvas.referenceResolution = referenceResolution;
  canvas.sortOrder = sortOrder;
  return canvas;
}

RectTransform& makeGroup(GameObject& parent, std::string name, const Layout& layout) {
  return *makeUiObject(parent, std::move(name), layout).getComponent<RectTransform>();
}

Panel& makePanel(GameObject& parent, std::string name, const Layout& layout, Color color) {
  Panel& panel = makeUiObject(parent, std::move(name), layout).addComponent<Panel>();
  panel.color = color;
  return panel;
}

Text& makeText(GameObject& parent, std::string name, const Layout& layout, std::string text, float fontSize,
               Color color, TextAlignment alignment) {
  Text& t = makeUiObject(parent, std::move(name), layout).addComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = alignment;
  return t;
}

Image& makeImage(GameObject& parent, std::string name, const Layout& layout, std::string sprite, Color color) {
  Image& image = makeUiObject(parent, std::move(name), layout).addComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Button& makeButton(GameObject& parent, std::string name, const Layout& layout, std::string label,
                   const ButtonStyle& style, std::function<void()> onClick) {
  Image& background = makeImage(parent, std::move(name), layout, style.sprite, style.background);
  GameObject& o = background.gameObject();
  if (!label.empty()) makeText(o, "Text", Layout::fill(), std::move(label), style.fontSize, style.label);
  Button& button = o.addComponent<Button>();
  // An empty function is not stored, as calling one throws std::bad_function_call.
  if (onClick) button.onClick.push_back(std::move(onClick));
  return button;
}

Button& markKey(Button& button, KeyRole::Kind role) {
  button.gameObject().addComponent<KeyRole>(role);
  return button;
}

Slider& makeSlider(GameObject& parent, std::string name, const Layout& layout, Color background, Color fill,
                   float minValue, float maxValue, float value, bool interactable) {
  Image& back = makeImage(parent, std::move(name), layout, "", background);
  back.raycastTarget = interactable;
  GameObject& o = back.gameObject();
  // The fill takes no pointer hits, so they are left to the background, the object that carries
  // the Slider.
  makeImage(o, "Fill", Layout::fill(), "", fill).raycastTarget = false;
  Slider& slider = o.addComponent<Slider>();
  slider.interactable = interactable;
  // Both limits go in before the value, so setValue runs with the final range in place.
  slider.setMinValue(minValue);
  slider.setMaxValue(maxValue);
  slider.setValue(value);
  return slider;
}

ScrollView& makeScrollView(GameObject& parent, std::string name, const Layout& layout, Color background,
                           Vec2 contentSize, bool vertical, bool horizontal) {
  Panel& panel = makePanel(parent, std::move(name), layout, background);
  GameObject& o = panel.gameObject();
  // Anchors and pivot at (0, 1), the top left, keep the content's size independent of the panel's
  // and let it extend to the right and down.
  makeGroup(o, "Content", {Vec2{0, 1}, Vec2{0, 1}, Vec2{0, 1}, Vec2{0.0f}, contentSize});
  ScrollView& scroll = o.addComponent<ScrollView>();
  scroll.vertical = vertical;
  scroll.horizontal = horizontal;
  return scroll;
}

}  // namespace engine::ui
