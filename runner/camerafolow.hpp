#pragma once
// The game camera: during a run it sits on the rig's anchor and turns smoothly toward
// the look-at target; it also plays the crash shake, the continue effect and the dip
// at the start of a flight, and ends the flight flags when the runner comes down.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/math.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Camerafolow : public engine::Behaviour {
 public:
  // The instance fields below, by name, for tools.
  void visitFields(engine::FieldVisitor& v) override;
  static inline engine::ClassWide<Camerafolow*> camfolowplayer{"Camerafolow.camfolowplayer", nullptr};
  static inline engine::ClassWide<float> speed{"Camerafolow.speed", 1.5f};  // turning factor per second
  static inline engine::ClassWide<bool> downcam{"Camerafolow.downcam", false};
  static inline engine::ClassWide<bool> isdowham{"Camerafolow.isdowham", false};

  static constexpr int kNearCulledLayer = 10;  // small scenery, drawn only up close
  static constexpr float kNearCullDistance = 15;

  const engine::GameObject* Effects = nullptr;  // continue effect template (scene)
  engine::GameObject* child = nullptr;          // its last copy
  engine::GameObject* folowtofly = nullptr;     // the rig's anchor (scene)
  engine::Transform* tagetlockat = nullptr;     // the look-at target (scene)
  bool alowcall = true;

  Camerafolow() = default;
  Camerafolow(const Camerafolow&) = default;
  ~Camerafolow() override;

  // Crash shake: six small moves that end where they began.
  engine::Routine Effect();
  // The continue effect, in front of the camera and parented to it.
  void Intanceectff();
  // A short dip when a flight starts high.
  engine::Routine dowcamwenFly();
  // The launch pose on the rig again (the shake and the flight's dip leave it moved).
  void backToMenu();
  void ShowShop3D();
  void HideShop3D();

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  engine::Vec3 menuPosition_{0.0f};  // on the rig, at launch
  engine::Quat menuRotation_{1, 0, 0, 0};
};
