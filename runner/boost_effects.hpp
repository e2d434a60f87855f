#pragma once
// The speed boost's companions: the coin icons that fly to the gauge's needle, the
// ball around the runner, and the smash volume that turns obstacles into debris.

#include <array>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/math.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A coin icon on its way to the needle; back in the idle pool once it is there.
class MuvingcointinItemax : public engine::Behaviour {
 public:
  static constexpr float kCatchUp = 15;  // fraction of the way per second

  engine::Transform* dic = nullptr;  // the target
  bool delay = false;

  MuvingcointinItemax() = default;
  MuvingcointinItemax(const MuvingcointinItemax&) = default;

  void GetDich(engine::Transform* tranformm) { dic = tranformm; }

 protected:
  void update() override;
};

// The ball around the runner during a boost: grows by 3 a second on every axis for
// 3 s when it opens, shrinks as much before it hides, and turns all the while.
class BollEffcts : public engine::Behaviour {
 public:
  static inline engine::ClassWide<BollEffcts*> instance{"BollEffcts.instance", nullptr};

  bool issow = false;
  engine::Vec3 lave{1.0f};
  float speed = 0;

  BollEffcts() = default;
  BollEffcts(const BollEffcts&) = default;
  ~BollEffcts() override;

  void Open();
  void Close();
  engine::Routine delayhide(bool value);

 protected:
  void start() override;
  void onEnable() override;
  void update() override;
};

// Carried by every debris template: the debris's flight runs on it, so that it ends
// with the debris and not with the smash volume, which hides soon after a boost.
class Debris : public engine::Behaviour {
 public:
  Debris() = default;
  Debris(const Debris&) = default;
};

// The smash volume: flight items it meets are removed, obstacles become flying debris
// and their groups are hidden (the pool shows them again when it reuses them).
class Itemmaxspeed : public engine::Behaviour {
 public:
  engine::GameObject* createship = nullptr;
  engine::GameObject* createship1 = nullptr;
  engine::GameObject* taucat = nullptr;
  engine::GameObject* taudi = nullptr;
  engine::GameObject* thanhchancao = nullptr;
  engine::GameObject* thanhcahnthap = nullptr;
  engine::GameObject* thanhchanvua = nullptr;
  engine::GameObject* cotdien = nullptr;

  Itemmaxspeed() = default;
  Itemmaxspeed(const Itemmaxspeed&) = default;

  // The debris template for an obstacle group of this root name.
  const engine::GameObject* debrisFor(std::string_view rootName) const;
  engine::Routine delayBum(engine::GameObject& _object);

 protected:
  void onTriggerEnter(engine::Collider& other) override;
};
