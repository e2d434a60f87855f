// What the runner's body touches, the crash and death poses, and the resets of a
// continue and of the end of a run.

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/camerafolow.hpp"
#include "runner/ik_emty.hpp"
#include "runner/ikanimation.hpp"
#include "runner/manageritem.hpp"
#include "runner/myani.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "runner/slideraxspeed.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"
#include "shell/uimanager.hpp"
#include "track/emty.hpp"
#include "track/makesupway.hpp"

namespace {

constexpr float kCrashHeight = 7;  // contacts begun this high never crash
constexpr double kOneFrame = 0.001;
// Each pass waits about one frame, so backtoleft() and backtoright() give up after a thousand
// frames if the runner never reaches its lane.
constexpr int kBackToLaneFrames = 1000;

void setCameraHeight(float height) {
  if (Perencamera::managerscen) Perencamera::managerscen->height = height;
}

void shakeCamera() {
  if (Camerafolow* camera = Camerafolow::camfolowplayer) camera->startRoutine(camera->Effect());
}

void playPolice() {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayPoliceSound();
}

// The chaser counts the stumble and runs up for one window.
void callChaser() {
  emty* chaser = emty::emtyplayer;
  if (!chaser) return;
  chaser->startatact();
  chaser->startRoutine(chaser->alowcalltheactact());
  chaser->startRoutine(chaser->animationrunplay());
}

// The tags "mai", "die", "die2" and "headship" are left out because onCollisionEnter() handles
// them by rules of their own.
bool isStumbleTag(const engine::GameObject& o) {
  return o.compareTag("ship") || o.compareTag("shipnotdie") || o.compareTag("thanhchan") || o.compareTag("cau");
}

}  // namespace

// Jump permission and ramp climbing come first and do not depend on the crash rules. Walls are
// handled at any height, everything after them only below kCrashHeight. The chaser comes last
// because its call depends on whether a board took the hit.
void Playermuving::onCollisionEnter(const engine::Collision& contact) {
  engine::GameObject* other = contact.gameObject;
  if (!other) return;
  if (other->compareTag("speeditem")) world().destroy(*other);
  climbSlope(contact);
  // Restored before the early return below, so a landing gives the jump back even when isplay is
  // false. Jump() and FixJump() take it away.
  alowjupm = true;
  if (!isplay && !Slideraxspeed::IntheuseingItem) return;
  const float y = transform().position().y;
  // While this flag is set, laneChange() ignores a swipe outward from an outer lane. The end of a
  // flight sets it, and a contact below 5 lets such swipes through again.
  if (y < 5) delayleftright = false;
  setAnimBool("down", true);
  if (other->compareTag("wall")) {
    setAnimBool("jump", false);
    bounceOffEdge(contact);
  }
  // The limit itself counts as high: at y 7.0 the contact ends here, at 6.9 it goes on to the
  // crash rules. The "upcamera" gravity switch is skipped up there too.
  if (y >= kCrashHeight) return;

  // Read once: the steps below clear the flag, and a hit the board absorbed must
  // not then bring the chaser, whose catch would end the run after all.
  const bool boardProtected = Manageritem::van;
  const bool stumble = isStumbleTag(*other);
  // With a board the hit goes to checkhaveitemvan(), which sets the runner back and uses the board
  // up; without one it ends in crash().
  if (other->compareTag("mai")) {
    setAnimBool("jump", false);
    Manageritem::baycoin = false;
    if (!Manageritem::van) crash();
    else startRoutine(checkhaveitemvan());
  }
  // A board does not help against these tags: its flag is dropped and crash() follows. Only
  // Manageritem::flying() lets the runner through, and the police sound plays even then.
  for (const char* deadly : {"die", "die2"}) {
    if (!other->compareTag(deadly)) continue;
    playPolice();
    if (Manageritem::flying()) continue;
    if (downvan) downvan->setActive(false);
    Manageritem::van = false;
    crash();
  }
  if (stumble) {
    if (!Manageritem::van) crash();
    else startRoutine(checkhaveitemvan());
    shakeCamera();
    bounceBack();
  }
  // The lane snap can be started together with the bounce because it first waits until the
  // sideways speed has fallen to 1 or less.
  if (stumble || other->compareTag("headship")) {
    Manageritem::baylongcoin = false;
    startRoutine(backtotruposison());
    // Landing on a roof is no hit: the board rides on.
    if (stumble) Manageritem::van = false;
  }
  // Gravity comes back when onCollisionExit() sees the contact with this tag end, or earlier if
  // the runner jumps.
  if (other->compareTag("upcamera")) {
    if (checkdie) checkdie->transform().setPosition(transform().position());
    if (rb) rb->setUseGravity(false);
  }
  if (stumble && !Manageritem::flying() && emty::emtyplayer && emty::alowcallhere) {
    playPolice();
    if (!boardProtected) callChaser();
  }
}

