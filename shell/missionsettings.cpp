/*
 * Completion is held only in the settings store, and the rules read it back through isComplete, so
 * finishing one mission opens those that depend on it. Reports enter through missionachv, and the
 * one-second routine calls it too for the score and coin goals; complete then stores the result,
 * announces it and refreshes the board. The counters key and magnuts live in this object and are
 * not stored.
 */
#include "shell/missionsettings.hpp"

#include "platform/core/world.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "shell/ad_requests.hpp"
#include "shell/mission_board.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

namespace {

constexpr double kBannerSeconds = 2;
constexpr int kMission3Score = 1000, kMission7Score = 2500, kMission8Coins = 200;
constexpr int kMission6Magnets = 2, kMission9Magnets = 4;

}  // namespace

missionsettings::~missionsettings() {
  if (instance == this) instance = nullptr;
}

void missionsettings::awake() { instance = this; }

void missionsettings::start() { startRoutine(checkEverySecond()); }

std::string missionsettings::keyOf(int n) { return "Mission" + std::to_string(n); }

bool missionsettings::isComplete(int n) const { return world().settings().getInt(keyOf(n)) == 1; }

void missionsettings::complete(int n) {
  // A mission done before is not announced again (some rules have no such test).
  if (isComplete(n)) return;
  engine::Settings& store = world().settings();
  store.setInt(keyOf(n), 1);
  store.save();  // a completion is kept even if the game dies before its next save
  shell::show(achv, true);
  startRoutine(hideBanner());
  // Runs after the store above, because the board picks its pair from the completed missions.
  if (MISSION::instannce) MISSION::instannce->missioncheck();
}

engine::Routine missionsettings::hideBanner() {
  co_await engine::seconds(kBannerSeconds);
  achioff();
}

void missionsettings::achioff() { shell::show(achv, false); }

void missionsettings::missionachv(int i) {
  coins = UImanager::coin;
  points = UImanager::coinmuving;
  switch (i) {
    case 1: complete(1); break;
    // Missions 2 and 4 advance the same counter. Three calls for mission 2 bring key to 3 and
    // complete it; one call for mission 4 then makes 4 and completes that too.
    case 2:
      if (isComplete(2)) break;
      if (++key >= 3) complete(2);
      break;
    case 3:
      if (isComplete(2)) complete(3);
      break;
    case 4:
      if (++key >= 4) complete(4);
      break;
    case 5:
      if (isComplete(4) && isComplete(3)) complete(5);
      break;
    case 6:
      if (magnuts >= kMission6Magnets) complete(6);
      break;
    case 7:
      if (isComplete(6) && isComplete(5)) complete(7);
      break;
    // The coin goal is tested in checking() before it calls; a call from elsewhere completes
    // mission 8 outright.
    case 8: complete(8); break;
    case 9:
      // Strictly more than 4, so it takes a fifth magnet, whereas mission 6 accepts its second.
      if (isComplete(8) && isComplete(7) && magnuts > kMission9Magnets) complete(9);
      break;
    case 10: complete(10); break;
    default: break;
  }
}

engine::Routine missionsettings::checkEverySecond() {
  while (true) {
    co_await engine::seconds(1);
    checking();
  }
}

void missionsettings::checking() {
  const int score = UImanager::coinmuving;
  if (isComplete(3)) {
    if (isComplete(6) && isComplete(5) && score > kMission7Score) missionachv(7);
  } else if (isComplete(2) && isComplete(1) && score > kMission3Score) {
    missionachv(3);
  }
  // Reads the store afresh, so a mission 7 completed just above lets mission 8 complete in the
  // same pass, given at least 201 coins.
  if (!isComplete(8) && isComplete(7) && UImanager::coin > kMission8Coins) missionachv(8);
}

void missionsettings::more() { shell::ads::openMoreApps(); }
void missionsettings::rate() { shell::ads::openRatePage(); }

void missionsettings::quit() {
  if (world().parts().services) world().services().quit();
}

void missionsettings::quitpanel() {
  // Nothing closes the game behind a player's back: the panel asks, while the exit
  // placement shows its ad over it.
  if (!panelquit) {
    // With no panel to ask through, the button quits at once.
    quit();
    return;
  }
  panelquit->setActive(true);
  shell::ads::exitPlacement(world());
}

void missionsettings::noquite() {
  if (panelquit) panelquit->setActive(false);
  shell::ads::loadBanner();
}
void missionsettings::restartadscall() { shell::ads::hideBigBanner(); }
