/*
 * Turns the runner's moves into animator flags, which stay set until rebot clears them.
 */
#include "runner/myani.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"

namespace {
constexpr const char* kJumps[] = {"jump0", "jump1", "jump2", "jump3", "jump4"};
}

void myani::start() {
  if (!animator) animator = gameObject().getComponent<engine::Animator>();
}

void myani::set(const char* name, bool value) {
  if (animator) animator->setBool(name, value);
}

void myani::jump() {
  // From i = -1 the calls set jump0, jump1, jump2, jump3, jump4, then jump1 again; the remainder
  // keeps i within 0..3, so i + 1 never passes the table's end.
  if (i < 0) {
    set(kJumps[0], true);
    i = 0;
    return;
  }
  set(kJumps[i + 1], true);
  i = (i + 1) % 4;
}

void myani::slide() { set("crouch", true); }

void myani::diefun() {
  if (playermodol) playermodol->setActive(false);
  if (die) die->setActive(true);
}

void myani::rebot() {
  for (const char* name : kJumps) set(name, false);
  set("crouch", false);
  set("rebote", true);
  set("rebote", false);
}
