#pragma once
// The two volumes that ride along with the runner: goodCPU trails it and hides passed
// coins and obstacle groups and destroys passed items; GoddCPUshow reaches ahead and
// shows items as they come near (and destroys them once passed).

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
}

class goodCPU : public engine::Behaviour {
 public:
  static inline engine::ClassWide<goodCPU*> intance{"goodCPU.intance", nullptr};
  // Obstacles are hidden only once the runner is this far into the run.
  static constexpr float kHideObstaclesFromZ = 30;

  engine::GameObject* bum = nullptr;
  engine::GameObject* bumleft = nullptr;
  engine::GameObject* bumright = nullptr;
  engine::GameObject* bumitem = nullptr;

  goodCPU() = default;
  goodCPU(const goodCPU&) = default;
  ~goodCPU() override;

  // Switches the volume's box trigger on or off (the end of a run switches it off; the
  // next run that starts switches it on again).
  void GetStartrotay(bool value);

 protected:
  void start() override { intance = this; }
  void update() override;
  void onTriggerExit(engine::Collider& other) override;
};

class GoddCPUshow : public engine::Behaviour {
 public:
  engine::GameObject* bumitem = nullptr;

  GoddCPUshow() = default;
  GoddCPUshow(const GoddCPUshow&) = default;

 protected:
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

// Tags of the items on the track that the runner picks up, with and without "x2coin".
bool isPickupItemTag(const engine::GameObject& o);
bool isItemTag(const engine::GameObject& o);
