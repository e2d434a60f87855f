// Power-up effects on the runner: the pick-up flash, shoes, magnet, board and flights.

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "runner/ikanimation.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"
#include "shell/uimanager.hpp"

namespace {

void playItemSound() {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->Getitemplay();
}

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
  IKanimation::iklegth = 1.0f;
  if (IKanimation::IKMAGNET) IKanimation::IKMAGNET->SetIKnamCham();
  show({magnet, magnet1, magnet2}, true);
}

// The flights' climbs and ends arrive with the flight pick-ups.
engine::Routine Playermuving::delaydestroiitem() { co_return; }
engine::Routine Playermuving::exitdelaydestroiitem() { co_return; }
engine::Routine Playermuving::delaydestroiitemlong() { co_return; }
engine::Routine Playermuving::exitdelaydestroiitemlong() { co_return; }

engine::Routine Playermuving::delayfordestroiitemmain() {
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

void Playermuving::setalowvan() {
  if (managerdata::manager) managerdata::manager->savevan(-1);
  SetVan(true);
  setAnimBool("van", true);
  gocquay = transform().eulerAngles();
  if (playermodol) playermodol->transform().translate({0.0f, 0.3f, 0.0f});
}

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
