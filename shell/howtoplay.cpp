/*
 * Watches the runner's z each update and starts one hand sweep per threshold, each guarded by a
 * flag that is cleared as it fires. All sweeps move the same hand image, so a sweep can be given
 * the flag of the next hint and gives way once that is cleared. Outside a run the object hides
 * itself.
 */
#include "shell/howtoplay.hpp"

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "runner/playermuving.hpp"
#include "track/makesupway.hpp"

namespace {

constexpr float kRightAt = 7.89f, kLeftAt = 28, kUpAt = 40, kDownAt = 55;
constexpr float kNormalPace = 0.8f;

}  // namespace

howtoplay::~howtoplay() {
  if (Howtoplay == this) Howtoplay = nullptr;
}

void howtoplay::awake() { Howtoplay = this; }

engine::Image* howtoplay::hand() const { return howtostyle ? howtostyle->getComponent<engine::Image>() : nullptr; }

void howtoplay::update() {
  Playermuving* runner = Playermuving::player;
  if (!Playermuving::isplay || !runner) {
    gameObject().setActive(false);
    return;
  }
  if (!Makesupway::isnewgame) return;
  const float z = runner->transform().position().z;
  const engine::Input& input = world().input();
  const float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
  const float halfW = static_cast<float>(input.screenWidth() / 2), halfH = static_cast<float>(input.screenHeight() / 2);
  if (z > kRightAt && rightbol) {
    rightbol = false;
    // Leftbol is passed by address: the left hint clears it when it fires, which ends this sweep.
    // Left alone, 70 steps move the hand 1400 pixels and take its alpha from 1 to about 0.3.
    startRoutine(sweep({{0, halfH}, 0, {20, 0}, -0.01f, 0.004, 70, &Leftbol}));
  }
  if (z > kLeftAt && Leftbol) {
    Leftbol = false;
    startRoutine(sweep({{w, halfH}, 180, {-20, 0}, -0.01f, 0.004, 70, &upbol}));
  }
  if (z > kUpAt && upbol) {
    upbol = false;
    startRoutine(sweep({{halfW, 0}, 90, {0, 20}, -0.01f, 0.004, 100, nullptr}));
  }
  if (z > kDownAt && downbol) {
    downbol = false;
    place({halfW, h}, -90);
    startRoutine(sweepDown());
  }
}

void howtoplay::place(engine::Vec2 pixels, float angle) {
  if (howtostyle)
    if (auto* rect = howtostyle->getComponent<engine::RectTransform>()) rect->setScreenPosition(pixels);
  if (howtostylerotay) howtostylerotay->transform().setEulerAngles({0, 0, angle});
  // The sweep before has left the image faded, so each hint starts again from full alpha.
  if (engine::Image* image = hand()) image->color.a = 1;
}

void howtoplay::move(engine::Vec2 pixels) {
  if (!howtostyle) return;
  if (auto* rect = howtostyle->getComponent<engine::RectTransform>())
    rect->setScreenPosition(rect->screenPosition() + pixels);
}

void howtoplay::fadeBy(float alpha) {
  if (engine::Image* image = hand()) image->color.a += alpha;
}

engine::Routine howtoplay::sweep(Sweep s) {
  place(s.start, s.angle);
  co_await engine::seconds(0.001);
  co_await engine::seconds(0.004);
  for (int i = 0; i < s.steps; ++i) {
    // Tested before each step, so that two sweeps do not pull the one hand in different
    // directions.
    if (s.stopWhenCleared && !*s.stopWhenCleared) co_return;
    move(s.step);
    fadeBy(s.fade);
    co_await engine::seconds(s.wait);
  }
}

engine::Routine howtoplay::sweepDown() {
  for (int i = 0;; ++i) {
    fadeBy(-0.005f);
    move({0, -20});
    // Leaves after the hundredth step without a last wait: 2000 pixels down in all, with alpha
    // lowered by about 0.5.
    if (i == 99) break;
    co_await engine::seconds(0.0015);
  }
  time().timeScale = kNormalPace;
  gameObject().setActive(false);
}
