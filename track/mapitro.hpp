#pragma once
// The intro scenery holder: pieces of the intro hidden when play begins and when the
// camera hands over to the run.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
}

class mapitro : public engine::Behaviour {
 public:
  static inline engine::ClassWide<mapitro*> instance{"mapitro.instance", nullptr};

  engine::GameObject* CSSidie = nullptr;
  engine::GameObject* mapitroativer = nullptr;
  engine::GameObject* muvingship = nullptr;
  engine::GameObject* CSSrun = nullptr;

  mapitro() = default;
  mapitro(const mapitro&) = default;
  ~mapitro() override {
    if (instance == this) instance = nullptr;
  }

  // Hides CSSidie (run start).
  void Muvingship();
  // Hides mapitroativer (the camera's intro hand-over).
  void HidemapItro();

 protected:
  void start() override { instance = this; }
};
