#pragma once
// What a button is to the keyboard (key_navigation.hpp): put one on the object of a
// Button to make it its screen's main button (Enter or Space press it) or its back
// button (Esc presses it: declines, closes, goes back, or pauses a run); a button may
// carry both. A screen that marks a main button takes the keyboard while it is shown;
// one that marks none, such as a run's HUD, leaves the arrows and Space to the game.
// A run's HUD may mark one action button instead: Enter presses it during a run.

#include "platform/core/component.hpp"

namespace engine {

class KeyRole : public Component {
 public:
  enum Kind { Main, Back, Action };

  explicit KeyRole(Kind kind = Main) : kind(kind) {}
  KeyRole(const KeyRole&) = default;

  Kind kind;
};

}  // namespace engine
