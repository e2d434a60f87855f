/*
 * Walks one list of coins a frame and steps them, while a second list holds the coins that point
 * here, so that either side can go first: a dying coin leaves both lists, and a dying spinner
 * clears the pointers of its coins. A coin has to join before it can be added, because it reaches
 * add through the pointer that join sets.
 */
#include "track/coin_spinner.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "runner/playermuving.hpp"
#include "track/chekdestroi.hpp"

CoinSpinner::~CoinSpinner() {
  for (Chekdestroi* c : known_) c->spun_.spinner = nullptr;
  if (latest_ == this) latest_ = nullptr;
}

void CoinSpinner::join(Chekdestroi& coin) {
  if (!latest_ || &latest_->world() != &coin.world())
    latest_ = &coin.world().createObject("CoinSpinner").addComponent<CoinSpinner>();
  latest_->known_.push_back(&coin);
  coin.spun_.spinner = latest_;
}

void CoinSpinner::forget(Chekdestroi& coin) {
  remove(coin);
  std::erase(known_, &coin);
}

void CoinSpinner::add(Chekdestroi& coin) {
  if (std::find(coins_.begin(), coins_.end(), &coin) == coins_.end()) coins_.push_back(&coin);
}

void CoinSpinner::remove(Chekdestroi& coin) {
  const auto it = std::find(coins_.begin(), coins_.end(), &coin);
  if (it == coins_.end()) return;
  if (!stepping_) {
    coins_.erase(it);
    return;
  }
  *it = nullptr;  // a coin's step may end its own flight, or another's: compact after the walk
  removedWhileStepping_ = true;
}

void CoinSpinner::update() {
  Playermuving* player = Playermuving::player;
  if (!player) return;
  const float dt = time().deltaTime;
  stepping_ = true;
  // Indexed, with the size read afresh each time, so a coin added during a step cannot invalidate
  // the walk and is itself stepped before it ends.
  for (std::size_t i = 0; i < coins_.size(); ++i)
    if (Chekdestroi* c = coins_[i]) c->step(*player, dt);
  stepping_ = false;
  if (removedWhileStepping_) std::erase(coins_, nullptr);
  removedWhileStepping_ = false;
}
