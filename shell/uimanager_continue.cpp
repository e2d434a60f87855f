// A crash and what follows it: banking the run, the continue offer with its key
// price, the paid continue, the end of the run, the results and play again.

#include <algorithm>

#include "ads/ad_load_warning.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/slider.hpp"
#include "runner/camerafolow.hpp"
#include "runner/manageritem.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "runner/slideraxspeed.hpp"
#include "shell/inthepanelpause.hpp"
#include "shell/managerdata.hpp"
#include "shell/missionsettings.hpp"
#include "shell/soundmanager.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"
#include "track/emty.hpp"
#include "track/goodcpu.hpp"
#include "track/makesupway.hpp"

using shell::setText;
using shell::show;

namespace {

constexpr double kOfferOpens = 0.25;  // game seconds from the crash to the offer
constexpr int kOfferSteps = 100;
constexpr double kOfferStep = 0.025;  // 100 steps: 2.5 s of game time
constexpr int kStepsPerCount = 20;    // the shown number drops every 0.5 s
constexpr int kCountUpSteps = 20;
constexpr double kCountUpStep = 0.06;

// Without stored data this reads as no keys, so an offer with a price above zero cannot be paid.
int keysOwned() { return managerdata::manager ? managerdata::manager->getkey() : 0; }

void setSlider(engine::Slider* slider, float max, float value) {
  if (!slider) return;
  slider->setMaxValue(max);
  slider->setValue(value);
}

}  // namespace

// Banks first and offers second: a repeated call still saves the score and fresh coins, but only
// one that finds alowcall set counts the crash and starts delayforAgain.
void UImanager::Lost() {
  managerdata* data = managerdata::manager;
  if (!data) {
    engine::log().warning("UImanager: no stored data; the crash is not banked");
    return;
  }
  const int score = coinmuving;
  // This must run before savemuving below, while getmuving still gives the earlier best. An equal
  // score is not a new best.
  if (score > data->getmuving()) {
    setText(newsoccoretxt, score);
    showthenewsocore = true;
  }
  engine::Settings& store = world().settings();
  engine::Settings::Batch banking(store);  // the tutorial flag, the best score and the coins together
  if (!store.has("hd")) {
    store.setInt("hd", 1);
    Makesupway::isnewgame = false;  // the tutorial run is over
  }
  store.save();
  data->savemuving(score);
  bankRunCoins();
  setText(showhighscoreinpanellost, "BEST SCORE: " + std::to_string(data->getmuving()));
  if (!alowcall) return;
  alowcall = false;
  // Counts the crashes of one run for continuePrice; endRun puts it back to 0.
  ++checkthedie;
  setText(yourkey, data->getkey());
  setText(yourkeyneed, needkey);
  startRoutine(delayforAgain());
  if (Slideraxspeed::instance) Slideraxspeed::instance->Getfalse();
}

// Only what came in since the last banking: a run may crash (and call Lost) many times, and
// a magnet's last coins may reach the runner after its crash.
void UImanager::bankRunCoins() {
  managerdata* data = managerdata::manager;
  // With coin at 120 and 80 already banked, 40 are saved; a second call at 120 saves nothing. The
  // floor of 0 keeps a lowered counter from taking coins away.
  const int fresh = std::max(0, coin - coinsBanked_);
  if (data && fresh > 0) data->savecoin(fresh);
  coinsBanked_ = coin;
}