// After a change toward +x, lastvectoryx is positive, so a face with normal (-1, 0, 0) gives a
// negative product and the runner bounces. A floor normal (0, 1, 0) fails the 0.7 test. A product
// of zero, as when lastvectoryx is 0, does nothing.
void Playermuving::bounceOffEdge(const engine::Collision& contact) {
  // A side face pushes the runner back the way its last lane change came, as a stumble
  // does, without the crash or the chaser: an outward swipe costs nothing but the bump.
  if (!rb || std::abs(contact.normal.x) < 0.7f || lastvectoryx * contact.normal.x >= 0) return;
  bounceBack();
}

// Undoes the last lane change by reversing its sideways speed: a change made at +10 is sent back
// at -10. The watcher started here ends the motion at poinstart, the x where laneChange() began.
// With lastvectoryx at 0 there is no way back to run, so no watcher starts.
void Playermuving::bounceBack() {
  startRoutine(touchshipanimation());
  if (rb) rb->setVelocity({-lastvectoryx, 0.0f, 0.0f});
  if (lastvectoryx > 0) startRoutine(backtoright());
  else if (lastvectoryx < 0) startRoutine(backtoleft());
  touchtheship = true;  // the lane-change supervisor stops: this takes over
}

void Playermuving::climbSlope(const engine::Collision& contact) {
  // Only a ramp's walkable face that looks back along the track: floor seams give
  // slightly tilted normals too, and must not make the runner hop.
  const engine::Vec3 n = contact.normal;
  // The lower bound on n.y limits the climb to faces of at most 60 degrees and also keeps the
  // division below away from zero.
  if (!rb || !isplay || !contact.gameObject->compareTag("taucat") || n.y < 0.5f || n.z > -0.05f) return;
  // The upward speed that matches the forward speed on this slope. With speedmuving 20 and a
  // normal of (0, 0.8, -0.6) it is 20 * 0.6 / 0.8 = 15.
  const float climb = speedmuving * -n.z / n.y;
  const engine::Vec3 v = rb->velocity();
  // The speed is only ever raised, so a jump that already rises faster than the ramp is not
  // slowed.
  if (v.y < climb) rb->setVelocity({v.x, climb, v.z});
}

void Playermuving::onCollisionStay(const engine::Collision& contact) {
  engine::GameObject* other = contact.gameObject;
  if (!other) return;
  // Repeated for as long as the contact lasts, since gravity keeps eating up the climb speed given
  // on entry.
  climbSlope(contact);
  // Renews the jump permission while the runner stands here. FixJump() may clear it after takeoff,
  // and without this it would take a fresh contact to get it back.
  if (other->compareTag("wall") || other->compareTag("headship")) {
    alowjupm = true;
    setAnimBool("jump", false);
  }
  if (other->compareTag("taungang") && checkdie) checkdie->transform().setPosition(transform().position());
}

void Playermuving::onCollisionExit(const engine::Collision& contact) {
  if (contact.gameObject && contact.gameObject->compareTag("upcamera") && rb) rb->setUseGravity(true);
}

// The gear goes first and the chaser is called before enterthedie(), which then gives that same
// chaser its OnanimationCash() call and clears isplay.
void Playermuving::crash() {
  ExitAllItem();
  shakeCamera();
  callChaser();
  enterthedie();
}

engine::Routine Playermuving::touchshipanimation() {
  setAnimBool("touchship", true);
  co_await engine::seconds(0.1);
  setAnimBool("touchship", false);
}

// Serves a bounce after a change toward -x: the runner is below poinstart and travels back up to
// it.
engine::Routine Playermuving::backtoleft() {
  engine::Transform& t = transform();
  for (int i = 0; i < kBackToLaneFrames; ++i) {
    co_await engine::seconds(kOneFrame);
    engine::Vec3 p = t.position();
    // The upper bound is poinstart itself, so a frame that overshoots lands exactly on it and ends
    // the loop. With poinstart 0, an x of 0.3 becomes 0.
    p.x = std::clamp(p.x, poinstart - kLaneWidth, poinstart);
    t.setPosition(p);
    if (p.x >= poinstart) break;
  }
  // Also reached when the loop gave up, so the runner never keeps the bounce speed.
  if (rb) rb->setVelocity(engine::Vec3{0.0f});
}

