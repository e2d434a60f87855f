#include "shell/uimanager.hpp"

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/services/services.hpp"
#include "runner/followers.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "shell/soundmanager.hpp"
#include "track/emty.hpp"
#include "track/managernewsceen.hpp"
#include "track/mapitro.hpp"

UImanager::~UImanager() {
  if (uimanager == this) uimanager = nullptr;
  if (instance == this) instance = nullptr;
}

void UImanager::awake() {
  instance = this;
  if (world().parts().services) world().services().setTargetFrameRate(frameRate);
}

void UImanager::start() {
  uimanager = this;
  getvan = true;
  alowcall = true;
  selectkey = false;
  coinmuving = 0;
  coin = 0;
  time().timeScale = 1.0f;
  if (startbutton) startbutton->setActive(true);
}

void UImanager::play() {
  if (Playermuving::isplay || starting_) return;
  starting_ = true;
  startRoutine(startRun());
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayXe();
  ManagernewSceen::startmuvingbus = true;
  if (Playermuving::player) Playermuving::player->surf();
}

engine::Routine UImanager::startRun() {
  if (mapitro::instance) mapitro::instance->Muvingship();
  if (emty::emtyplayer) emty::emtyplayer->startRoutine(emty::emtyplayer->intheplay());
  folow::distance = 10.0f;
  co_await engine::seconds(0.3);
  if (ManagernewSceen::Intance) ManagernewSceen::Intance->TaiNan();
  co_await engine::seconds(1);
  starting_ = false;
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayPoliceSound();
  Playermuving::isplay = true;
  Playermuving::speedmuving = 5.0f;
  Playermuving* runner = Playermuving::player;
  if (runner) runner->muvingtomodelonthestart();
  // The rig's start animation would call this; the run starts without waiting for it.
  if (Perencamera::managerscen) Perencamera::managerscen->playallgame();
  if (startbutton) startbutton->setActive(false);
  if (emty* chaser = emty::emtyplayer) {
    chaser->actac();
    chaser->startRoutine(chaser->animationrunplay());
    emty::die = 1;
  }
}

engine::Routine UImanager::delayslideritemhut(int) { co_return; }
engine::Routine UImanager::delayslideritemx2(int) { co_return; }
engine::Routine UImanager::delayslideritemgiay(int) { co_return; }
engine::Routine UImanager::delayslideritembay(int) { co_return; }
engine::Routine UImanager::delayslideritem(int, std::string) { co_return; }