// Runs the whole offer: waits for it to open, counts it down, and leaves either through Playnow
// or, after the last step, through endRun.
engine::Routine UImanager::delayforAgain() {
  double deadline = time().time + kOfferOpens;
  co_await engine::until([this, &deadline] { return time().time >= deadline; });
  delay = 5;
  setText(showdelay, delay);
  if (_imgslidercicle) _imgslidercicle->setFillAmount(1);
  show(panelseleckey, true);
  ++showbane;
  if (Manageritem::mngitem) Manageritem::mngitem->DeleteAllItemWendie();
  needkey = continuePrice(checkthedie);
  setText(yourkeyneed, needkey);
  // Drops a tap left from an earlier offer. Nothing is awaited between showing the panel and this
  // line, so no tap on the new offer is lost.
  selectkey = false;
  if (Playermuving::player) Playermuving::player->Enterdieinfart();
  show(btnitemfly, false);
  show(panellost, false);
  DeleteAllSlider();
  setSlider(timerforkey, kOfferSteps, kOfferSteps);

  for (int i = 0; i < kOfferSteps; ++i) {
    // The deadline moves by fixed steps instead of restarting from the current time. After a frame
    // of 0.1 s four steps run without waiting, so the offer keeps its length.
    deadline += kOfferStep;
    if (time().time < deadline) co_await engine::until([this, &deadline] { return time().time >= deadline; });
    if (_imgslidercicle) _imgslidercicle->setFillAmount(_imgslidercicle->fillAmount() - 0.01f);
    // Skipping step 0 leaves the 5 up for a full count; steps 20, 40, 60 and 80 then show 4, 3, 2
    // and 1.
    if (i > 0 && i % kStepsPerCount == 0) setText(showdelay, --delay);
    if (selectkey) {
      if (keysOwned() < needkey) {
        // The tap is used up but the countdown goes on, so the player can tap again before it
        // ends.
        selectkey = false;
        showNorinnapkey();
      } else {
        Playnow();
        co_await engine::seconds(1);
        // selectkey was true when Playnow was called, so the camera call runs only if something
        // cleared it during this second, such as a new offer opening.
        if (!selectkey && Perencamera::managerscen) Perencamera::managerscen->delayfolowcameradie();
        alowcall = true;
        setSlider(timerforkey, kOfferSteps, kOfferSteps);
        co_return;
      }
    }
    if (timerforkey) timerforkey->setValue(timerforkey->value() - 1);
    // A paid tap has returned above and an unaffordable one was cleared, so selectkey is false
    // here and endRun takes its banking branch.
    if (i == kOfferSteps - 1) endRun();
  }
}

// Only leaves a flag; delayforAgain picks it up on its next step, checks the keys and calls
// Playnow.
void UImanager::ontheseleckey() {
  // The board of a continue comes with the payment (Playnow), not with the tap.
  selectkey = true;
  if (missionsettings::instance) missionsettings::instance->missionachv(5);
}

void UImanager::Playnow() {
  managerdata* data = managerdata::manager;
  // Checked again here so that the balance cannot go below zero whoever calls this.
  if (!data || data->getkey() < needkey) return;
  engine::Settings::Batch payment(world().settings());  // the keys paid with the board the continue gives
  Playermuving* runner = Playermuving::player;
  if (runner) runner->surf();
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlayAgain();
  // getvan is already false while an earlier hold runs, so two holds never overlap from here.
  if (getvan) startRoutine(holdBoardTap());
  alowcall = true;
  if (runner) {
    runner->startRoutine(runner->EffectWenHavaeItem());
    runner->OurtCut();
  }
  if (Makesupway* track = Makesupway::makemap) track->startRoutine(track->MuvingbackAllemtyWenhaveitemVan(false));
  startRoutine(continueOnTrack());
  if (Camerafolow::camfolowplayer) Camerafolow::camfolowplayer->Intanceectff();
  if (runner) runner->backtodie();
  data->savekey(-needkey);
  setText(yourkey, data->getkey());
  if (emty::emtyplayer) emty::emtyplayer->ResutTranformemty();
  if (Perencamera::managerscen) Perencamera::managerscen->height = 3;
}

engine::Routine UImanager::holdBoardTap() {
  getvan = false;
  co_await engine::seconds(3);
  getvan = true;
}

// Playnowintheseleckey is up only during playnowthehere and is lowered before the wait, so just
// the code run inside that call sees it.
engine::Routine UImanager::continueOnTrack() {
  Playnowintheseleckey = true;
  show(panelseleckey, false);
  if (Playermuving::player) Playermuving::player->playnowthehere();
  Playnowintheseleckey = false;
  co_await engine::seconds(0.5);
}

void UImanager::endRun() {
  Playermuving* runner = Playermuving::player;
  if (goodCPU::intance) goodCPU::intance->GetStartrotay(false);
  // The rig settles at its standard height; the far clip stays, so play again sees the world.
  if (Perencamera::managerscen) Perencamera::managerscen->delayfolowcameradie();
  if (runner) runner->OurtCut();
  inthepanelpause::playagain = true;
  if (!selectkey) {
    // Comes before the backup so that the copy includes coins collected since Lost banked.
    bankRunCoins();
    world().settings().backup();  // the run is banked: a good copy to come back to
    Playermuving::isplay = false;
    needkey = 0;
    // The next run's first crash then raises this to 1 and is priced as a first crash again.
    checkthedie = 0;
    coinforuplv = 2000;
    if (runner) runner->startRoutine(runner->playagain(0));
    // A box collected in the run is opened in place of the results routine.
    if (Manageritem::box) {
      time().timeScale = 1;
      openbox();
      Manageritem::box = false;
    } else if (!Playermuving::isplay) {
      startRoutine(playopenmenumainsocore());
    }
  }
  if (!showthenewsocore) show(panelseleckey, false);
  show(BtnPause, false);
}

