// The power-up timers: a slider fills one step every 0.1 s of game time and the
// power-up ends when it is full. Steps are counted against deadlines, so a timer lasts
// its game time at any frame rate (a long frame catches up on every step it covered).

#include "platform/core/world.hpp"
#include "platform/ui/slider.hpp"
#include "runner/manageritem.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "shell/inthepanelpause.hpp"
#include "shell/managerdata.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

namespace {

constexpr double kStep = 0.1;          // game seconds per timer step
constexpr double kRestartWait = 0.2;   // a second pick-up restarts after this
constexpr int kBoardSteps = 300;       // the hoverboard protects for 30 s
constexpr double kJetpackLinger = 3;   // the jetpack flies on this long after its timer

int upgradeSteps(int level) { return 100 + 30 * level; }

}  // namespace

engine::Routine UImanager::delayslideritemhut(int) { return powerupTimer(Powerup::Magnet); }
engine::Routine UImanager::delayslideritemx2(int) { return powerupTimer(Powerup::Double); }
engine::Routine UImanager::delayslideritemgiay(int) { return powerupTimer(Powerup::Sneakers); }
engine::Routine UImanager::delayslideritembay(int) { return jetpackTimer(); }
engine::Routine UImanager::delayslideritem(int, std::string) { return powerupTimer(Powerup::Board); }

UImanager::TimerView UImanager::timerView(Powerup p) const {
  switch (p) {
    case Powerup::Magnet: return {timeriteamhut, panelsliderhut, &Manageritem::hutcoin};
    case Powerup::Double: return {timeriteamx2, panelsliderx2, &Manageritem::x2coin};
    case Powerup::Sneakers: return {timeriteamgiay, panelslidergiay, &Manageritem::giay};
    case Powerup::Jetpack: return {timeriteambay, panelsliderbay, &Manageritem::baylongcoin};
    case Powerup::Board: break;
  }
  return {timeriteam, panelslidervan, &Manageritem::van};
}

int UImanager::timerSteps(Powerup p) const {
  const managerdata* data = managerdata::manager;
  if (p == Powerup::Board) return kBoardSteps;
  if (!data) return upgradeSteps(0);
  switch (p) {
    case Powerup::Magnet: return upgradeSteps(data->GetDataItemMagnet());
    case Powerup::Double: return upgradeSteps(data->GetDataItemX2());
    case Powerup::Sneakers: return upgradeSteps(data->GetDataItemGiay());
    default: return upgradeSteps(data->GetDataItemFly());
  }
}

void UImanager::endPowerup(Powerup p) {
  Playermuving* runner = Playermuving::player;
  if (!runner) return;
  switch (p) {
    case Powerup::Magnet: runner->stopanimationitem("hutcoin", "hutcoin"); break;
    case Powerup::Double: runner->stopanimationitem("x2coin", "x2coin"); break;
    case Powerup::Sneakers: runner->stopanimationitem("giay", "giay"); break;
    case Powerup::Board: runner->stopanimationitem("van", "van"); break;
    case Powerup::Jetpack: runner->startRoutine(runner->exitdelaydestroiitemlong()); break;
  }
}

void UImanager::showTimer(const TimerView& view, bool on) {
  shell::show(view.panel, on);
  if (view.slider) shell::show(&view.slider->gameObject(), on);
}

engine::Routine UImanager::powerupTimer(Powerup p) {
  const TimerView view = timerView(p);
  int& generation = timerGeneration_[static_cast<std::size_t>(p)];
  if (*view.flag) {
    // A second pick-up: the running copy is superseded and a fresh one starts.
    *view.flag = false;
    ++generation;
    showTimer(view, false);
    co_await engine::seconds(kRestartWait);
    if (Playermuving* runner = Playermuving::player) {
      if (p == Powerup::Magnet) runner->GetIkmagnet();
      if (p == Powerup::Sneakers) runner->GetGiay();
    }
    startRoutine(powerupTimer(p));
    co_return;
  }
  const int mine = ++generation;
  const int steps = timerSteps(p);
  *view.flag = true;
  showTimer(view, true);
  if (view.slider) {
    view.slider->setMaxValue(static_cast<float>(steps));
    view.slider->setValue(0);
  }
  double deadline = time().time;
  for (int counter = 0;;) {
    deadline += kStep;
    if (time().time < deadline) co_await engine::until([this, &deadline] { return time().time >= deadline; });
    if (generation != mine) co_return;
    if (!*view.flag) {
      showTimer(view, false);
      // Whatever else cleared the board's flag, the board itself still has to go.
      if (p == Powerup::Board) endPowerup(p);
      co_return;
    }
    ++counter;
    if (view.slider) view.slider->setValue(static_cast<float>(counter));
    if (counter >= steps) {
      showTimer(view, false);
      endPowerup(p);
      co_return;
    }
  }
}

engine::Routine UImanager::jetpackTimer() {
  const TimerView view = timerView(Powerup::Jetpack);
  int& generation = timerGeneration_[static_cast<std::size_t>(Powerup::Jetpack)];
  const int mine = ++generation;
  const int steps = timerSteps(Powerup::Jetpack);
  if (Perencamera::managerscen) Perencamera::managerscen->GetItemFly();
  showTimer(timerView(Powerup::Board), false);
  showTimer(view, true);
  if (view.slider) {
    view.slider->setMaxValue(static_cast<float>(steps));
    view.slider->setValue(0);
  }
  double deadline = time().time;
  int counter = 0;
  while (counter < steps) {
    if (inthepanelpause::fixFlylong) {
      co_await engine::seconds(3);
      inthepanelpause::fixFlylong = false;
      deadline = time().time;
    }
    deadline += kStep;
    if (time().time < deadline) co_await engine::until([this, &deadline] { return time().time >= deadline; });
    if (generation != mine) co_return;  // a newer jetpack owns the slider
    if (!Manageritem::baylongcoin) break;
    ++counter;
    if (view.slider) view.slider->setValue(static_cast<float>(counter));
  }
  if (counter >= steps && Manageritem::baylongcoin) {
    co_await engine::seconds(kJetpackLinger);
    if (generation != mine) co_return;
    endPowerup(Powerup::Jetpack);
  }
  showTimer(view, false);
}
