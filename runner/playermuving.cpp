/*
 * Switches the runner between two per-frame modes on the class-wide isplay flag. While it is
 * false, menuFrame holds the body near its spot and now and then re-poses the figure. While it is
 * true, runFrame moves the transform forward, updates the score and clamps the position. startUp
 * records the starting z that Getscore measures from and the figure's angles that the menu pose
 * returns to, so it must run before either is used. The pause, menu and death methods steer both
 * modes through shared state: speedmuving, isplay, the body's velocity and gravity, and the
 * Animator flags.
 */
#include "runner/playermuving.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/ik_emty.hpp"
#include "runner/ikanimation.hpp"
#include "runner/manageritem.hpp"
#include "runner/slideraxspeed.hpp"
#include "shell/uimanager.hpp"
#include "track/emty.hpp"

namespace {

// The z is an offset that playagainanimation adds to the runner's own z, while x and y are used as
// they are: with the runner at z 120 the figure stands at z 113.
constexpr engine::Vec3 kMenuPosePosition{-1.25f, 0.0f, -7.0f};
constexpr float kMenuPoseRefreshSeconds = 20;

engine::Vec3 withY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }

}  // namespace

Playermuving::~Playermuving() {
  // The class-wide pointers are cleared only when they still name this object, so destroying an
  // old runner cannot wipe out a newer one that has registered itself since.
  if (player == this) player = nullptr;
  if (pl == this) pl = nullptr;
}

void Playermuving::awake() {
  // Others look the runner up in their own start; make it findable before any of them.
  player = this;
  pl = this;
}

void Playermuving::start() { startUp(); }

// Runs at scene start and again from loadinganimation, so it has to reset the run flags as well as
// look up components. Gear visuals are hidden before loaddatavan runs.
void Playermuving::startUp() {
  pl = this;
  setTranformitem();
  head = gameObject().findChild("head");
  if (playermodol) {
    rotationanimation = playermodol->transform().eulerAngles();
    posisonanimation = playermodol->transform().position();
    // Kept apart from rotationanimation because intheplaysceenmain zeroes that one's y for the
    // run; backToMenuPose restores it from this copy.
    menuRotation_ = rotationanimation;
  }
  // Zero point of the distance score: Getscore subtracts it from the current z.
  savethetranformcheckformuvingvoin = transform().position().z;
  rb = gameObject().getComponent<engine::Rigidbody>();
  if (!rb) engine::log().error("Playermuving: the runner has no Rigidbody");
  SetFLyLong(false);
  if (baycao) baycao->setActive(false);
  if (van) van->setActive(false);
  SetVan(false);
  alowjupm = true;
  touchtheship = false;
  allowcall = true;
  isplay = false;
  player = this;
  loaddatavan();
}

void Playermuving::update() {
  if (isplay) runFrame();
  else menuFrame();
}

void Playermuving::menuFrame() {
  engine::Transform& t = transform();
  // The trigger at 0.78 lies slightly below the target of 0.8, so a body resting at 0.8 is not
  // rewritten each frame.
  if (t.position().y < 0.78f) t.setPosition(withY(t.position(), 0.8f));
  // The timed re-pose runs only near the start of the track; beyond z 10 the timer stands still
  // and keeps its value.
  if (t.position().z < 10) {
    timeagainanimation += time().deltaTime;
    if (timeagainanimation >= kMenuPoseRefreshSeconds) {
      playagainanimation();
      timeagainanimation = 0;
    }
  }
  const engine::Vec3 p = t.position();
  t.setPosition({std::clamp(p.x, -3.0f, 5.0f), std::clamp(p.y, -2.0f, 4.0f), p.z});
  // Between runs nothing moves the body along the track: a crash's push-back would
  // otherwise carry it backwards, and the next run would start with a negative score.
  // (Sideways pushes stay: a stumble on the board bounces the runner while it is held.)
  if (rb) {
    const engine::Vec3 v = rb->velocity();
    if (v.z != 0) rb->setVelocity({v.x, v.y, 0.0f});
  }
}

