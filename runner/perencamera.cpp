/*
 * Moves the camera rig behind the runner and runs the timed steps that open a run. playallgame
 * starts checkstart, which enables the follow and waits for the runner, and delaydisball, which
 * slows time and starts folowTaget to bring the rig into place. These routines never move the rig
 * themselves: they change offsets and damping factors, and lateUpdate applies those on each frame
 * of a run.
 */
#include "runner/perencamera.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "runner/camerafolow.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "shell/uimanager.hpp"
#include "track/emty.hpp"
#include "track/mapitro.hpp"

Perencamera::~Perencamera() {
  if (managerscen == this) managerscen = nullptr;
}

void Perencamera::start() {
  managerscen = this;
  // The class-wide values outlive an instance, so a new rig has to reset them.
  heightDamping2 = 3.0f;
  isfolowwenstartnew = false;
  distance = 5;
  isfolowsoll = true;
  alow = true;
  amin = gameObject().getComponent<engine::Animator>();
  if (target) menuOffset_ = transform().position() - target->position();
}

void Perencamera::backToMenu() {
  if (!target) return;
  transform().setPosition(target->position() + menuOffset_);
  if (Camerafolow* eye = Camerafolow::camfolowplayer) eye->backToMenu();
}

void Perencamera::lateUpdate() {
  Playermuving* runner = Playermuving::player;
  if (!runner || !Playermuving::isplay || !target || !isfolowwenstartnew) return;
  const float dt = time().deltaTime;
  const engine::Vec3 at = target->position();
  // Above 5 the rig rides closer over the runner: at y 6 it aims for 8, at 4.5 for 7.5. Below 4,
  // and in flight, height keeps its last value.
  if (!Manageritem::flying()) {
    if (at.y > 5) height = 2;
    else if (at.y >= 4) height = 3;
  }
  const engine::Vec3 rig = transform().position();
  const float y = engine::lerp(rig.y, at.y + height, heightDamping * dt);
  const float x = engine::lerp(rig.x, at.x + height1, heightDamping1 * dt);
  // height2 at -5 and distance at 5 mean the same spot behind the runner, so going rigid only
  // removes the remaining lag. A negative distance puts the rig in front.
  const float z = isfolowsoll ? engine::lerp(rig.z, at.z + height2, heightDamping2 * dt) : at.z - distance;
  transform().setPosition({x, y, z});
}

void Perencamera::playallgame() {
  if (!alow) return;
  height = 3;
  amin = gameObject().getComponent<engine::Animator>();
  if (Playermuving::player) Playermuving::player->intheplaysceenmain();
  if (emty::emtyplayer) emty::emtyplayer->startRoutine(emty::emtyplayer->animationrunplay());
  startRoutine(delaydisball());
  startRoutine(checkstart());
  // delaydisball raises this again after its first wait, so it must not be cleared any later than
  // that.
  alow = false;
}

// Polls up to 100 times, nominally for 0.5 s. Until isplay is set, lateUpdate leaves the rig where
// it is.
engine::Routine Perencamera::checkstart() {
  isfolowwenstartnew = true;
  for (int i = 0; i < 100; ++i) {
    co_await engine::seconds(0.005);
    if (Playermuving::isstartnow) {
      Playermuving::isplay = true;
      co_return;
    }
  }
}

engine::Routine Perencamera::delaydisball() {
  // Only the presence of the "hd" setting counts here, not its value.
  world().time().timeScale = world().settings().has("hd") ? 0.8f : 0.6f;
  startRoutine(folowTaget());
  UImanager::coinforuplv = 2000;
  co_await engine::seconds(1.5);
  if (amin) amin->setEnabled(false);  // the follow takes over from the animation
  alow = true;
  co_await engine::seconds(3);
}

engine::Routine Perencamera::folowTaget() {
  Playermuving* runner = Playermuving::player;
  if (runner && runner->transform().position().z < 10) {
    for (int step = 0; step < 100; ++step) {
      co_await engine::seconds(0.002);
      // The test still passes at 15, so a ramp in whole steps ends at 16.
      if (Playermuving::speedmuving <= 15) Playermuving::speedmuving += 1;
      if (heightDamping2 <= 25) {
        heightDamping2 += 1;
        // Rising from 3 in steps of 1, the damping hits 20 exactly after 17 steps; a fractional
        // step could miss this equality and leave the rig damped.
        if (heightDamping2 == 20) {
          isfolowsoll = false;
          co_return;
        }
      }
    }
    co_return;
  }
  // A restart down the track: the rig stands in front of the runner and swings behind it.
  Camerafolow::speed = 100;
  distance = -5;
  height1 = 3;
  co_await engine::seconds(0.5);
  // 25 steps take distance from -5 to 5 and height1 from 3 to 0. After 12 of them they are -0.2
  // and 1.56, so the rig is aimed beside the runner as it passes.
  for (int step = 0; step < 25; ++step) {
    co_await engine::seconds(0.02);
    distance += 0.4f;
    height1 -= 0.12f;
  }
  Camerafolow::speed = 5;
  // Exact values replace the rounding error left by the repeated float additions.
  distance = 5;
  height1 = 0;
  co_await engine::seconds(1);
  Camerafolow::speed = 1.5f;
}

void Perencamera::DeleteIItemFly() { startRoutine(fastVerticalLater()); }

engine::Routine Perencamera::fastVerticalLater() {
  co_await engine::seconds(2);
  // At 1/60 s per frame this closes about 8% of the height gap each frame, against under 2% with
  // GetItemFly's 1.
  heightDamping = 5.0f;
}

void Perencamera::ShowEffcts(bool value) {
  if (EffctsFly) EffctsFly->setActive(value);
}

void Perencamera::locktheagain() {
  if (amin) amin->setBool("again", false);
}

void Perencamera::HidemapItro() {
  if (mapitro::instance) mapitro::instance->HidemapItro();
}

void Perencamera::OpenUIAnimation() {
  if (UImanager::uimanager)
    if (auto* a = UImanager::uimanager->gameObject().getComponent<engine::Animator>()) a->setEnabled(true);
  engine::log().info("main3");
}

// Covers per-instance values only; heightDamping and heightDamping2 are class-wide and do not pass
// through here.
void Perencamera::visitFields(engine::FieldVisitor& v) {
  v.field("distance", distance);
  v.field("height", height);
  v.field("height1", height1);
  v.field("height2", height2);
  v.field("heightDamping1", heightDamping1);
  v.field("isfolowsoll", isfolowsoll);
  v.field("alow", alow);
}
