/*
 * Runs the title animation as a chain of routines: start collects the children of load, riseAll
 * launches one rise per item, the last rise to stop launches exitAll, and that sends the items
 * left before hiding the object. The running counters tell one routine when the others have
 * finished.
 */
#include "shell/openitrotxt.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

constexpr double kItemGap = 0.05;
constexpr int kRiseSteps = 100;
constexpr float kRisePixels = 15;
constexpr double kHold = 1.5;
constexpr int kExitSteps = 100;
constexpr float kExitPixels = 10;

engine::RectTransform* rectOf(engine::GameObject* item) {
  return item ? item->getComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void openitrotxt::start() {
  amin = gameObject().getComponent<engine::Animator>();
  text.clear();
  if (load)
    for (engine::Transform* child : load->transform().children()) text.push_back(&child->gameObject());
  startopen();  // the title's own opening
}

void openitrotxt::startopen() {
  exitStarted_ = false;
  startRoutine(riseAll());
}

engine::Routine openitrotxt::riseAll() {
  for (engine::GameObject* item : text) {
    startRoutine(rise(item));
    co_await engine::seconds(kItemGap);
  }
}

engine::Routine openitrotxt::rise(engine::GameObject* item) {
  // x keeps growing over repeated openings, hence the remainder test below: with 8 items it passes
  // at 8 and at 16. It also holds back the exit when an early item stops before the next has
  // started, as at x = 1.
  ++x;
  ++risesRunning_;
  const int heightPixels = world().input().screenHeight();
  // The integer division drops the last digit: a height of 1085 gives 108, so the target is 432.
  // From y = 0, 29 steps of 15 reach 435 and the loop stops.
  const float top = 4.0f * static_cast<float>(heightPixels / 10);
  engine::RectTransform* rect = rectOf(item);
  // An item without a RectTransform skips the loop but is still counted, so it cannot hold up the
  // exit.
  for (int step = 0; rect && step < kRiseSteps && rect->screenPosition().y < top; ++step) {
    rect->setScreenPosition(rect->screenPosition() + engine::Vec2{0, kRisePixels});
    co_await engine::seconds(0.001);
  }
  --risesRunning_;
  // One exit, once every rise of this opening has stopped.
  if (risesRunning_ == 0 && !text.empty() && x % static_cast<int>(text.size()) == 0 && !exitStarted_) {
    exitStarted_ = true;
    startRoutine(exitAll());
  }
}

engine::Routine openitrotxt::exitAll() {
  co_await engine::seconds(kHold);
  for (engine::GameObject* item : text) {
    startRoutine(slideOff(item));
    co_await engine::seconds(kItemGap);
  }
  if (amin) amin->setBool("exir", true);
  // Hiding the title stops its routines: the letters finish their slide first.
  co_await engine::until([this] { return slidesRunning_ == 0; });
  off();
}

engine::Routine openitrotxt::slideOff(engine::GameObject* item) {
  ++slidesRunning_;
  engine::RectTransform* rect = rectOf(item);
  for (int step = 0; rect && step < kExitSteps; ++step) {
    rect->setScreenPosition(rect->screenPosition() - engine::Vec2{kExitPixels, 0});
    co_await engine::seconds(0.01);
  }
  --slidesRunning_;
}

void openitrotxt::off() { gameObject().setActive(false); }