void Playermuving::runFrame() {
  engine::Transform& t = transform();
  const float dt = time().deltaTime;
  // A time scale of 0 must not reach Getscore: base would be 0.3, and a score of 659 after 100
  // units would drop to 8.
  if (time().timeScale != 0) Getscore(time().timeScale);
  t.translate({0.0f, 0.0f, speedmuving * dt});
  // Forward motion is the transform's alone: contacts have no friction, so the push of a
  // ramp's slope would otherwise carry the runner backwards for good.
  if (rb) {
    const engine::Vec3 v = rb->velocity();
    if (v.z != 0) rb->setVelocity({v.x, v.y, 0.0f});
  }
  engine::Vec3 p = t.position();
  // The limit of 3.5 leaves one unit beyond the outer lane centres at 2.5, room for a sideways
  // bump. The tighter clamps below remove that room high up and in flight.
  p = {std::clamp(p.x, -3.5f, 3.5f), std::clamp(p.y, 0.5f, 25.0f), p.z};
  t.setPosition(p);
  if (Manageritem::van && checkdie) checkdie->transform().setPosition(p);
  if (p.y > 9) {
    p.x = std::clamp(p.x, -kLaneWidth, kLaneWidth);
    t.setPosition(p);
  }
  // This test and the height test above are repeated in heldWithinOuterLanes, which lane changes
  // rely on. Change them together, or an outward change may start that the clamp here will not let
  // finish.
  if (Manageritem::flying() || delayleftright || Slideraxspeed::IntheuseingItem) {
    p = {std::clamp(p.x, -kLaneWidth, kLaneWidth), std::clamp(p.y, -2.5f, 15.0f), p.z};
    t.setPosition(p);
  }
  if (!Manageritem::van) {
    if (downvan) downvan->setActive(false);
    // The figure's origin sits one unit below the root, the same offset intheplaysceenmain uses.
    // With the board on, this method leaves the figure's position alone.
    if (playermodol) playermodol->transform().setPosition(p - engine::Vec3{0, 1, 0});
  }
}

bool Playermuving::heldWithinOuterLanes() const {
  return transform().position().y > 9 || Manageritem::flying() || delayleftright || Slideraxspeed::IntheuseingItem;
}

void Playermuving::Getscore(float value) {
  // The score is recomputed from the whole distance on each call, so a new time scale rescales the
  // entire run. At scale 1, 1.3 cubed times 3 is 6.591 per unit, so 100 units give 659 after
  // truncation.
  const float base = value + 0.3f;
  const float travelled = transform().position().z - savethetranformcheckformuvingvoin;
  UImanager::coinmuving = static_cast<int>(base * base * base * travelled * 3.0f);
}

void Playermuving::PauseGame() {
  // Forward motion is speedmuving times the frame time, so clearing the body's velocity alone
  // would not stop the runner.
  speedmuving = 0;
  if (rb) {
    rb->setVelocity(engine::Vec3{0.0f});
    rb->setUseGravity(false);
  }
  if (animationPlayer) animationPlayer->setEnabled(false);
}

void Playermuving::ExitPause() {
  if (emty::emtyplayer) emty::emtyplayer->OntheResume();
  if (animationPlayer) animationPlayer->setEnabled(true);
  if (!rb) return;
  rb->setVelocity(engine::Vec3{0.0f});
  // Gravity and speed are derived from the flight state, not restored from values saved by
  // PauseGame: 28 without gravity in the long flight, 15 with gravity otherwise.
  const bool longFlight = Manageritem::baylongcoin;
  rb->setUseGravity(!longFlight);
  speedmuving = longFlight ? 28.0f : 15.0f;
}

void Playermuving::intheplaysceenmain() {
  engine::Transform& t = transform();
  // Only z survives. A height of 0.8 lies above both menuFrame's 0.78 trigger and runFrame's 0.5
  // floor, so neither corrects it on the next frame.
  t.setPosition({0.0f, 0.8f, t.position().z});
  posisonanimation = t.position() - engine::Vec3{0, 1, 0};
  if (checkdie) checkdie->transform().setPosition(t.position());
  rotationanimation.y = 0;
  if (playermodol) {
    playermodol->transform().setPosition(posisonanimation);
    playermodol->transform().setEulerAngles(rotationanimation);
  }
  if (animationPlayer) animationPlayer->setApplyRootMotion(false);
  setAnimBool("play", true);
  setAnimBool("again", false);
  for (const char* name : {"biinhxit1", "biinhxit2"})
    if (engine::GameObject* o = gameObject().findChild(name)) o->setActive(false);
}

