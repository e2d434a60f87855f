/*
 * Derives a button's state and colour from interactable and its private flags, which UiSystem and
 * KeyNavigation may write as friends, and runs the bound operations on a click.
 */
#include "platform/ui/button.hpp"

namespace engine {

Button::Button(const Button& other)
    : Component(other), onClick(other.onClick), interactable(other.interactable), colors(other.colors) {}

ButtonState Button::state() const {
  if (!interactable) return ButtonState::Disabled;
  if (pressed_ && hovered_) return ButtonState::Pressed;
  // One flag alone lands here: a press dragged off the button shows Highlighted and returns to
  // Pressed when the pointer comes back.
  if (hovered_ || pressed_) return ButtonState::Highlighted;
  return ButtonState::Normal;
}

Color Button::tint() const {
  switch (state()) {
    case ButtonState::Normal: return colors.normal;
    case ButtonState::Highlighted: return colors.highlighted;
    case ButtonState::Pressed: return colors.pressed;
    case ButtonState::Disabled: return colors.disabled;
  }
  return colors.normal;
}

void Button::onDisable() { hovered_ = pressed_ = keyFocus_ = false; }

bool click(Button& button) {
  if (!button.interactable || !button.isActiveAndEnabled()) return false;
  // A handler may bind more operations to this very button.
  const std::vector<std::function<void()>> operations = button.onClick;
  // Empty functions are skipped, as calling one throws; the result is true even with nothing
  // bound.
  for (const auto& op : operations)
    if (op) op();
  return true;
}

}  // namespace engine
