/*
 * Moves the chaser by changing folow::distance in small timed steps and keeps its state in
 * class-wide flags. A chase window closes in, waits and falls back; startatact counts stumbles in
 * die and turns a count of 2 into a catch through OnanimationCash. ResutTranformemty undoes the
 * follower and pose changes that a catch makes.
 */
#include "track/emty.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "runner/camerafolow.hpp"
#include "runner/followers.hpp"
#include "runner/ik_emty.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "shell/inthepanelpause.hpp"
#include "shell/uimanager.hpp"

namespace {

constexpr double kOneFrame = 0.0001;
constexpr int kEaseSteps = 100;
constexpr float kClose = 2;
constexpr float kFar = 10;

}  // namespace

emty::~emty() {
  // A later chaser may already have registered itself, and its pointer must stay.
  if (emtyplayer == this) emtyplayer = nullptr;
}

void emty::start() {
  emtyplayer = this;
  if (!con) con = gameObject().findChild("pCylinder17");
  if (!amin) amin = gameObject().getComponentInChildren<engine::Animator>(true);
  // Class-wide values outlive the object, so a new chaser resets them here.
  alowcallhere = true;
  isactac = false;
  isfolowplayer = false;
  die = 1;
}

void emty::update() {
  if (!isactac || !playertaget) return;
  // Ends the approach at 2 units behind: with the target at z 100, from z 98 on.
  if (transform().position().z >= playertaget->transform().position().z - 2) {
    setAnim("play", false);
    isactac = false;
  }
}

engine::Routine emty::intheplay() {
  show(true);
  setAnim("play", true);
  for (int step = 0; folow::distance > kClose && step < kEaseSteps; ++step) {
    folow::distance -= 0.2f;
    co_await engine::seconds(kOneFrame);
  }
}

engine::Routine emty::animationrunplay() {
  show(true);
  for (int step = 0; folow::distance > kClose && step < kEaseSteps; ++step) {
    folow::distance -= 0.2f;
    co_await engine::seconds(kOneFrame);
  }
  setAnim("play", true);
  isfolowplayer = true;
  for (int k = 0;; ++k) {
    co_await engine::seconds(0.1);
    if (inthepanelpause::fixFlylong) {
      co_await engine::seconds(3);
      inthepanelpause::fixFlylong = false;
    }
    // k is 31 at the first pass that can leave here, after 32 waits of 0.1 s. If no run is on
    // then, the next line ends the routine with isfolowplayer and die left as they are.
    if (k > 30 && Playermuving::isplay) break;
    if (k + 1 >= 32) co_return;
  }
  isfolowplayer = false;
  die = 0;
  co_await engine::seconds(0.02);
  for (int step = 0; folow::distance < kFar && step < kEaseSteps; ++step) {
    folow::distance += 0.1f;
    co_await engine::seconds(0.001);
  }
  if (Playermuving::isplay) show(false);
}

void emty::startatact() {
  // From the 1 that start and Agan set, one call reaches 2; after a chase window has cleared die,
  // it takes two.
  die += 1;
  if (die != 2) return;
  OnanimationCash();
  Camerafolow::isdowham = false;
  // With van set the catch animation has still been started, but the run is not ended.
  if (!Manageritem::van) {
    if (UImanager::uimanager) UImanager::uimanager->Lost();
    if (Playermuving* runner = Playermuving::player) {
      runner->enterthedie();
      runner->startRoutine(runner->DelaytoFixAnimation());
    }
  }
  die = 0;
}

engine::Routine emty::alowcalltheactact() {
  alowcallhere = false;
  co_await engine::seconds(0.1);
  alowcallhere = true;
}

void emty::OnanimationCash() {
  setAnim("cut", true);
  Playermuving* runner = Playermuving::player;
  if (runner) runner->startRoutine(runner->OntheCasth());
  // The side lanes stand at x -2.5 and 2.5, so -2 picks out the left one; without a runner the
  // other branch is used.
  const bool leftLane = runner && runner->transform().position().x <= -2;
  folow::distance = 0.5f;
  if (!leftLane) {
    IkEmty::iklegth = 1.0f;
    folow::height1 = -1.3f;
  } else {
    IkEmty::iklegth1 = 1.0f;
    folow::height1 = 0.5f;
  }
  if (runner) runner->Inthecatch();
  transform().setEulerAngles({0.0f, leftLane ? -160.0f : 120.0f, 0.0f});
}

void emty::Agan() {
  transform().translate({0.0f, 0.0f, -10.0f});
  isactac = true;
  isfolowplayer = false;
  alowcallhere = true;
  die = 1;
}

void emty::exittheactack() {
  isfolowplayer = false;
  die = 0;
  show(false);
}

void emty::ResutTranformemty() {
  folow::distance = kFar;
  IkEmty::iklegth = 0.0f;
  IkEmty::iklegth1 = 0.0f;
  folow::height1 = 0.0f;
  transform().setEulerAngles(engine::Vec3{0.0f});
  setAnim("cut", false);
}

void emty::jump() { setAnim("jump", true); }

void emty::ExitJump() { setAnim("jump", false); }

void emty::OnthePause() {
  if (amin) amin->setEnabled(false);
}

void emty::OntheResume() {
  if (amin) amin->setEnabled(true);
}

void emty::setAnim(const char* name, bool value) {
  if (amin) amin->setBool(name, value);
}

void emty::show(bool visible) {
  if (con) con->setActive(visible);
}
