#pragma once
// The intro scene around the start of a run: a vehicle with the character drives in
// and has an accident when play begins; a bus drives off. Filled in with the intro.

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

  engine::GameObject* CarmuVingitro = nullptr;
  engine::GameObject* banhxe = nullptr;
  engine::GameObject* bus = nullptr;
  std::vector<engine::GameObject*> tho;
  engine::GameObject* thotrenxe = nullptr;
  engine::Transform* taget = nullptr;
  engine::GameObject* cam = nullptr;

  ManagernewSceen() = default;
  ManagernewSceen(const ManagernewSceen&) = default;
  ~ManagernewSceen() override {
    if (Intance == this) Intance = nullptr;
  }

  // The accident at run start.
  void TaiNan() {}

 protected:
  void start() override {
    startmuvingbus = false;
    Intance = this;
  }
};