void Playermuving::muvingtomodelonthestart() {
  if (playermodol) playermodol->transform().lookAt({0.0f, 0.2f, -3.3f});
  if (animationPlayer) animationPlayer->setApplyRootMotion(false);
  setAnimBool("play", true);
}

void Playermuving::playagainanimation() {
  if (!playermodol) return;
  // Beside the runner wherever it stands: the start at launch, where a run ended after MENU.
  playermodol->transform().setPosition(kMenuPosePosition + engine::Vec3{0, 0, transform().position().z});
  playermodol->transform().setEulerAngles(rotationanimation);
}

void Playermuving::backToMenuPose() {
  // Must come before the routine, whose playagainanimation calls apply rotationanimation to the
  // figure.
  rotationanimation = menuRotation_;
  // Standing at ease: neither running nor still in the crash's caught pose.
  for (const char* pose : {"play", "cut", "cash"}) setAnimBool(pose, false);
  startRoutine(repeatMenuPose());
}

void Playermuving::OpenMenu3D() {
  if (animationPlayer) animationPlayer->setEnabled(false);
  playagainanimation();
}

void Playermuving::loadinganimation() {
  if (animationPlayer) animationPlayer->setEnabled(true);
  // Posing comes before startUp because startUp reads the figure's position and angles back into
  // the stored values.
  playagainanimation();
  if (IkEmty::IKMAGNET) IkEmty::IKMAGNET->sEttaget();
  startUp();
  loaddatavan();
  setTranformitem();
  startRoutine(repeatMenuPose());
}

// Applies the pose five times, 0.02 seconds apart, so anything else that moves the figure in that
// first tenth of a second is overwritten.
engine::Routine Playermuving::repeatMenuPose() {
  for (int i = 0; i < 5; ++i) {
    playagainanimation();
    co_await engine::seconds(0.02);
  }
}

void Playermuving::runamin() {
  setAnimBool("jump", false);
  if (emty::emtyplayer) emty::emtyplayer->ExitJump();
}

void Playermuving::jupamin() { setAnimBool("jump", true); }

void Playermuving::fixanimation() { setAnimBool("again", true); }

// Clearing isplay makes the next update run menuFrame, which ends forward motion and scoring even
// though speedmuving keeps its value.
void Playermuving::Chết_Rồi() {
  IkEmty::iklegth = 0.0f;
  IkEmty::iklegth1 = 0.0f;
  IKanimation::iklegth = 0.0f;
  isplay = false;
}

void Playermuving::setAnimBool(const char* name, bool value) {
  if (animationPlayer) animationPlayer->setBool(name, value);
}

// Object pointers, menuRotation_ and revivals_ are not visited, so a tool reading the runner this
// way does not see them.
void Playermuving::visitFields(engine::FieldVisitor& v) {
  v.field("poinstart", poinstart);
  v.field("alowjupm", alowjupm);
  v.field("lastvectoryx", lastvectoryx);
  v.field("stylemuving", stylemuving);
  v.field("distince", distince);
  v.field("delayleftright", delayleftright);
  v.field("touchtheship", touchtheship);
  v.field("savethetranformcheckformuvingvoin", savethetranformcheckformuvingvoin);
  v.field("checkpositionjump", checkpositionjump);
  v.field("tranformlimzcheckjump", tranformlimzcheckjump);
  v.field("posisonanimation", posisonanimation);
  v.field("rotationanimation", rotationanimation);
  v.field("timeagainanimation", timeagainanimation);
  v.field("allowcall", allowcall);
  v.field("tranformformuvingwendie", tranformformuvingwendie);
  v.field("muvingsecon", muvingsecon);
  v.field("gocquay", gocquay);
  v.field("alowcheckvan", alowcheckvan);
  v.field("mainvectory", mainvectory);
}
