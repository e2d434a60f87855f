/*
 * Enabling the object resets the shared count to 3 and starts a routine that takes one off each
 * real second; the step that reaches 0 restores the saved time scale and hides the object.
 */
#include "shell/delaystart.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "shell/inthepanelpause.hpp"
#include "shell/ui_show.hpp"

Delaystart::~Delaystart() {
  if (instance == this) instance = nullptr;
}

void Delaystart::awake() { instance = this; }

void Delaystart::onEnable() {
  delaysecons = 3;
  Getvalue();
  startRoutine(count());
}

bool Delaystart::running() const { return gameObject().activeInHierarchy(); }

void Delaystart::Getvalue() { shell::setText(delaysecon, delaysecons); }

engine::Routine Delaystart::count() {
  // Real seconds: the count reads the same to the player whatever the pace.
  while (true) {
    co_await engine::realSeconds(1);
    showdelaytext();
  }
}

void Delaystart::showdelaytext() {
  delaysecons = delaysecons - 1;
  if (delaysecons > 0) {
    Getvalue();
    return;
  }
  // Back to 3 before hiding, because inthepanelpause::pause takes any other value for a running
  // countdown and ignores the button.
  delaysecons = 3;
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setEnabled(false);
  time().timeScale = inthepanelpause::datatime;
  gameObject().setActive(false);
}
