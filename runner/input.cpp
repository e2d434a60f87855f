#include "runner/input.hpp"

#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "shell/uimanager.hpp"

namespace {
constexpr float kDoubleTapSeconds = 0.2f;
}

void input::update() {
  if (Playermuving::isplay && !Manageritem::van) getinputitemvan();
}

void input::getinputitemvan() {
  const float dt = time().deltaTime;
  delaytimerforitemvan += dt;
  Playermuving* runner = Playermuving::player;
  if (!runner || Manageritem::van || Manageritem::baycoin) return;
  const engine::Vec3 at = runner->transform().position();
  if (at.y >= 11 || at.z <= -2 || !UImanager::getvan || dt == 0) return;
  const engine::Input& pointer = world().input();
  const bool pressed = pointer.pointerPressedThisFrame();
  if (pressed && alow == 0) {
    alow = 1;
    lasttimer = delaytimerforitemvan;
  }
  // Only the release of a press seen here: a finger lifted after a blind spell (a flight,
  // a pause, a re-arm while held) would make the next single press a double tap.
  if (pointer.pointerReleasedThisFrame() && alow == 1 && alow1 == 0) alow1 = 1;
  if (pressed && alow == 1 && alow1 == 1) {
    secontme = delaytimerforitemvan;
    if (delaytimerforitemvan - lasttimer <= kDoubleTapSeconds && !Manageritem::baycoin)
      startRoutine(startBoardNextFrame());
    startRoutine(rearm());
  }
}

engine::Routine input::startBoardNextFrame() {
  co_await engine::nextFrame();
  // The runner is looked up after the wait, because it may have gone during that frame.
  if (Playermuving* runner = Playermuving::player) runner->startRoutine(runner->delayfordestroiitemmain());
}

engine::Routine input::rearm() {
  co_await engine::seconds(1);
  alow = 0;
  alow1 = 0;
}
