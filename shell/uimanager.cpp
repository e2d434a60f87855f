/*
 * Takes the game from the menu into a run, then keeps the score display and the difficulty up to
 * date. Each frame offers the play button until the start track is in place; a tap resets the
 * counters, swaps the panels and launches a timed start routine. That routine sets the class-wide
 * isplay flag, and from then on the frame update refreshes the display and applies the speed ramp.
 */
#include "shell/uimanager.hpp"

#include <algorithm>
#include <climits>

#include "platform/core/fields.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/slider.hpp"
#include "runner/followers.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"
#include "shell/ui_show.hpp"
#include "shell/welcomereward.hpp"
#include "track/emty.hpp"
#include "track/makesupway.hpp"
#include "track/managernewsceen.hpp"
#include "track/mapitro.hpp"

using shell::setText;
using shell::show;

UImanager::~UImanager() {
  if (uimanager == this) uimanager = nullptr;
  if (instance == this) instance = nullptr;
}

int UImanager::continuePrice(int crashes) {
  if (crashes <= 1) return 1;
  if (crashes == 2) return 2;
  // The third crash costs 8 and the fourth 16. Capping the shift at 30 keeps the result within a
  // 32-bit int.
  return 1 << std::min(crashes, 30);
}

void UImanager::awake() {
  instance = this;
  if (world().parts().services) world().services().setTargetFrameRate(frameRate);
}

void UImanager::start() {
  SetingInStart();
  getvan = true;
  Closebox = true;
  // The ramp raises the time scale during a run, so a new scene puts it back to normal.
  time().timeScale = 1.0f;
  coinset();
}

bool UImanager::startTrackReady() {
  return Makesupway::makemap && Makesupway::makemap->startTrackPlaced();
}

void UImanager::offerStart() {
  // The start patterns are placed ahead of a runner standing at the start; a run begun
  // before then would meet them appearing on top of it.
  if (!startTrackReady()) return;
  startOffered_ = true;
  show(startbutton, true);
}

void UImanager::resetRunCounters() {
  coinmuving = 0;
  coin = 0;
  // This counts the part of coin already stored, so it must return to zero together with coin.
  coinsBanked_ = 0;
}

void UImanager::playFromMenu() {
  if (startTrackReady()) play();
}

void UImanager::play() {
  // isplay turns true only 1.3 s after the tap; starting_ covers that gap, so a second tap cannot
  // launch a second start routine.
  if (Playermuving::isplay || starting_) return;
  starting_ = true;
  show(startbutton, false);
  alowcall = true;
  resetRunCounters();
  show(panelcoin, true);
  show(showslidermaxspeed, true);
  show(BtnPause, true);
  show(panelmain, false);
  if (WelcomeReward* greeting = WelcomeReward::Welcome_ins) greeting->hidePanels();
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
  // No wait separates this from setting isplay below, so play() stays blocked throughout.
  starting_ = false;
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayPoliceSound();
  Playermuving::isplay = true;
  Playermuving::speedmuving = 5.0f;
  if (!world().settings().has("hd")) show(UIHowToPlay, true);
  setHeadstartUsable(false);
  Playermuving* runner = Playermuving::player;
  if (runner) runner->muvingtomodelonthestart();
  showitembuyflylong();
  // The rig's start animation would call this; the run starts without waiting for it.
  if (Perencamera::managerscen) Perencamera::managerscen->playallgame();
  if (emty* chaser = emty::emtyplayer) {
    chaser->actac();
    chaser->startRoutine(chaser->animationrunplay());
    emty::die = 1;
  }
  if (managerdata::manager && managerdata::manager->GetFly() > 0) startRoutine(offerHeadstart());
}

void UImanager::update() {
  if (!startOffered_) offerStart();
  if (!Playermuving::player || !Playermuving::isplay) return;
  if (away_) pauseWhileAway();
  updateHud();
  rampDifficulty();
}

void UImanager::updateHud() {
  show(panellost, false);
  setText(cointxt, coinmuving);
  setText(coinmain, coin);
  const int best = managerdata::manager ? managerdata::manager->getmuving() : 0;
  // A best of 1500 and a score of 1200 show 300; once the best is reached the text is 000.
  const int toBeat = best - coinmuving;
  setText(gettex, toBeat >= 1 ? std::to_string(toBeat) : std::string("000"));
}

void UImanager::rampDifficulty() {
  float& scale = time().timeScale;
  // From a scale of 1.0, three steps of 0.05 bring it to about 1.15, past the limit, and the ramp
  // stops. With the threshold starting at 2000, they come when the score passes 2000, 4000 and
  // 8000.
  if (scale > 1.1f || coinmuving <= coinforuplv) return;
  // Doubling a threshold above half of INT_MAX would overflow, so it is pinned at INT_MAX, which
  // no int score can exceed.
  coinforuplv = coinforuplv > INT_MAX / 2 ? INT_MAX : coinforuplv * 2;
  scale += 0.05f;
  Playermuving::speedmuving += 1.5f;
}

void UImanager::visitFields(engine::FieldVisitor& v) {
  // The names are plain strings, so renaming a member does not change what a visitor sees.
  v.field("needkey", needkey);
  v.field("checkthedie", checkthedie);
  v.field("alowcall", alowcall);
  v.field("showthenewsocore", showthenewsocore);
  v.field("calll", calll);
  v.field("delay", delay);
  v.field("showbane", showbane);
  v.field("Closebox", Closebox);
  v.field("alowopen", alowopen);
  v.field("buyitemboxintheshop", buyitemboxintheshop);
  v.field("frameRate", frameRate);
}
