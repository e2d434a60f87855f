// Power-up effects on the runner: the pick-up flash, shoes, magnet, board and flights.

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/camerafolow.hpp"
#include "runner/ikanimation.hpp"
#include "runner/manageritem.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"
#include "shell/uimanager.hpp"
#include "track/emty.hpp"

namespace {

constexpr float kCruiseHeight = 14.9f;  // both flights cruise here
constexpr float kShortClimbSpeed = 7;   // units per second
constexpr float kJetpackClimbSpeed = 20;
constexpr int kClimbSteps = 500;        // a climb gives up after this many frames
constexpr float kDipFromHeight = 4;     // a flight started this high dips the camera first
constexpr float kJetpackSpeedUp = 13;
constexpr float kJetpackCruiseSpeed = 30;
constexpr float kJetpackSlowFrom = 22;
constexpr float kJetpackSlowDown = 12;

void playItemSound() {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->Getitemplay();
}

// Null entries are skipped, so callers can pass object fields without checking them.
void show(std::initializer_list<engine::GameObject*> objects, bool on) {
  for (engine::GameObject* o : objects)
    if (o) o->setActive(on);
}

}  // namespace

engine::Routine Playermuving::EffectWenHavaeItem() {
  show({itemeffct}, true);
  co_await engine::seconds(0.6);
  show({itemeffct}, false);
}

// The low capsule stays on with the shoes: Muvingdow() returns to the standing shape after a roll
// only when Manageritem::giay is false.
void Playermuving::GetGiay() {
  startRoutine(EffectWenHavaeItem());
  playItemSound();
  setCapsule(kLow);
  setAnimBool("rungiay", true);
  show({giayleft, giayrigh}, true);
}

void Playermuving::GetIkmagnet() {
  startRoutine(EffectWenHavaeItem());
  playItemSound();
  // Goes back to 0 in stopanimationitem() when "hutcoin" ends, or in ExitAllItem() on a crash.
  IKanimation::iklegth = 1.0f;
  if (IKanimation::IKMAGNET) IKanimation::IKMAGNET->SetIKnamCham();
  show({magnet, magnet1, magnet2}, true);
}

void Playermuving::setColliders(bool on) {
  if (engine::CapsuleCollider* body = capsule()) body->setEnabled(on);
}

// Without gravity the runner holds its cruise height. Each flight passes true at its start, and
// its exit routine passes false.
void Playermuving::setFlightBody(bool flying) {
  if (!rb) return;
  rb->setMass(flying ? 0.0f : 1.0f);
  rb->setUseGravity(!flying);
}

// The board is lost for good, while the shoes depend on clearShoes: with false they are only
// hidden and their flag stays, which lets exitdelaydestroiitem() put them on again.
void Playermuving::dropGroundGear(bool clearShoes) {
  if (Manageritem::van) {
    // The angles come from setalowvan(), so the model is turned back before the board's flag and
    // pose go.
    if (playermodol) playermodol->transform().setEulerAngles(gocquay);
    Manageritem::van = false;
    setAnimBool("van", false);
    SetVan(false);
  }
  if (Manageritem::giay) {
    if (clearShoes) Manageritem::giay = false;
    show({giayleft, giayrigh}, false);
  }
}

void Playermuving::startFlightDip() {
  if (transform().position().y < kDipFromHeight) return;
  if (Camerafolow* camera = Camerafolow::camfolowplayer) camera->startRoutine(camera->dowcamwenFly());
}

// The short flight's climb. The body is freed from collisions and gravity first, then lifted by
// hand, and endShortClimb() fixes the height and turns the collider back on. The exit is a
// separate routine.
engine::Routine Playermuving::delaydestroiitem() {
  if (Perencamera::managerscen) Perencamera::managerscen->GetItemFly();
  show({Rightcheck, LeftCheck}, false);
  // Stays off for the whole climb, so the runner can rise past whatever is above it.
  setColliders(false);
  show({baycao}, true);
  setFlightBody(true);
  setAnimBool("bay", true);
  setAnimBool("down", false);
  if (emty::emtyplayer) emty::emtyplayer->exittheactack();
  Camerafolow::speed = 4.0f;
  dropGroundGear(false);  // the camera clears the shoes' flag while the runner flies
  startFlightDip();
  for (int step = 0; step < kClimbSteps && transform().position().y < kCruiseHeight; ++step) {
    // Scaled by the frame time, so the climb takes equally long at any frame rate. At 0.02 seconds
    // a frame each pass adds 0.14, and rising from 0 to 14.9 takes 107 passes, well inside
    // kClimbSteps.
    transform().translate({0.0f, kShortClimbSpeed * time().deltaTime, 0.0f});
    co_await engine::seconds(0.001);
  }
  // Also when the climb gave up: the runner must not cruise without its colliders.
  endShortClimb();
  // The camera keeps its raised speed for one more second after the climb.
  co_await engine::seconds(1);
  Camerafolow::speed = 1.0f;
}

void Playermuving::endShortClimb() {
  if (Perencamera::managerscen) Perencamera::managerscen->DeleteIItemFly();
  if (rb) rb->setVelocity(engine::Vec3{0.0f});
  const engine::Vec3 p = transform().position();
  // The last step usually overshoots, 14.98 in the case of 107 passes of 0.14, and a climb that
  // gave up falls short; both end at exactly the cruise height.
  transform().setPosition({p.x, kCruiseHeight, p.z});
  setColliders(true);
}

