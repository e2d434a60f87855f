// Lane changes, the lane snap, jump and roll of the runner.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/manageritem.hpp"
#include "runner/myani.hpp"
#include "runner/playermuving.hpp"
#include "shell/soundmanager.hpp"
#include "track/emty.hpp"

namespace {

// Waits shorter than any frame: the routine resumes on the next frame.
constexpr double kOneFrame = 0.0001;
// Counts resumptions, not time. When it runs out, the lane change goes ahead anyway.
constexpr int kLaneChangeWaitFrames = 1000;
// Twenty waits of 0.02 seconds give 0.4 seconds. A 2.5 lane at the default sideways speed of 20
// needs 0.125, so a clear change ends well inside the limit.
constexpr int kSupervisorSteps = 20;
constexpr int kSnapPhysicsSteps = 300;
constexpr int kJumpRetries = 20;
constexpr int kShoeCapChecks = 200;

}  // namespace

void Playermuving::playSwipe() {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlaySwipe();
}

engine::Routine Playermuving::Muvingleft() { return laneChange(+1); }

engine::Routine Playermuving::Muvingright() { return laneChange(-1); }

// Waits for sideways motion to die down, records the starting x, sets the velocity and hands over
// to CheckStop, which ends the change one lane width away. Direction is +1 or -1 and multiplies
// both the lane limit and the speed.
engine::Routine Playermuving::laneChange(int direction) {
  // A swipe toward -x restarts a stopped or slow runner.
  if (direction < 0 && speedmuving < 10) speedmuving = 15;
  engine::Transform& t = transform();
  // Held within the outer lanes, an outward change could never measure a lane's width.
  const auto heldAtOuterLane = [&] {
    const float outerLane = direction * kLaneWidth;
    const float x = t.position().x;
    return heldWithinOuterLanes() && (direction > 0 ? x >= outerLane : x <= outerLane);
  };
  if (heldAtOuterLane()) {
    co_await engine::nextFrame();
    co_return;
  }
  if (direction > 0 && speedmuving <= 5) co_return;
  if (!rb) co_return;
  playSwipe();

  // Let a previous lane change finish first.
  for (int counter = 0; counter < kLaneChangeWaitFrames;) {
    co_await engine::seconds(kOneFrame);
    const engine::Vec3 v = rb->velocity();
    // A leftover sideways speed of up to 1 counts as finished and is zeroed; the vertical part is
    // kept so a jump or fall carries on.
    if (-1 <= v.x && v.x <= 1) {
      rb->setVelocity({0.0f, v.y, 0.0f});
      break;
    }
    const float x = t.position().x;
    // At the outer lane the clamp in runFrame can hold the body in place while its velocity stays
    // high, so the speed test alone would keep waiting. Exact comparison can match because the
    // clamp and the lane snap write precisely this value.
    if ((Manageritem::flying() || Manageritem::giay) && (x == -kLaneWidth || x == kLaneWidth)) {
      rb->setVelocity({0.0f, v.y, 0.0f});
      break;
    }
    ++counter;
  }
  if (heldAtOuterLane()) co_return;  // the change it was queued behind ended there

  // Taken after the wait, because CheckStop measures and clamps from here. An x read during the
  // previous change would put the target between lanes.
  poinstart = t.position().x;
  if (!(Manageritem::baycoin && Manageritem::baylongcoin)) t.translate({0.0f, 0.0f, 0.2f});
  const float vx = direction * mainvectory;
  const float y = t.position().y;
  const float vy = rb->velocity().y;
  // Vertical speed depends on height: up to 3.9 it is kept, between 3.9 and 4.3 the body is lifted
  // at 5, and from 4.3 up it sinks at 3.5 unless flying. At y 4.1 the runner therefore rises while
  // crossing.
  if (y <= 3.9f) rb->setVelocity({vx, vy, 0.0f});
  else if (y < 4.3f) rb->setVelocity({vx, 5.0f, 0.0f});
  else rb->setVelocity({vx, Manageritem::flying() ? 0.0f : -3.5f, 0.0f});

  // CheckStop reads this to know which way to push again, 1 for +x and 0 for -x, so it is set
  // before that routine starts.
  stylemuving = direction > 0 ? 1 : 0;
  if (direction > 0) startRoutine(jumptoleftorright(Manageritem::van ? "amintorightvan" : "amintoright"));
  else startRoutine(jumptoleftorright(Manageritem::van ? "amintoleftvan" : "amintoleft"));
  lastvectoryx = vx;
  startRoutine(CheckStop());
}

