#pragma once
// The chaser's hand reach toward the selected character: the grab point by character
// and the two hand-goal weights that the catch raises and the resets lower.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class IkEmty : public engine::Behaviour {
 public:
  static inline engine::ClassWide<IkEmty*> IKMAGNET{"IkEmty.IKMAGNET", nullptr};
  static inline engine::ClassWide<float> iklegth{"IkEmty.iklegth", 0.0f};    // left-hand goal weight
  static inline engine::ClassWide<float> iklegth1{"IkEmty.iklegth1", 0.0f};  // right-hand goal weight

  engine::Animator* animationPlayer = nullptr;
  engine::Transform* maintaget = nullptr;  // current grab point
  engine::Transform* positionmangnetl = nullptr;      // "nvchinh" (scene)
  engine::Transform* positionmangnetlgau = nullptr;   // "nvgau" (scene)
  engine::Transform* positionmangnetlgirl = nullptr;  // "nvgirl" (scene)

  IkEmty() = default;
  IkEmty(const IkEmty&) = default;
  ~IkEmty() override;

  // Picks the grab point of the selected character.
  void sEttaget();

 protected:
  void start() override;
  // The animation pass: hand goals and their weights.
  void lateUpdate() override;
};