// The mirror of backtoleft() after a change toward +x: the runner comes down from above poinstart,
// which is the lower bound of the clamp here.
engine::Routine Playermuving::backtoright() {
  engine::Transform& t = transform();
  for (int i = 0; i < kBackToLaneFrames; ++i) {
    co_await engine::seconds(kOneFrame);
    engine::Vec3 p = t.position();
    p.x = std::clamp(p.x, poinstart, poinstart + kLaneWidth);
    t.setPosition(p);
    if (p.x <= poinstart) break;
  }
  if (rb) rb->setVelocity(engine::Vec3{0.0f});
}

// Recovery after a board took a hit. alowcheckvan keeps further contacts from starting a second
// recovery until this one has finished, roughly 0.8 seconds later.
engine::Routine Playermuving::checkhaveitemvan() {
  if (!Manageritem::van || !alowcheckvan) co_return;
  alowcheckvan = false;
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayAgain();
  isplay = false;
  transform().translate({0.0f, 0.0f, -1.0f});
  if (Makesupway::makemap) Makesupway::makemap->startRoutine(Makesupway::makemap->MuvingbackAllemtyWenhaveitemVan(true));
  const engine::Vec3 p = transform().position();
  transform().setPosition({p.x, 3.5f, p.z});
  engine::CapsuleCollider* body = capsule();
  // With the collider and gravity off, the runner neither touches anything nor drops from the
  // height of 3.5 during the short wait that follows.
  if (body) body->setEnabled(false);
  if (rb) {
    rb->setVelocity(engine::Vec3{0.0f});
    rb->setUseGravity(false);
  }
  if (Camerafolow* camera = Camerafolow::camfolowplayer) camera->Intanceectff();
  co_await engine::seconds(0.01);
  setCameraHeight(3);
  if (body) body->setEnabled(true);
  if (rb) rb->setUseGravity(true);
  co_await engine::seconds(0.3);
  // After a "mai" hit the flag survives until here, so contacts in the meantime still count as
  // protected. After a stumble onCollisionEnter() has already cleared it.
  Manageritem::van = false;
  SetVan(false);
  setAnimBool("van", false);
  // setalowvan() stored these angles when the board was taken.
  if (playermodol) playermodol->transform().setEulerAngles(gocquay);
  co_await engine::seconds(0.5);
  alowcheckvan = true;
}

// The full end of a run: it stops the body, reports the loss to the HUD and leaves "die" as the
// one pose flag set among the four below.
void Playermuving::enterthedie() {
  if (rb) rb->setVelocity(engine::Vec3{0.0f});
  setCameraHeight(3);
  isplay = false;
  if (emty::emtyplayer) emty::emtyplayer->OnanimationCash();
  gettranformofplayerforitemvantomuving = transform().position().z;
  Camerafolow::isdowham = false;
  if (UImanager::uimanager) UImanager::uimanager->Lost();
  setAnimBool("die", true);
  setAnimBool("jump", false);
  setAnimBool("cut", false);
  setAnimBool("again", false);
  if (myanimodel && myanimodel->playermodol) myanimodel->playermodol->setActive(false);
}

// A shorter form of enterthedie(): the velocity, the other pose flags and the second model stay as
// they are, and Lost() is not called.
void Playermuving::Enterdieinfart() {
  setCameraHeight(3);
  isplay = false;
  if (emty::emtyplayer) emty::emtyplayer->OnanimationCash();
  gettranformofplayerforitemvantomuving = transform().position().z;
  Camerafolow::isdowham = false;
  setAnimBool("die", true);
}

void Playermuving::playnowthehere() {
  // DelaytoFixAnimation() compares this count between its waits, so raising it ends a fall pose
  // still being repeated, even before isplay is true again.
  ++revivals_;
  setAnimBool("play", true);
  for (const char* name : {"again", "die", "flylong", "van", "bay"}) setAnimBool(name, false);
  if (animationPlayer) animationPlayer->setApplyRootMotion(false);
  transform().translate({0.0f, 4.0f, 0.0f});
  if (playermodol) {
    playermodol->transform().setEulerAngles(rotationanimation);
    // Placed after the lift, one unit below the body: a runner at y 0.8 rises to 4.8 and the model
    // goes to 3.8.
    playermodol->transform().setPosition(transform().position() - engine::Vec3{0, 1, 0});
  }
  if (engine::CapsuleCollider* c = capsule()) c->setEnabled(true);
  if (rb) rb->setUseGravity(true);
  // A value left over from a bounce would make the next CheckStop() quit after its first step.
  touchtheship = false;
}

