// The menu side of the interface: the loading screen, the main menu, back to the menu
// and the scene reload, the sound setting, the headstart offer, the exit, and pausing
// when the application goes to the background.

#include "platform/anim/animator.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/slider.hpp"
#include "runner/ik_emty.hpp"
#include "runner/manageritem.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "shell/inthepanelpause.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"
#include "shell/ui_show.hpp"
#include "shell/welcomereward.hpp"
#include "shell/uimanager.hpp"
#include "track/makesupway.hpp"
#include "track/managernewsceen.hpp"

using shell::setText;
using shell::show;

namespace {

constexpr int kLoadingSteps = 100;
constexpr double kLoadingStep = 0.05;  // 100 steps: 5 s before the menu shows
constexpr double kHeadstartOfferDelay = 2;
constexpr double kHeadstartOfferShown = 3;
constexpr float kHeadstartUsableFrom = 10;  // runner z past which the headstart works
// With the runner at z 50, ClicOnFly passes 90 to the coin routine.
constexpr float kHeadstartCoinsAhead = 40;

}  // namespace

// Entry point of the interface: it publishes this object as uimanager, clears the run's state and
// screens, and hands over to loading, which ends in the main menu.
void UImanager::SetingInStart() {
  if (managerdata::manager) coinset();
  resetRunCounters();
  uimanager = this;
  hideRunScreens();
  show(paneloading, true);
  startRoutine(loading());
}

// Shared by the first start and Again. Besides hiding panels it reopens the gates: alowcall lets
// Lost make an offer and calll lets playAgain run.
void UImanager::hideRunScreens() {
  for (engine::GameObject* o : {panellost, panelseleckey, panelcoin, panelsliderhut, panelsliderx2, panelslidergiay,
                                panelsliderbay, panelslidervan, newcoinmaxmung, opennewHideSocore, panelbox,
                                notinapkey, BtnPause})
    show(o, false);
  alowcall = true;
  selectkey = false;
  showthenewsocore = false;
  calll = true;
  startOffered_ = false;  // offered again once the start track is in place
  show(startbutton, false);
  CloseShop();
  buyitemboxintheshop = false;
  showitembuyflylong();
  // Must follow showitembuyflylong, which shows this button whenever a headstart is owned.
  show(btnitemfly, false);
}

engine::Routine UImanager::loading() {
  show(paneloading, true);
  awakemainmenu();
  // awakemainmenu has just turned the panel on, so it is hidden again for the time of the loading
  // bar.
  show(panelmain, false);
  for (int i = 0; i < kLoadingSteps; ++i) {
    co_await engine::seconds(kLoadingStep);
    // The last value set is 99, since i stops one short of kLoadingSteps.
    if (Ontheloading) Ontheloading->setValue(static_cast<float>(i));
  }
  show(paneloading, false);
  if (Perencamera* rig = Perencamera::managerscen)
    if (auto* animator = rig->gameObject().getComponent<engine::Animator>()) animator->setEnabled(true);
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayBackgroudSound();
  // The second call brings the menu up for good and reads the balances afresh, as they may have
  // changed during the wait.
  awakemainmenu();
  ManagernewSceen::alowmuving = true;
  if (WelcomeReward* greeting = WelcomeReward::Welcome_ins) greeting->greet();
}

void UImanager::awakemainmenu() {
  show(showbuyvaninthemain, false);
  show(showsetting, false);
  show(panelmain, true);
  showMenuTexts();
}

void UImanager::showMenuTexts() {
  const managerdata* data = managerdata::manager;
  if (!data) return;
  setText(showvan, data->getvan());
  setText(showvan1, data->getvan());
  setText(showcoin, data->Getcoin());
  setText(showkey, data->getkey());
}

// Returns to the menu within the same scene, unlike gotohome, which reloads it. The camera and the
// runner are put back before the menu is shown.
void UImanager::Again() {
  resetRunCounters();
  hideRunScreens();
  show(paneloading, false);
  if (Perencamera::managerscen) Perencamera::managerscen->backToMenu();
  if (Playermuving::player) Playermuving::player->backToMenuPose();
  awakemainmenu();
}

void UImanager::gotohome() {
  // The time scale and the static values below do not belong to one scene object, so they are set
  // by hand before the load is requested.
  time().timeScale = 1;
  IkEmty::iklegth = 0;
  IkEmty::iklegth1 = 0;
  Playermuving::backnowmuvingship = true;
  world().scenes().loadScene("mainlv");
}

void UImanager::cliconthesetting() {
  LoadDataSound();
  show(showsetting, true);
}