engine::Routine Playermuving::exitdelaydestroiitem() {
  // Outward swipes from an outer lane are ignored from here until a contact below 5 clears the
  // flag in onCollisionEnter().
  delayleftright = true;
  show({Rightcheck, LeftCheck}, true);
  if (IKanimation::IKMAGNET) IKanimation::IKMAGNET->Deleteikbay();
  setAnimBool("bay", false);
  // If the long flight is on, it still needs a body without gravity, so the end of the short one
  // must not bring it back.
  if (!Manageritem::baylongcoin) setFlightBody(false);
  show({baycao}, false);
  co_await engine::nextFrame();
  // The flag outlived the flight because dropGroundGear() was called with false.
  if (Manageritem::giay) {
    setAnimBool("rungiay", true);
    show({giayleft, giayrigh}, true);
  }
  co_await engine::seconds(1);
  allowcall = true;
  co_await engine::seconds(1);
}

// The long flight follows the order of delaydestroiitem() but climbs faster, raises the forward
// speed and ends the shoes for good, so nothing is put back on afterwards.
engine::Routine Playermuving::delaydestroiitemlong() {
  setColliders(false);
  show({Rightcheck, LeftCheck}, false);
  Manageritem::baylongcoin = true;
  setAnimBool("van", false);
  SetFLyLong(true);
  setAnimBool("flylong", true);
  setAnimBool("down", false);
  setFlightBody(true);
  dropGroundGear(true);
  startFlightDip();
  if (emty::emtyplayer) emty::emtyplayer->exittheactack();
  if (rb) rb->setVelocity(engine::Vec3{0.0f});
  Camerafolow::speed = 4.0f;
  if (Perencamera::managerscen) Perencamera::managerscen->ShowEffcts(true);
  // Holds for the climb only; the value goes down to 2 once the cruise height is reached.
  Perencamera::heightDamping = 100.0f;
  // Applies during the climb, after which endJetpackClimb() replaces the sum with the fixed cruise
  // speed.
  speedmuving += kJetpackSpeedUp;
  for (int step = 0; step < kClimbSteps; ++step) {
    // Repeated on every pass, so a board that something else shows during the climb disappears
    // again on the next one.
    SetVan(false);
    setAnimBool("van", false);
    if (transform().position().y >= kCruiseHeight) break;
    transform().translate({0.0f, kJetpackClimbSpeed * time().deltaTime, 0.0f});
    co_await engine::seconds(0.0005);
  }
  // Also when the climb gave up: the timer must run and the colliders come back.
  endJetpackClimb();
  Perencamera::heightDamping = 2.0f;
  co_await engine::seconds(2);
  Camerafolow::speed = 1.0f;
}

void Playermuving::endJetpackClimb() {
  // The HUD routine starts only after the climb, so the time spent rising is not taken from the
  // flight.
  if (UImanager* hud = UImanager::uimanager) hud->startRoutine(hud->delayslideritembay(0));
  if (Perencamera::managerscen) Perencamera::managerscen->DeleteIItemFly();
  speedmuving = kJetpackCruiseSpeed;
  const engine::Vec3 p = transform().position();
  transform().setPosition({p.x, kCruiseHeight, p.z});
  setColliders(true);
  if (rb) rb->setVelocity(engine::Vec3{0.0f});
}

engine::Routine Playermuving::exitdelaydestroiitemlong() {
  delayleftright = true;
  setAnimBool("flylong", false);
  if (Perencamera::managerscen) Perencamera::managerscen->ShowEffcts(false);
  show({Rightcheck, LeftCheck}, true);
  setFlightBody(false);
  SetFLyLong(false);
  Manageritem::baylongcoin = false;
  // From the cruise speed of 30 this leaves 18. A runner already below 22 keeps its speed.
  if (speedmuving >= kJetpackSlowFrom) speedmuving -= kJetpackSlowDown;
  allowcall = true;
  co_await engine::seconds(2);
}

engine::Routine Playermuving::delayfordestroiitemmain() {
  // With no board in stock nothing is shown and nothing is taken from the stock.
  if (managerdata::manager && managerdata::manager->getvan() > 0) {
    setalowvan();
    // The board protects only while the HUD's hoverboard timer holds its flag.
    startRoutine(delayfordestroiiteam(0, "van"));
  }
  co_await engine::nextFrame();
}

engine::Routine Playermuving::delayfordestroiiteam(int value, std::string nameiteam) {
  if (UImanager* hud = UImanager::uimanager) hud->startRoutine(hud->delayslideritem(value, nameiteam));
  co_await engine::seconds(value);
}

// Takes a board from the stock without checking that there is one; delayfordestroiitemmain() does
// that before the call.
void Playermuving::setalowvan() {
  if (managerdata::manager) managerdata::manager->savevan(-1);
  SetVan(true);
  setAnimBool("van", true);
  // Kept so that the model can be turned back when the board ends, whether by a hit, a flight or
  // stopanimationitem().
  gocquay = transform().eulerAngles();
  if (playermodol) playermodol->transform().translate({0.0f, 0.3f, 0.0f});
}

// The given animation flag is cleared for every item. The second name picks the gear and the
// Manageritem flag to end, and a name not listed here changes nothing more.
void Playermuving::stopanimationitem(const std::string& nameitemanimation, const std::string& nameitem) {
  setAnimBool(nameitemanimation.c_str(), false);
  if (nameitem == "van") {
    if (playermodol) {
      playermodol->transform().setEulerAngles(gocquay);
      playermodol->transform().translate({0.0f, -0.8f, 0.0f});
    }
    Manageritem::van = false;
    setAnimBool("van", false);
    SetVan(false);
  } else if (nameitem == "giay") {
    Manageritem::giay = false;
    setAnimBool("rungiay", false);
    show({giayleft, downvan, giayrigh}, false);
  } else if (nameitem == "x2coin") {
    Manageritem::x2coin = false;
  } else if (nameitem == "hutcoin") {
    show({magnet, magnet1, magnet2}, false);
    IKanimation::iklegth = 0.0f;
    Manageritem::hutcoin = false;
  }
}
