// What the runner's body meets in trigger volumes: coins, the items on the track and
// the scenery zones that move the follow camera.

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/sparks.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/ikanimation.hpp"
#include "runner/manageritem.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "runner/slideraxspeed.hpp"
#include "shell/managerdata.hpp"
#include "shell/missionsettings.hpp"
#include "shell/soundmanager.hpp"
#include "shell/uimanager.hpp"
#include "track/chekdestroi.hpp"
#include "track/makesupway.hpp"

namespace {

constexpr float kShortTrailAhead = 40;  // the short flight's coins start this far past the item
// Measured from the item's z, like the short one: a long-flight item at z 100 starts its coins at
// 150.
constexpr float kLongTrailAhead = 50;

// Trigger zones share this one value: entering sets 1 or 0 and leaving sets 3, with no record of
// the height before.
void setCameraHeight(float height) {
  if (Perencamera::managerscen) Perencamera::managerscen->height = height;
}

void burstItem(const engine::GameObject& item) {
  engine::burstIn(item.world(), item.transform().position(), engine::Color::hex(0xfff4c9));
}

// Sound and burst together; the shoe and magnet branches call burstItem alone.
void playItemSound(const engine::GameObject& item) {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->Getitemplay();
  burstItem(item);
}

void reportMissions(std::initializer_list<int> missions) {
  if (missionsettings* m = missionsettings::instance)
    for (int i : missions) m->missionachv(i);
}

// Hidden, not destroyed: pool coins go back to the generator's ring.
void hideCoin(engine::GameObject& coin) { coin.setActive(false); }

}  // namespace

// The two marker names are checked before the coin is hidden, and a marker still counts as a coin.
// One coin adds 2 to the HUD total while x2coin is set, otherwise 1.
void Playermuving::collectCoin(engine::GameObject& coin) {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayCoinSound();
  engine::burstIn(world(), coin.transform().position(), engine::Color::hex(0xffd23f));
  if (coin.name() == "coinend") startRoutine(exitdelaydestroiitem());
  if (coin.name() == "coinendtem2") startRoutine(exitdelaydestroiitemlong());
  hideCoin(coin);
  // The object stays alive after being hidden, so its behaviour and first child are switched off
  // separately; code that reuses the coin has to turn them on again.
  if (auto* behaviour = coin.getComponent<Chekdestroi>()) behaviour->setEnabled(false);
  if (coin.transform().childCount() > 0) coin.transform().child(0)->gameObject().setActive(false);
  UImanager::coin += Manageritem::x2coin ? 2 : 1;
  if (Slideraxspeed::instance) Slideraxspeed::instance->Getvalue();
}

// Tags are tested one after another without else, and each branch does its own clean-up. HUD
// timers and coin trails run as routines on the HUD and the track, not on the runner, and a
// missing HUD or track skips only its own part of a pick-up.
void Playermuving::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  UImanager* hud = UImanager::uimanager;
  Makesupway* track = Makesupway::makemap;
  // Read up front because the short-flight branch needs it after it has asked for the item to be
  // destroyed.
  const float itemZ = o.transform().position().z;
  if (o.compareTag("backmap")) {
    setCameraHeight(1);
    if (track) track->startRoutine(track->CreaTeCoinInmap5());
  }
  // Changes only the animation; alowjupm and the body's velocity are untouched.
  if (o.compareTag("down")) setAnimBool("jump", true);
  if (o.compareTag("coin")) collectCoin(o);
  if (o.compareTag("iteamgiay")) {
    burstItem(o);
    GetGiay();
    world().destroy(o);
    if (hud) hud->startRoutine(hud->delayslideritemgiay(0));
  }
  if (o.compareTag("x2coin")) {
    startRoutine(EffectWenHavaeItem());
    playItemSound(o);
    world().destroy(o);
    if (hud) hud->startRoutine(hud->delayslideritemx2(0));
  }
  if (o.compareTag("namcham")) {
    burstItem(o);
    GetIkmagnet();
    world().destroy(o);
    if (hud) hud->startRoutine(hud->delayslideritemhut(0));
    // The magnet missions count magnet pick-ups.
    if (missionsettings* m = missionsettings::instance) ++m->magnuts;
    reportMissions({1, 6, 9});
  }
  // allowcall is false from the moment either flight begins, so a short-flight item met then is
  // left on the track, neither used nor destroyed.
  if (o.compareTag("bay") && allowcall) {
    world().destroy(o);
    startRoutine(EffectWenHavaeItem());
    if (IKanimation::IKMAGNET) IKanimation::IKMAGNET->SetIKBay();
    IKanimation::iklegth1 = 1.0f;
    IKanimation::iklegth = 1.0f;
    playItemSound(o);
    // Removes leftover run, jump or lane-change speed before the flight routine takes over the
    // body.
    if (rb) rb->setVelocity(engine::Vec3{0.0f});
    allowcall = false;
    startRoutine(delaydestroiitem());
    if (track) track->startRoutine(track->creacoinforitemfly(itemZ + kShortTrailAhead));
    Manageritem::baycoin = true;
  }
  if (o.compareTag("hopqua")) {
    startRoutine(EffectWenHavaeItem());
    playItemSound(o);
    Manageritem::box = true;
    world().destroy(o);
  }
  if (o.compareTag("key")) {
    playItemSound(o);
    startRoutine(EffectWenHavaeItem());
    if (managerdata::manager) managerdata::manager->savekey(1);
    reportMissions({2, 4});
    world().destroy(o);
  }
  if (o.compareTag("baycao")) {
    setAnimBool("van", false);
    if (track) track->startRoutine(track->createcoinforitemflylong(itemZ + kLongTrailAhead));
    // The long flight does not test allowcall, so it can replace a short one. The short flight's
    // flag, arm pose, animation and visual are cleared first, with gravity left off because the
    // runner stays in the air.
    if (Manageritem::baycoin) {
      Manageritem::baycoin = false;
      if (IKanimation::IKMAGNET) IKanimation::IKMAGNET->Deleteikbay();
      setAnimBool("bay", false);
      if (rb) {
        rb->setMass(1);
        rb->setUseGravity(false);
      }
      if (baycao) baycao->setActive(false);
    }
    startRoutine(EffectWenHavaeItem());
    playItemSound(o);
    // Also keeps short-flight items from being picked up during the long flight.
    allowcall = false;
    world().destroy(o);
    startRoutine(delaydestroiitemlong());
  }
  if (o.compareTag("van")) {
    startRoutine(EffectWenHavaeItem());
    if (managerdata::manager) managerdata::manager->savevan(1);
    startRoutine(delayfordestroiitemmain());
    world().destroy(o);
  }
  if (o.compareTag("dowleft")) setCameraHeight(0);
}

// Repeats the height for as long as the contact lasts, so "backmap" wins over an overlapping zone:
// leaving "dowleft" sets 3, and the next stay call brings it back to 1.
void Playermuving::onTriggerStay(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  if (o.compareTag("backmap")) setCameraHeight(1);
  // A coin still active while touching the runner is hidden without being counted; counting
  // happens only in collectCoin.
  if (o.compareTag("coin")) hideCoin(o);
}

void Playermuving::onTriggerExit(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  // Both zones return to the same height of 3, whichever was left.
  if (o.compareTag("backmap") || o.compareTag("dowleft")) setCameraHeight(3);
  if (o.compareTag("coin")) hideCoin(o);
}
