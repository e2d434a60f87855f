#pragma once
// The trailing cleanup volume behind the runner: hides passed coins and obstacle
// groups and destroys passed items. Filled in with the track cleanup.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
}

class goodCPU : public engine::Behaviour {
 public:
  static inline engine::ClassWide<goodCPU*> intance{"goodCPU.intance", nullptr};

  engine::GameObject* bum = nullptr;
  engine::GameObject* bumleft = nullptr;
  engine::GameObject* bumright = nullptr;
  engine::GameObject* bumitem = nullptr;

  goodCPU() = default;
  goodCPU(const goodCPU&) = default;
  ~goodCPU() override {
    if (intance == this) intance = nullptr;
  }

  // Switches the volume's box trigger on or off (the end of a run switches it off).
  void GetStartrotay(bool value) { (void)value; }

 protected:
  void start() override { intance = this; }
};
