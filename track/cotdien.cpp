/*
 * Adds up frame time and, at the limit, hands the flag's old value to the lamp and restarts the
 * count.
 */
#include "track/cotdien.hpp"

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"

void Cotdien::start() { Child = gameObject().findChild("cd"); }

void Cotdien::update() {
  time += Behaviour::time().deltaTime;
  if (time < kToggleSeconds) return;
  OnOFF();
  time = 0;
}

void Cotdien::OnOFF() {
  const bool old = onoff;
  onoff = !old;
  if (Child) Child->setActive(old);
}