void UImanager::LoadDataSound() {
  // Without stored data the sound counts as on. A stored value other than 0 or 1 leaves the
  // display as it was.
  const int setting = managerdata::manager ? managerdata::manager->getsetting() : 1;
  if (setting != 0 && setting != 1) return;
  show(notshowsound, setting == 0);
  setText(showsown, setting == 0 ? "Sound OFF" : "Sound On");
}

void UImanager::changesound() {
  managerdata* data = managerdata::manager;
  if (!data) return;
  const int setting = data->getsetting();
  // 1 - setting swaps 0 and 1. The value is read again below, so the music follows what was
  // stored.
  if (setting == 0 || setting == 1) data->savesetting(1 - setting);
  LoadDataSound();
  Soundmanager* sound = Soundmanager::soundmanager;
  if (!sound) return;
  if (data->getsetting() == 1) sound->PlayBackgroudSound();
  else if (data->getsetting() == 0) sound->Pause();
}

void UImanager::closeonthesetting() {
  show(showsetting, false);
  // Outside a pause, closing the panel is all there is to do; in a pause the pause panel is told
  // first and then the flag is cleared.
  if (!inthepanelpause::ispause) return;
  if (inthepanelpause* p = inthepanelpause::pauses) p->closemenuseting();
  inthepanelpause::ispause = false;
}

void UImanager::ExitGame() {
  if (world().parts().services) world().services().quit();
}

void UImanager::onApplicationPause(bool paused) {
  away_ = paused;
  pauseWhileAway();
}

// Does nothing outside a run but keeps away_, so a later call can still pause a run that has begun
// since. Coming back clears away_ through onApplicationPause(false).
void UImanager::pauseWhileAway() {
  if (!away_ || !Playermuving::isplay) return;
  if (inthepanelpause* p = inthepanelpause::pauses) p->pause();
  // The request is dropped only once time has really stopped; if pause() did not take effect, the
  // next call tries again.
  if (time().timeScale == 0) away_ = false;
}

void UImanager::setHeadstartUsable(bool on) {
  if (!btnitemfly) return;
  if (auto* image = btnitemfly->getComponent<engine::Image>()) image->setEnabled(on);
  if (auto* button = btnitemfly->getComponent<engine::Button>()) button->interactable = on;
}

// Visibility follows the number owned. Usability is only ever switched on here: at z 12 the button
// is enabled, at z 5 it stays as it was.
void UImanager::showitembuyflylong() {
  const int owned = managerdata::manager ? managerdata::manager->GetFly() : 0;
  if (owned > 0) {
    show(btnitemfly, true);
    Playermuving* runner = Playermuving::player;
    if (runner && runner->transform().position().z > kHeadstartUsableFrom) setHeadstartUsable(true);
  } else {
    show(btnitemfly, false);
  }
  setText(CountItemFly, owned);
}

// With a headstart owned, the button appears after 2 s and hideHeadstart removes it 3 s later;
// with none owned it stays hidden.
engine::Routine UImanager::offerHeadstart() {
  co_await engine::seconds(kHeadstartOfferDelay);
  setHeadstartUsable(true);
  showitembuyflylong();
  startRoutine(hideHeadstart());
}

engine::Routine UImanager::hideHeadstart() {
  co_await engine::seconds(kHeadstartOfferShown);
  show(btnitemfly, false);
}

void UImanager::ClicOnFly() {
  managerdata* data = managerdata::manager;
  Playermuving* runner = Playermuving::player;
  // delayforgetitemfly blocks a second tap for 1 s, so a double tap spends one headstart, not two.
  if (!delayforgetitemfly || !Playermuving::isplay || !data || !runner || data->GetFly() <= 0) return;
  delayforgetitemfly = false;
  startRoutine(reallowHeadstart());
  Manageritem::usingbayitembuy = true;
  if (Makesupway* track = Makesupway::makemap)
    track->startRoutine(track->createcoinforitemflylong(runner->transform().position().z + kHeadstartCoinsAhead));
  if (panelshowitem)
    if (auto* animator = panelshowitem->getComponent<engine::Animator>()) animator->setBool("clic", true);
  data->SaveFly(-1);
  runner->startRoutine(runner->delaydestroiitemlong());
  setText(CountItemFly, data->GetFly());
  // Reads the count after the spend, so using the last one hides the button at once.
  if (data->GetFly() <= 0) show(btnitemfly, false);
}

engine::Routine UImanager::reallowHeadstart() {
  co_await engine::seconds(1);
  delayforgetitemfly = true;
}

// Resets the "clic" state that ClicOnFly set, but only while another headstart is left to use.
void UImanager::OnOpenFlyAgain() {
  if (!managerdata::manager || managerdata::manager->GetFly() <= 0 || !panelshowitem) return;
  if (auto* animator = panelshowitem->getComponent<engine::Animator>()) animator->setBool("clic", false);
}
