#pragma once
// The pause screen's controller and the pause state other classes read. The pause,
// resume and menu operations arrive with the menus; until then they do nothing.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class inthepanelpause : public engine::Behaviour {
 public:
  static inline engine::ClassWide<inthepanelpause*> pauses{"inthepanelpause.pauses", nullptr};
  static inline engine::ClassWide<float> datatime{"inthepanelpause.datatime", 0.0f};   // time scale saved at pause
  static inline engine::ClassWide<bool> playagain{"inthepanelpause.playagain", false};
  static inline engine::ClassWide<bool> ispause{"inthepanelpause.ispause", false};     // settings opened from pause
  static inline engine::ClassWide<bool> fixFlylong{"inthepanelpause.fixFlylong", false};  // jetpack timer waits 3 s

  engine::GameObject* panelpause = nullptr;
  engine::GameObject* panelshowitem = nullptr;
  engine::GameObject* panelmain = nullptr;
  engine::GameObject* panelseting = nullptr;
  engine::GameObject* btnMe = nullptr;
  engine::GameObject* btnbuyvan = nullptr;
  engine::GameObject* btnsetinginthemain = nullptr;
  engine::GameObject* btnopenshopinthemain = nullptr;
  engine::GameObject* tabplaymain = nullptr;
  engine::Animator* amindelay = nullptr;
  bool isclic = false;
  int delaysecons = 3;

  inthepanelpause() = default;
  inthepanelpause(const inthepanelpause&) = default;
  ~inthepanelpause() override {
    if (pauses == this) pauses = nullptr;
  }

  void pause() {}
  void Resume() {}
  void OnenMenuSetting() {}
  void closemenuseting() {}

 protected:
  void start() override {
    pauses = this;
    isclic = true;
  }
};
