#pragma once
// The intro scene around the start of a run: a vehicle with the character riding it
// drives in once the menu has loaded and has an accident when play begins (its wheel
// flies off, it tips, the character stands beside it, then it goes); a bus drives off.
// The intro trains cross the far end of the start area.

#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ManagernewSceen : public engine::Behaviour {
 public:
  static inline engine::ClassWide<ManagernewSceen*> Intance{"ManagernewSceen.Intance", nullptr};
  static inline engine::ClassWide<bool> alowmuving{"ManagernewSceen.alowmuving", false};
  static inline engine::ClassWide<bool> startmuvingbus{"ManagernewSceen.startmuvingbus", false};

  static constexpr float kStopZ = -7;         // the vehicle drives in until here
  static constexpr float kVehicleSpeed = 3;   // units per second, along its own -z
  static constexpr float kWheelTurn = 200;    // degrees per second
  static constexpr float kBusSpeed = 30;

  engine::GameObject* CarmuVingitro = nullptr;
  engine::GameObject* banhxe = nullptr;
  engine::GameObject* bus = nullptr;
  std::vector<engine::GameObject*> tho;  // a standing figure per character, named like it
  engine::GameObject* thotrenxe = nullptr;
  engine::Transform* taget = nullptr;
  engine::GameObject* cam = nullptr;

  ManagernewSceen() = default;
  ManagernewSceen(const ManagernewSceen&) = default;
  ~ManagernewSceen() override {
    if (Intance == this) Intance = nullptr;
  }

  // The accident at run start.
  void TaiNan();

 protected:
  void start() override;
  void update() override;

 private:
  engine::Routine accident();
};

// An intro train crossing the start area: "Shipmuvingright" runs one way at 10 a
// second, "Shipmuvingleft" the other, along their own z; past world x 10 each goes back
// 100 units along x.
class ShipMuvinginItro : public engine::Behaviour {
 public:
  static constexpr float kWrapX = 10, kWrapBack = 100;

  float speed = 0;

  ShipMuvinginItro() = default;
  ShipMuvinginItro(const ShipMuvinginItro&) = default;

 protected:
  void start() override;
  void update() override;
};
