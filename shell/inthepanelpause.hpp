#pragma once
// The pause screen: pausing freezes the run (time scale 0) and remembers its pace;
// resuming shows the 3-2-1 countdown at pace 0.8, after which the saved pace returns.
// Also opens the settings from the pause screen over the menu's backdrop.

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

  static constexpr float kCountdownPace = 0.8f;  // time scale while the countdown shows

  engine::GameObject* panelpause = nullptr;
  engine::GameObject* panelshowitem = nullptr;  // carries the resume countdown
  engine::GameObject* panelmain = nullptr;
  engine::GameObject* panelseting = nullptr;
  engine::GameObject* btnMe = nullptr;
  engine::GameObject* btnbuyvan = nullptr;
  engine::GameObject* btnsetinginthemain = nullptr;
  engine::GameObject* btnopenshopinthemain = nullptr;
  engine::GameObject* tabplaymain = nullptr;
  engine::GameObject* countdown = nullptr;  // the Delaystart object
  engine::Animator* amindelay = nullptr;
  bool isclic = false;
  int delaysecons = 3;

  inthepanelpause() = default;
  inthepanelpause(const inthepanelpause&) = default;
  ~inthepanelpause() override;

  // The pause button: ignored below speed 10 (a run starting, a crash) and while the
  // resume countdown runs.
  void pause();
  void Resume();
  // Settings over the menu's backdrop, with the menu's own buttons hidden.
  void OnenMenuSetting();
  void closemenuseting();
  // The menu's buttons that the settings from the pause screen hid.
  void showMenuButtons(bool on);

 protected:
  void start() override;
};