engine::Routine Playermuving::CheckStop() {
  distince = 0;
  touchtheship = false;  // a bump before this change is not this one's
  if (!rb) co_return;
  engine::Transform& t = transform();
  for (int counter = 0; counter < kSupervisorSteps; ++counter) {
    const engine::Vec3 v = rb->velocity();
    // Sideways speed lost on the way, for instance when Jump writes zero into x, is restored here.
    // The push also sets vertical speed to zero.
    if (-1 < v.x && v.x < 1) rb->setVelocity({stylemuving == 1 ? mainvectory : -mainvectory, 0.0f, 0.0f});
    co_await engine::seconds(0.02);
    engine::Vec3 p = t.position();
    // Cuts off overshoot so the distance test can be met exactly: from poinstart -2.5, an x of 0.3
    // becomes 0 and distince is 2.5.
    p.x = std::clamp(p.x, poinstart - kLaneWidth, poinstart + kLaneWidth);
    t.setPosition(p);
    distince = std::fabs(p.x - poinstart);
    if (distince >= kLaneWidth) {
      // Stopping first lets backtotruposison pass its own test, which wants a sideways speed of at
      // most 1.
      rb->setVelocity(engine::Vec3{0.0f});
      startRoutine(backtotruposison());
      co_return;
    }
    if (touchtheship) {
      touchtheship = false;  // the contact handling has taken over
      co_return;
    }
  }
}

// Snaps x to the nearest lane once sideways motion has settled. If it does not settle within the
// step limit, x is left alone, but the rotation is still straightened.
engine::Routine Playermuving::backtotruposison() {
  if (!rb) co_return;
  bool settled = false;
  for (int i = 0; i < kSnapPhysicsSteps && !settled; ++i) {
    co_await engine::physicsStep();
    settled = std::fabs(rb->velocity().x) <= 1;
  }
  engine::Transform& t = transform();
  if (settled) {
    const engine::Vec3 p = t.position();
    const float toLeft = std::fabs(p.x + kLaneWidth);
    const float toMiddle = std::fabs(p.x);
    const float toRight = std::fabs(p.x - kLaneWidth);
    // Ties prefer -2.5, then 0.
    float lane = kLaneWidth;
    // At x 1.4 the distances are 3.9, 1.4 and 1.1, so the lane is 2.5. At x 1.25 middle and right
    // tie at 1.25, and the middle wins.
    if (toLeft <= toMiddle && toLeft <= toRight) lane = -kLaneWidth;
    else if (toMiddle <= toRight) lane = 0.0f;
    t.setPosition({lane, p.y, p.z});
  }
  if (t.eulerAngles() != engine::Vec3{0.0f}) t.setEulerAngles(engine::Vec3{0.0f});
}

// The parameter hides the integer field of the same name; here it is a move name that picks an
// Animator flag and how long it stays on. An unknown name ends the routine without effect.
engine::Routine Playermuving::jumptoleftorright(std::string stylemuving) {
  const char* parameter = nullptr;
  double seconds = 0;
  if (stylemuving == "amintoright") parameter = "muvinftoright", seconds = 0.3;
  else if (stylemuving == "amintoleft") parameter = "muvingtolef", seconds = 0.25;
  else if (stylemuving == "amintorightvan") parameter = "phaitruot", seconds = 0.4;
  else if (stylemuving == "amintoleftvan") parameter = "traitruot", seconds = 0.4;
  if (!parameter) co_return;
  setAnimBool(parameter, true);
  co_await engine::seconds(seconds);
  setAnimBool(parameter, false);
}