// An ordinary run shows panellost and fills it after 1 s. A new best shows its own screen instead,
// and the results wait for tabtabcontinued. Both paths then share the ad call and arm play again 1
// s later.
engine::Routine UImanager::playopenmenumainsocore() {
  Playermuving::isplay = false;
  if (!showthenewsocore) {
    show(panellost, true);
    co_await engine::seconds(1);
    fillResults();
  } else {
    if (Soundmanager::soundmanager) Soundmanager::soundmanager->PlaynewHighscore();
    show(newcoinmaxmung, true);
    show(opennewHideSocore, true);  // its stage shows the current character
    showthenewsocore = false;
  }
  show(panelseleckey, false);
  AdLoadWarning::Instance(world()).CallAdWarning(static_cast<int>(AdType::GP));
  co_await engine::seconds(1);
  alowcall = true;
  show(Playagainshowhide, true);
  Hidenotinnapkey();
}

void UImanager::fillResults() {
  managerdata* data = managerdata::manager;
  if (data) setText(yourcoinmuving, data->getmuving());
  // The counters are passed by value, so the count-up keeps its totals when resetRunCounters
  // clears the run below.
  startRoutine(delayforcoinmuving(coinmuving, coin));
  if (data) {
    setText(yourcoin, data->Getcoin());
    setText(yourkeytxt, data->getkey());
  }
  resetRunCounters();
}

engine::Routine UImanager::delayforcoinmuving(int score, int coins) {
  // Whole division drops the remainder: a score of 1234 gives steps of 61 and reaches 1220 after
  // 20 steps, so the exact totals are written after the loop. Below 20 the step is 0 and the text
  // stays at 0 until then.
  const int scoreStep = score / kCountUpSteps, coinStep = coins / kCountUpSteps;
  int shownScore = 0, shownCoins = 0;
  for (int i = 0; i < kCountUpSteps; ++i) {
    co_await engine::seconds(kCountUpStep);
    shownScore += scoreStep;
    shownCoins += coinStep;
    setText(yourcoinmuvingnow, shownScore);
    setText(yourcoinnow, shownCoins);
  }
  setText(yourcoinmuvingnow, score);
  setText(yourcoinnow, coins);
}

void UImanager::tabtabcontinued() { startRoutine(taptocontinuedinthenewsocore()); }

// Second half of the new-best path: swaps its screen for panellost and fills the results after the
// same 1 s as an ordinary run.
engine::Routine UImanager::taptocontinuedinthenewsocore() {
  show(panelcoin, true);
  show(opennewHideSocore, false);
  show(newcoinmaxmung, false);
  show(panellost, true);
  co_await engine::seconds(1);
  fillResults();
}

void UImanager::playAgain() {
  // Ignores further taps until runAgain sets calll again, 0.5 s of game time after the restart.
  if (!calll) return;
  Playermuving* runner = Playermuving::player;
  show(BtnPause, true);
  alowcall = true;  // a new run crashes like any other, even if the results are still arming
  if (runner) {
    runner->surf();
    runner->setCapsule(Playermuving::kStanding);
  }
  show(showPlayeronlost, false);
  time().timeScale = 0.8f;
  Playermuving::speedmuving = 15.0f;
  inthepanelpause::playagain = true;
  show(Playagainshowhide, false);
  calll = false;
  resetRunCounters();
  for (engine::GameObject* o : {panellost, panelseleckey, panelslidervan}) show(o, false);
  if (Perencamera::managerscen) Perencamera::managerscen->playallgame();
  startRoutine(runAgain());
  if (emty::emtyplayer) emty::emtyplayer->ResutTranformemty();
}

engine::Routine UImanager::runAgain() {
  Playermuving::isplay = true;
  co_await engine::seconds(0.5);
  calll = true;
  // Five calls, at 0.5, 1, 1.5, 2 and 2.5 s; no wait follows the last.
  for (int i = 0; i < 5; ++i) {
    if (Playermuving::player) Playermuving::player->clicontheplayagainseleckey();
    if (i < 4) co_await engine::seconds(0.5);
  }
  show(Playagainshowhide, true);
}

void UImanager::ShowCharacterLost(bool value) { show(showPlayeronlost, value); }
void UImanager::showNorinnapkey() { show(notinapkey, true); }
void UImanager::Hidenotinnapkey() { show(notinapkey, false); }

// Deletes nothing despite its name: it hides the hoverboard's timer panel and slider and leaves
// the other power-up timers alone.
void UImanager::DeleteAllSlider() {
  show(panelslidervan, false);
  if (timeriteam) show(&timeriteam->gameObject(), false);
}
