/*
 * Shows two mission entries at a time and sells a mission for coins, with both sides linked
 * through the stored completion flags. A purchase sets its flag and takes the price, then asks the
 * registered board to choose its pair again and the interface to redraw its coin texts. The board
 * registers itself on waking, and a purchase made without one skips that refresh.
 */
#include "shell/mission_board.hpp"

#include "platform/core/object.hpp"
#include "platform/core/parse_number.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"
#include "shell/managerdata.hpp"
#include "shell/missionsettings.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

using shell::show;

MISSION::~MISSION() {
  if (instannce == this) instannce = nullptr;
}

void MISSION::awake() {
  instannce = this;
  missioncheck();
}

void MISSION::missioncheck() {
  const engine::Settings& store = world().settings();
  // Later pairs win: the board shows the pair after the highest even mission done.
  int pair = 0;
  // With missions 2 and 4 done, pair ends at 2 and entries 4 and 5 show; with none done, entries 0
  // and 1 do.
  for (int even = 2; even <= 8; even += 2)
    if (store.getInt(missionsettings::keyOf(even)) == 1) pair = even / 2;
  for (std::size_t i = 0; i < missions.size(); ++i) show(missions[i], static_cast<int>(i) / 2 == pair);
}

void buymission::readPrice() {
  coinss = price ? engine::parseNumber<int>(price->text).value_or(0) : 0;
}

void buymission::start() {
  readPrice();
  show(done, world().settings().getInt(missionsettings::keyOf(missionnumb)) == 1);
}

void buymission::buymission1() {
  managerdata* data = managerdata::manager;
  engine::Settings& store = world().settings();
  const std::string key = missionsettings::keyOf(missionnumb);
  readPrice();  // a tap may come before the entry's first frame
  // A mission already done is not sold again.
  if (!data || store.getInt(key) == 1 || data->Getcoin() < coinss) return;
  {
    // The block closes the batch before the displays below are refreshed.
    engine::Settings::Batch purchase(store);
    store.setInt(key, 1);
    data->savecoin(-coinss);
  }
  show(done, true);
  if (MISSION::instannce) MISSION::instannce->missioncheck();
  if (UImanager::uimanager) UImanager::uimanager->coinset();
}