void Playermuving::Jump() {
  if (Manageritem::flying() || !alowjupm || !rb) return;
  rb->setUseGravity(true);
  setAnimBool("cash", false);
  setAnimBool("die", false);
  // Blocks a second jump while this one is under way.
  alowjupm = false;
  transform().translate({0.0f, 0.0f, 0.2f});
  checkpositionjump = transform().position().y;
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayJump();
  if (myanimodel) myanimodel->jump();
  jupamin();
  if (emty::emtyplayer) emty::emtyplayer->jump();
  engine::PhysicsWorld& physics = world().physics();
  if (!Manageritem::giay) {
    // Launch speed and world gravity work as a pair: 15 against 40 peaks about 2.8 units up.
    // Gravity belongs to the physics world, so the change reaches other bodies that use gravity
    // too.
    rb->setVelocity({0.0f, 15.0f, 0.0f});
    physics.setGravity({0.0f, -40.0f, 0.0f});
  } else {
    // Uncapped, 27 against a gravity of 15 would rise about 24 units, which is why delayforjumpdow
    // is started to cut the climb.
    rb->setVelocity({0.0f, 27.0f, 0.0f});
    physics.setGravity({0.0f, -15.0f, 0.0f});
    startRoutine(delayforjumpdow());
  }
  setAnimBool("down", false);
  startRoutine(FixJump());
}

// Confirms on a later frame that the launch took hold. Another velocity write, such as the push in
// CheckStop with its zero vertical speed, can cancel it, in which case an upward speed is set
// again.
engine::Routine Playermuving::FixJump() {
  for (int tries = 0; tries < kJumpRetries;) {
    co_await engine::seconds(kOneFrame);
    if (!rb) co_return;
    if (rb->velocity().y > 1) {
      alowjupm = false;
      co_return;
    }
    rb->setVelocity({0.0f, 15.0f, 0.0f});
    ++tries;
  }
}

engine::Routine Playermuving::delayforjumpdow() {
  // Each wait lasts at least until the next frame, so this limit is in practice a number of
  // frames, not 0.2 seconds.
  for (int i = 0; i < kShoeCapChecks; ++i) {
    co_await engine::seconds(0.001);
    // With tranformlimzcheckjump at 1 the climb is cut at height 8; the weaker gravity then starts
    // the fall from rest.
    if (transform().position().y >= tranformlimzcheckjump + 7) {
      if (rb) rb->setVelocity(engine::Vec3{0.0f});
      world().physics().setGravity({0.0f, -9.8f, 0.0f});
      co_return;
    }
  }
}

engine::Routine Playermuving::Muvingdow() {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayRoll();
  if (myanimodel) myanimodel->slide();
  if (Manageritem::flying()) co_return;
  setAnimBool("die", false);
  // The low shape shrinks from the top: its lower end stays near -0.95 (standing: about -0.97),
  // while the upper end drops from about 0.8 to 0.05. The feet keep their contact with the ground.
  setCapsule(kLow);
  if (!Manageritem::van) {
    setAnimBool("nam", true);
  } else {
    if (downvan) downvan->setActive(true);
    SetVan(false);
    setAnimBool("downhavevan", true);
  }
  // Drives the body down at once, so a roll during a jump cuts the jump short; sideways speed is
  // dropped as well.
  if (rb) rb->setVelocity({0.0f, Manageritem::giay ? -25.0f : -20.0f, 0.0f});
  co_await engine::seconds(0.5);
  if (!Manageritem::giay) setCapsule(kStanding);
  // The board state is read again because it may have changed during the half second. For the same
  // reason both roll flags are cleared below, whichever was set.
  if (Manageritem::van) {
    SetVan(true);
    if (downvan) downvan->setActive(false);
  }
  setAnimBool("nam", false);
  setAnimBool("downhavevan", false);
}

engine::CapsuleCollider* Playermuving::capsule() const {
  return gameObject().getComponent<engine::CapsuleCollider>();
}

void Playermuving::setCapsule(const CapsuleShape& shape) {
  engine::CapsuleCollider* c = capsule();
  if (!c) return;
  c->setCenter(shape.center);
  c->setRadius(shape.radius);
  c->setHeight(shape.height);
}
