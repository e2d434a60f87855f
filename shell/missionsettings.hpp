#pragma once
// The ten missions. The pick-up logic and the continue screen report progress through
// missionachv; the mission rules arrive with the missions panel.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class missionsettings : public engine::Behaviour {
 public:
  static inline engine::ClassWide<missionsettings*> instance{"missionsettings.instance", nullptr};

  int magnuts = 0;  // magnet pick-ups in this scene, tested by missions 6 and 9

  missionsettings() = default;
  missionsettings(const missionsettings&) = default;
  ~missionsettings() override {
    if (instance == this) instance = nullptr;
  }

  // Tests mission i (1..10) and completes it when its rule holds.
  void missionachv(int i) { (void)i; }

 protected:
  void awake() override { instance = this; }
};
