#pragma once
// A pressable control: its onClick operations run when the pointer is pressed and
// released over it (ui_system.hpp) while it is interactable, or when code calls
// click(). The press lands on the button when the topmost raycast target under the
// pointer is the button's object or one of its descendants (a label, an icon).
//
// For the renderer: the graphic on the button's own object is drawn with its colour
// multiplied by tint(), the colour of the button's state; children are not tinted.
// While it has the keyboard's focus (key_navigation.hpp) a ring of colors.focus is
// drawn around it.

#include <functional>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/graphics/color.hpp"

namespace engine {

enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

struct ButtonColors {
  Color normal = Color::white();
  Color highlighted{0.92f, 0.92f, 0.92f};
  Color pressed{0.75f, 0.75f, 0.75f};
  Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
  Color focus = Color::hex(0xffc233);  // the keyboard focus ring
};

class Button : public Component {
 public:
  Button() = default;
  // Copies the settings and bound operations (captures and all), not the pointer state.
  Button(const Button& other);

  std::vector<std::function<void()>> onClick;
  bool interactable = true;
  ButtonColors colors;

  // Disabled when not interactable; Pressed while a press that began on it is held over
  // it; Highlighted while the pointer hovers over it (or a press on it left it).
  ButtonState state() const;
  Color tint() const;
  // The arrow keys moved the focus here, and no pointer press has taken it since.
  bool hasKeyFocus() const { return keyFocus_; }

 protected:
  void onDisable() override;

 private:
  friend class UiSystem;
  friend class KeyNavigation;
  bool hovered_ = false;
  bool pressed_ = false;  // a press began on it and has not ended
  bool keyFocus_ = false;
};

// Runs the button's onClick operations, in order, when it is interactable and active
// and enabled; returns whether it did. For code and scripts that press by name.
bool click(Button& button);

}  // namespace engine
