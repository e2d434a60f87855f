#pragma once
// One behaviour a world steps every enabled pool coin from: it turns the coin's look and
// runs its magnet and end-of-flight checks. A behaviour update for each of thirty-odd coins
// cost a call and its bookkeeping a frame apiece.

#include <vector>

#include "platform/core/behaviour.hpp"

class Chekdestroi;

class CoinSpinner : public engine::Behaviour {
 public:
  CoinSpinner() { coins_.reserve(kCoinsRoom); }
  ~CoinSpinner() override;

  // The spinner of coin's world, made on an object of its own when there is none yet.
  static CoinSpinner& of(const engine::Behaviour& coin);
  void add(Chekdestroi& coin);
  void remove(Chekdestroi& coin);

 protected:
  void update() override;

 private:
  static constexpr std::size_t kCoinsRoom = 256;  // the pool's coins and markers, with room to spare
  static inline CoinSpinner* latest_ = nullptr;  // the last made; a test may hold several worlds
  std::vector<Chekdestroi*> coins_;  // in the order they began, as their own updates ran
  bool stepping_ = false;
  bool removedWhileStepping_ = false;
};
