/*
 * Charges a gauge coin by coin and spends it on a timed boost. Getvalue raises the ring's fill and
 * turns the needle; once the fill is 1, ClicToMaxSpeed sets the class-wide IntheuseingItem and
 * starts DelayMaxSpeed, which drains the fill in steps and then brings speed, view and animators
 * back. Getfalse clears the same flag, which is how a running boost learns that it must stop. Two
 * pools filled by start serve the coins: icons leave Hidecoin at the front and return at its back,
 * while sound emitters take turns by index and are silenced by update.
 */
#include "runner/slideraxspeed.hpp"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/sparks.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "runner/boost_effects.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"
#include "track/makesupway.hpp"

namespace {

// 200 coins turn the needle 200 x 0.9 = 180 degrees one way and the 100 steps of a boost turn it
// 100 x 1.8 = 180 back, so a change to the charge per coin or the step count needs a matching
// change here.
constexpr float kNeedlePerCoin = -0.9f;   // degrees about z
constexpr float kNeedlePerStep = 1.8f;
constexpr double kBoostStep = 0.1;
constexpr float kDrainPerStep = 0.01f;
// Counted from 0: the ball starts to close after the 96th wait, about 9.6 s into a 10 s boost.
constexpr int kBallClosesAtStep = 95;
constexpr double kEmitterSeconds = 0.5;
constexpr double kCoolDown = 3;
constexpr float kBoostFloor = 15, kBoostLeast = 30;
constexpr float kNarrowView = 75, kWideView = 100;
constexpr int kViewSteps = 25;
constexpr double kViewStep = 0.05;
enum GaugeState { kReady = 1, kBoosting = 2, kEmpty = 3 };

bool soundOn() { return managerdata::manager && managerdata::manager->getsetting() == 1; }

void show(engine::GameObject* o, bool on) {
  if (o) o->setActive(on);
}

engine::AudioSource* ballAudio() {
  return BollEffcts::instance ? BollEffcts::instance->gameObject().getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

// Another gauge may have registered itself since; its pointer must survive the end of this one.
Slideraxspeed::~Slideraxspeed() {
  if (instance == this) instance = nullptr;
}

void Slideraxspeed::start() {
  // The flag belongs to the class, so a value left by an earlier gauge has to be cleared here.
  IntheuseingItem = false;
  instance = this;
  auto* home = makeintance ? makeintance->getComponent<engine::RectTransform>() : nullptr;
  if (home) {
    // Copied beside it and then put under it, so that no copy holds the earlier ones.
    for (int i = 0; i < kIcons; ++i) {
      engine::GameObject& icon = world().instantiate(*makeintance, makeintance->transform().parent());
      // The template's own image is switched off, so a copy must switch its image on to be seen in
      // flight.
      if (auto* image = icon.getComponent<engine::Image>()) image->setEnabled(true);
      icon.setActive(false);
      icon.addComponent<MuvingcointinItemax>().GetDich(_kim ? &_kim->transform() : nullptr);
      Hidecoin.push_back(&icon);
    }
    for (engine::GameObject* icon : Hidecoin)
      if (auto* rect = icon->getComponent<engine::RectTransform>()) rect->setParent(*home, false);
  }
  Playermuving* runner = Playermuving::player;
  if (coin && runner) {
    for (int i = 0; i < kEmitters; ++i) {
      engine::GameObject& emitter = world().instantiate(*coin, &runner->transform());
      emitter.transform().setLocalPosition(engine::Vec3{0.0f});
      emitter.setActive(false);
      HidecoininGame.push_back(&emitter);
    }
  }
}

engine::Camera* Slideraxspeed::mainCamera() const {
  engine::GameObject* o = world().findWithTag("MainCamera");
  return o ? o->getComponent<engine::Camera>() : nullptr;
}

void Slideraxspeed::update() {
  const double now = time().time;
  for (std::size_t i = 0; i < HidecoininGame.size(); ++i) {
    // Zero marks an idle emitter. The sweep stands before the isplay test below, so a sound begun
    // just before a crash is still stopped on time.
    if (emitterUntil_[i] == 0 || now < emitterUntil_[i]) continue;
    emitterUntil_[i] = 0;
    if (auto* source = HidecoininGame[i]->getComponent<engine::AudioSource>()) source->stop();
    HidecoininGame[i]->setActive(false);
  }
  Playermuving* runner = Playermuving::player;
  if (!Playermuving::isplay || !runner || !imgposition || !rectranform) return;
  if (!camera_) camera_ = mainCamera();
  if (!camera_) return;
  // The result is measured from the canvas's pivot, so half the screen is added to count from the
  // corner. With a 1080 x 1920 canvas, a centred pivot and a viewport point of (0.5, 0.25), it is
  // (0, -480), and the marker lands on (540, 480).
  const engine::Vec2 atCanvas = WorldToCanvasPosition(*rectranform, *camera_, runner->transform().position());
  const engine::Input& in = world().input();
  const engine::Vec2 half{static_cast<float>(in.screenWidth() / 2), static_cast<float>(in.screenHeight() / 2)};
  if (auto* rect = imgposition->gameObject().getComponent<engine::RectTransform>()) rect->setScreenPosition(atCanvas + half);
}

engine::Vec2 Slideraxspeed::WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                                  engine::Vec3 position) {
  const engine::Vec3 viewport = camera.worldToViewportPoint(position);
  const engine::Vec2 size = canvas.screenRect().size();
  return engine::Vec2{viewport.x, viewport.y} * size - size * canvas.pivot;
}

float Slideraxspeed::fill() const { return _imgshowmaxspeed ? _imgshowmaxspeed->fillAmount() : 0.0f; }

// The percentage is computed from the fill read back from the image, so the label agrees with the
// ring. A fill of 0.637 reads 64% while charging and 63% while draining.
void Slideraxspeed::setFill(float f, bool truncate) {
  if (!_imgshowmaxspeed) return;
  _imgshowmaxspeed->setFillAmount(f);
  const float percent = _imgshowmaxspeed->fillAmount() * 100.0f;
  // The charge rounds half to even (the default rounding mode); the drain truncates.
  const int shown = static_cast<int>(truncate ? std::trunc(percent) : std::nearbyint(percent));
  if (_Showloaddelay) _Showloaddelay->text = fmt::format("{}%", shown);
}

void Slideraxspeed::turnNeedle(float degrees) {
  if (_kim) _kim->transform().rotate({0.0f, 0.0f, degrees});
}

void Slideraxspeed::setGaugeState(int state) {
  if (!maxspeedojectanimator) return;
  if (auto* animator = maxspeedojectanimator->getComponent<engine::Animator>()) animator->setInteger("value", state);
}

void Slideraxspeed::Getvalue() {
  // A full gauge or a running boost takes no charge, but the coin still gets its sound at the end
  // of the method.
  if (fill() < 1 && !IntheuseingItem) {
    setFill(fill() + kChargePerCoin, false);
    // With every icon in flight the pool is empty, and the coin charges the gauge without one.
    if (!Hidecoin.empty() && _kim) {
      engine::GameObject* icon = Hidecoin.front();
      Hidecoin.erase(Hidecoin.begin());
      icon->setActive(true);
      if (auto* rect = icon->getComponent<engine::RectTransform>())
        if (auto* needle = _kim->getComponent<engine::RectTransform>()) rect->setParent(*needle, true);
    }
    turnNeedle(kNeedlePerCoin);
  }
  if (fill() == 1) {
    if (maxspeedojectanimator)
      if (auto* animator = maxspeedojectanimator->getComponent<engine::Animator>()) animator->setEnabled(true);
    setGaugeState(kReady);
    engine::log().info("main4");
  }
  // The increment has to follow the call, because delaycoin may reset value: at 19 it plays
  // emitter 0 and sets value to 0, so the next coin gets emitter 1.
  delaycoin(value);
  value += 1;
}

// Undoes what Getvalue did to the icon. Pass one that has left the pool: an icon still in Hidecoin
// would be listed twice and could be handed out again in mid-flight.
void Slideraxspeed::Muvingojecttotranform(engine::GameObject& oject) {
  oject.setActive(false);
  if (makeintance) {
    auto* rect = oject.getComponent<engine::RectTransform>();
    auto* home = makeintance->getComponent<engine::RectTransform>();
    if (rect && home) {
      rect->setParent(*home, false);
      rect->setScreenPosition(home->screenPosition());
    }
  }
  Hidecoin.push_back(&oject);
}

// The wrap comes before the sound test, so value stays in range with the sound off too. Playing an
// emitter that is still sounding overwrites its deadline and gives the new sound its full time.
void Slideraxspeed::delaycoin(int vl) {
  if (vl == kEmitters - 1) {
    value = 0;
    vl = 0;
  }
  if (!soundOn() || vl >= static_cast<int>(HidecoininGame.size())) return;
  engine::GameObject* emitter = HidecoininGame[static_cast<std::size_t>(vl)];
  emitter->setActive(true);
  if (auto* source = emitter->getComponent<engine::AudioSource>()) {
    source->setPitch(Soundmanager::pitchsound);
    source->play();
  }
  emitterUntil_[static_cast<std::size_t>(vl)] = time().time + kEmitterSeconds;
}

void Slideraxspeed::ClicToMaxSpeed() {
  if (fill() != 1 || Manageritem::baylongcoin) return;
  show(effctpaler, true);
  if (effctpaler)
    if (auto* ball = effctpaler->getComponent<BollEffcts>()) ball->Open();
  setGaugeState(kBoosting);
  engine::flashIn(world(), engine::Color::hex(0xfff6de));
  // The model is fetched at each start and kept in player, so that DelayMaxSpeed clears "maxspeed"
  // on the same one that received it.
  if (Playermuving* runner = Playermuving::player) player = runner->GetojectPlayer();
  engine::log().info(fmt::format("slsksksksk{}", player ? player->name() : std::string()));
  if (player)
    if (auto* animator = player->getComponent<engine::Animator>()) animator->setBool("maxspeed", true);
  // Must be true before the routine starts: its loop tests the flag first and would end without a
  // single step.
  IntheuseingItem = true;
  show(_showmaxspeed, true);
  startRoutine(DelayMaxSpeed());
  if (soundOn() && Soundmanager::soundmanager && Soundmanager::soundmanager->itemmax)
    Soundmanager::soundmanager->itemmax->play();
}

engine::Routine Slideraxspeed::DelayMaxSpeed() {
  float speed = Playermuving::speedmuving;
  // The floor is applied before doubling: a speed of 12 counts as 15 and becomes 30, while 20
  // becomes 40.
  if (speed < kBoostFloor) speed = kBoostFloor;
  speed *= 2;
  Playermuving::speedmuving = speed < kBoostLeast ? kBoostLeast : speed;
  // camerafile picks its direction from the current view, so the same call widens it here and
  // narrows it after the loop.
  startRoutine(camerafile());
  // Steps keep to deadlines of game time: short waits would snap to whole frames.
  double deadline = time().time;
  // Three things end the loop: the flag cleared by Getfalse, a run that is no longer playing, or
  // the last of the 100 steps. The code below it runs in each case.
  for (int i = 0; IntheuseingItem;) {
    turnNeedle(kNeedlePerStep);
    // The deadline advances by exactly 0.1 however late the routine wakes. If the first step ends
    // at 0.13 s, the second waits 0.07 s, so delays do not add up over the boost.
    deadline += kBoostStep;
    co_await engine::seconds(deadline - time().time);
    if (i == kBallClosesAtStep && effctpaler)
      if (auto* ball = effctpaler->getComponent<BollEffcts>()) ball->Close();
    setFill(fill() - kDrainPerStep, true);
    if (!Playermuving::isplay || ++i >= kBoostSteps) break;
  }
  // A crash ended it: the run is over, and the reset of the track ahead (which would
  // set the run going again behind the continue offer) is left to the crash's own reset.
  const bool endedByCrash = !Playermuving::isplay;
  startRoutine(camerafile());
  setGaugeState(kEmpty);
  if (player)
    if (auto* animator = player->getComponent<engine::Animator>()) animator->setBool("maxspeed", false);
  // Takes the doubling back with the same floor: 40 returns to 20 and 30 to 15, so a run that
  // boosted at 12 goes on at 15.
  const float halved = Playermuving::speedmuving * 0.5f;
  Playermuving::speedmuving = halved < kBoostFloor ? kBoostFloor : halved;
  setFill(0, true);
  if (!endedByCrash)
    if (Makesupway* track = Makesupway::makemap) track->startRoutine(track->MuvingbackAllemtyWenhaveitemVan(true));
  // Cleared before the cool-down, so coins can charge the gauge again during those 3 s.
  IntheuseingItem = false;
  engine::BoxCollider* smash = _showmaxspeed ? _showmaxspeed->getComponent<engine::BoxCollider>() : nullptr;
  // The collider goes off at once while the object stays active through the cool-down. It is
  // switched on again after the object is hidden, so the next boost finds it working.
  if (smash) smash->setEnabled(false);
  co_await engine::seconds(kCoolDown);
  if (maxspeedojectanimator)
    if (auto* animator = maxspeedojectanimator->getComponent<engine::Animator>()) animator->setEnabled(false);
  show(_showmaxspeed, false);
  if (smash) smash->setEnabled(true);
}

// The equality tests hold because the view moves in whole degrees: 25 steps of 1 lead from 75 to
// 100 or back. Each direction shifts the ball's pitch by 25 x 0.1 = 2.5, up or down. Any other
// starting view leaves both view and pitch alone.
engine::Routine Slideraxspeed::camerafile() {
  engine::Camera* camera = mainCamera();
  if (!camera) co_return;
  if (camera->fieldOfView == kNarrowView) {
    for (int i = 0; i < kViewSteps; ++i) {
      co_await engine::seconds(kViewStep);
      if (engine::AudioSource* a = ballAudio()) a->setPitch(a->pitch() + 0.1f);
      camera->fieldOfView += 1;
    }
  } else if (camera->fieldOfView == kWideView) {
    for (int i = 0; i < kViewSteps; ++i) {
      if (engine::AudioSource* a = ballAudio()) a->setPitch(a->pitch() - 0.1f);
      co_await engine::seconds(kViewStep);
      camera->fieldOfView -= 1;
    }
  }
}

// The needle is set to an absolute zero, since a crash can come at any charge. Clearing the flag
// does not cut DelayMaxSpeed off: the routine wakes from its current wait, leaves the loop and
// restores speed, view and collider itself.
void Slideraxspeed::Getfalse() {
  if (_kim) _kim->transform().setLocalEulerAngles(engine::Vec3{0.0f});
  setGaugeState(kEmpty);
  IntheuseingItem = false;
  if (_imgshowmaxspeed) _imgshowmaxspeed->setFillAmount(0);
  if (_Showloaddelay) _Showloaddelay->text = "0%";
}
