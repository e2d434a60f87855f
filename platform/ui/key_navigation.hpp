#pragma once
// The keyboard's way into the UI, the same for every screen. The keyboard reaches the
// buttons a click could: those that are active, enabled and interactable, and whose
// centre is on screen and not covered by anything drawn over it (draw_order.hpp), so a
// modal screen's backdrop hides the buttons below it. Among those:
//   main   the topmost marked KeyRole::Main: while there is one, a screen takes the
//          keyboard; Enter or Space press the focused button, or else the main one
//   back   the topmost marked KeyRole::Back: Esc presses it, on a screen or in a run
//   action the topmost marked KeyRole::Action: Enter presses it in a run
//   focus  the arrows move a focus ring (drawn by the UI renderer) from button to
//          button; a pointer press hides it again (ui_system.hpp)

#include <vector>

#include "platform/core/math.hpp"
#include "platform/ui/draw_order.hpp"

namespace engine {

class Button;
class World;

class KeyNavigation {
 public:
  // Looks at the world's UI as it is now, and takes the focus from buttons no longer
  // reachable. The buttons it finds are valid until the UI changes, so call it right
  // before each key is handled.
  void refresh(const World& world);

  // The reachable buttons, bottom first.
  const std::vector<Button*>& buttons() const { return buttons_; }
  Button* mainButton() const { return main_; }
  Button* backButton() const { return back_; }
  Button* actionButton() const { return action_; }
  // The button showing the focus ring; nullptr while none does.
  Button* focused() const { return focused_; }
  // A screen that takes the keyboard is shown.
  bool screenShown() const { return main_ != nullptr; }

  // Enter and Space: clicks the focused button, else the main one. False when neither.
  bool pressMain();
  // Esc: clicks the back button. False when there is none.
  bool pressBack();
  // Enter in a run: clicks the action button. False when there is none.
  bool pressAction();
  // An arrow, direction in screen pixels (y up): the focus goes from the focused button
  // (or the main one) to the nearest reachable button that lies that way, and stays put
  // when none does. Returns the focused button.
  Button* moveFocus(Vec2 direction);

 private:
  bool reachable(const UiElement& element) const;
  void setFocus(Button* button);

  UiDrawOrder order_;
  std::vector<Button*> buttons_;
  Button* main_ = nullptr;
  Button* back_ = nullptr;
  Button* action_ = nullptr;
  Button* focused_ = nullptr;
};

}  // namespace engine
