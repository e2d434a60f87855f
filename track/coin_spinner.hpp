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

  // Ties coin to the spinner of its world, made on an object of its own when there is none yet.
  static void join(Chekdestroi& coin);
  // A coin it knows that began, or stopped, being stepped.
  void add(Chekdestroi& coin);
  void remove(Chekdestroi& coin);
  // A coin that is going away.
  void forget(Chekdestroi& coin);

 protected:
  void update() override;

 private:
  static constexpr std::size_t kCoinsRoom = 256;  // the pool's coins and markers, with room to spare
  static inline CoinSpinner* latest_ = nullptr;  // the last made; a test may hold several worlds
  std::vector<Chekdestroi*> known_;  // every coin that points here, stepped or not
  std::vector<Chekdestroi*> coins_;  // the stepped ones, in the order they began, as their own updates ran
  bool stepping_ = false;
  bool removedWhileStepping_ = false;
};