engine::Routine Playermuving::playagain(int vlalue) {
  world().time().timeScale = 1;
  setAnimBool("again", false);
  setAnimBool("play", true);
  setAnimBool("die", false);
  engine::Transform& t = transform();
  const float z = t.position().z;
  // Before z 100 this is the distance to the point (0, 0, 100) plus 40: from (0, 0, 40) it is 60 +
  // 40 = 100. Further on, checkshowx takes the place of that point: 300 - 200 + 40 = 140.
  if (z < 100) tranformformuvingwendie = glm::distance(t.position(), engine::Vec3{0, 0, 100}) + 40;
  else tranformformuvingwendie = Makesupway::checkshowx - z + 40;
  muvingsecon = 50;
  Makesupway* track = Makesupway::makemap;
  // The reset clears the pool next frame and then places a fresh pattern itself.
  const bool resetPlacesPattern = track && track->callback;
  if (track) track->startRoutine(track->MuvingbackAllemtyWendie());
  Makesupway::backtobehigh = -1.0f;

  posisonanimation = {0.0f, 0.2f, posisonanimation.z};
  t.setPosition({0.0f, 0.8f, t.position().z});
  posisonanimation = t.position() - engine::Vec3{0, 1, 0};
  if (checkdie) checkdie->transform().setPosition(t.position());
  if (playermodol) playermodol->transform().setPosition(posisonanimation);
  rotationanimation.y = 0;
  if (playermodol) playermodol->transform().setEulerAngles(rotationanimation);
  if (animationPlayer) animationPlayer->setApplyRootMotion(false);
  // Needs more than 30 units between the runner and checkshowx: at z 100 a value of 131 asks for a
  // pattern, 130 does not.
  const bool wantsPattern = track && Makesupway::checkshowx > t.position().z + 30;

  OurtCut();
  const engine::Vec3 p = t.position();
  t.setPosition({0.0f, p.y + 1, p.z});
  Makesupway::backtobehigh = 1.0f;
  // A pattern started under the reversed factor would land behind the runner, and the
  // reset would hide its first object next frame: ask only when no reset follows.
  if (wantsPattern && !resetPlacesPattern) track->randumtheemty();
  // Gravity and the colliders are switched on only after this wait, when the runner has its new
  // position.
  co_await engine::seconds(0.5);

  if (rb) rb->setUseGravity(true);
  if (engine::CapsuleCollider* c = capsule()) c->setEnabled(true);
  if (head)
    if (auto* c = head->getComponent<engine::Collider>()) c->setEnabled(true);
  // The value 1 adds to the stored mark, for example 100 + 50 = 150 more; any other value restarts
  // the mark at the current z.
  if (vlalue == 1) savethetranformcheckformuvingvoin += tranformformuvingwendie + 50;
  else savethetranformcheckformuvingvoin = t.position().z;
  if (emty::emtyplayer) emty::emtyplayer->Agan();
  if (playermodol) playermodol->transform().setEulerAngles(rotationanimation);
  posisonanimation.x = 0;
  posisonanimation.y = 0;
  touchtheship = false;
}

void Playermuving::backtodie() {
  if (checkdie) checkdie->transform().setPosition(transform().position());
}

void Playermuving::OurtCut() { setAnimBool("cash", false); }

void Playermuving::Inthecatch() {
  if (!playermodol) return;
  playermodol->transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  // The offset is subtracted, so a runner at (0, 1, 10) has its model at (-0.5, 0, 9.4).
  playermodol->transform().setPosition(transform().position() - engine::Vec3{0.5f, 1.0f, 0.6f});
}

engine::Routine Playermuving::OntheCasth() {
  // Stays set when the routine ends; OurtCut() or the next Jump() clears it.
  setAnimBool("cash", true);
  co_await engine::nextFrame();
}

engine::Routine Playermuving::DelaytoFixAnimation() {
  // A continue stands the runner up before the run resumes: the fall pose must not
  // come back over it.
  const int revival = revivals_;
  // Ten passes of 0.1 seconds repeat the pose for about a second at most.
  for (int i = 0; i < 10 && !isplay && revival == revivals_; ++i) {
    setAnimBool("cut", true);
    setAnimBool("die", true);
    setAnimBool("again", false);
    co_await engine::seconds(0.1);
  }
}

// Adds one board to the saved stock; setalowvan() takes one out when a board is used.
void Playermuving::surf() {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->Getitemplay();
  startRoutine(EffectWenHavaeItem());
  if (managerdata::manager) managerdata::manager->savevan(1);
}

// Hides the gear and zeroes the IK values. The Manageritem flags are not changed here, so a caller
// that needs them cleared must do it itself.
void Playermuving::ExitAllItem() {
  IkEmty::iklegth = 0.0f;
  IkEmty::iklegth1 = 0.0f;
  IKanimation::iklegth = 0.0f;
  for (engine::GameObject* o : {magnet1, magnet2, baycaodai, baycao, giayleft, giayrigh})
    if (o) o->setActive(false);
  SetVan(false);
}

void Playermuving::clicontheplayagainseleckey() {
  setAnimBool("play", true);
  setAnimBool("again", false);
  setAnimBool("die", false);
}
