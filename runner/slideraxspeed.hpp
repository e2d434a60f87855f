#pragma once
// The coin-charged speed boost gauge. The runner reads whether a boost runs and
// charges the gauge with every coin it collects.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class Slideraxspeed : public engine::Behaviour {
 public:
  static inline engine::ClassWide<Slideraxspeed*> instance{"Slideraxspeed.instance", nullptr};
  static inline engine::ClassWide<bool> IntheuseingItem{"Slideraxspeed.IntheuseingItem", false};

  Slideraxspeed() = default;
  Slideraxspeed(const Slideraxspeed&) = default;
  ~Slideraxspeed() override;

  // One collected coin charges the gauge (filled in with the gauge itself).
  void Getvalue() {}
  // The gauge's button: starts the boost when the gauge is full.
  void ClicToMaxSpeed() {}
  // A crash empties the gauge and ends a running boost.
  void Getfalse() { IntheuseingItem = false; }

 protected:
  void start() override;
};
