#pragma once
// The behaviour of every pool coin and of the two end-of-flight markers: the coin's
// child spins (the trigger on the coin itself stays still), the magnet pulls nearby
// coins to the runner, and a marker the runner has passed ends its flight. The world's
// CoinSpinner steps every enabled one once it has started.

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CoinSpinner;
class Playermuving;

class Chekdestroi : public engine::Behaviour {
 public:
  static constexpr float kSpinDegreesPerSecond = 150;
  static constexpr float kMagnetAhead = 7;  // units of z ahead of the runner still pulled
  static constexpr float kMagnetReach = 9;

  engine::GameObject* coin = nullptr;  // the spinning child "Coincon"
  float speed = 10;                    // magnet pull
  bool rotaychidcoi = false;
  bool alow = true;
  engine::Transform* target = nullptr;

  Chekdestroi() = default;
  Chekdestroi(const Chekdestroi&) = default;
  ~Chekdestroi() override;

  // A pool coin handed out again: its behaviour back on and its look shown, however
  // it was collected before.
  static void makeWhole(engine::GameObject& coin);

  // One frame of the coin: what its own update would do.
  void step(Playermuving& player, float dt);

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class CoinSpinner;
  // Where the coin is stepped from; a copy starts without one.
  struct Spun {
    CoinSpinner* spinner = nullptr;
    bool begun = false;  // start ran: stepping begins then, as an update would
    Spun() = default;
    Spun(const Spun&) {}
    Spun& operator=(const Spun&) { return *this; }
  };

  void endFlightWhenPassed(float runnerZ);
  void pullToward(engine::Vec3 runner, float dt);

  enum class Kind { Other, Coin, ShortFlightEnd, JetpackEnd };
  Kind kind_ = Kind::Other;  // by tag and name, read once: names do not change in play
  float spinDelay_ = 0;      // coins start to spin out of step
  float spinDegrees_ = 0;
  Spun spun_;
};
