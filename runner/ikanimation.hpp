#pragma once
// Hand reach of the running character toward its power-ups (the magnet's hold point).

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Animator;
}

class IKanimation : public engine::Behaviour {
 public:
  static inline engine::ClassWide<IKanimation*> IKMAGNET{"IKanimation.IKMAGNET", nullptr};
  static inline engine::ClassWide<float> iklegth{"IKanimation.iklegth", 0.0f};    // right-hand goal weight
  static inline engine::ClassWide<float> iklegth1{"IKanimation.iklegth1", 0.0f};  // left-hand goal weight

  engine::Animator* animationPlayer = nullptr;
  engine::Transform* positionmangnetl = nullptr;  // where the hand holds the magnet (scene)
  engine::Transform* positionRighHand = nullptr;  // current right-hand target
  engine::Transform* positionLeftHand = nullptr;

  IKanimation() = default;
  IKanimation(const IKanimation&) = default;
  ~IKanimation() override;

  // The right hand reaches for the magnet.
  void SetIKnamCham() { positionRighHand = positionmangnetl; }
  void SetIKBay() {}
  // Drops the flight's hand goals; the magnet hand stays while the magnet runs.
  void Deleteikbay();

 protected:
  void start() override;
  // The animation pass: hand goals and their weights.
  void lateUpdate() override;
};
