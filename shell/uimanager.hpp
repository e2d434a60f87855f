#pragma once
// The game scene's 2D interface controller: the run HUD, the power-up timers, the crash
// and continue screen, the results, and the start of a run. Its operations arrive with
// the HUD and menu work; the run start (play) works already.

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
}

class UImanager : public engine::Behaviour {
 public:
  static inline engine::ClassWide<int> coinmuving{"UImanager.coinmuving", 0};  // score of the run
  static inline engine::ClassWide<int> coin{"UImanager.coin", 0};              // coins of the run
  static inline engine::ClassWide<UImanager*> uimanager{"UImanager.uimanager", nullptr};
  static inline engine::ClassWide<UImanager*> instance{"UImanager.instance", nullptr};
  static inline engine::ClassWide<bool> selectkey{"UImanager.selectkey", false};
  static inline engine::ClassWide<bool> getvan{"UImanager.getvan", false};
  static inline engine::ClassWide<bool> Playnowintheseleckey{"UImanager.Playnowintheseleckey", false};
  static inline engine::ClassWide<int> coinforuplv{"UImanager.coinforuplv", 2000};

  engine::GameObject* startbutton = nullptr;  // the menu's play button
  int needkey = 0;
  int checkthedie = 0;
  bool alowcall = true;
  int frameRate = 60;

  UImanager() = default;
  UImanager(const UImanager&) = default;
  ~UImanager() override;

  // Starts a run from the menu: the character gets ready, and 1.3 s later the run
  // goes at speed 5 with the camera's run start. Ignored while a run is in progress.
  void play();

  // A fatal crash (may come several times per crash).
  void Lost() {}
  // Power-up timers, started by the pick-ups; the arguments are not used.
  engine::Routine delayslideritemhut(int value);
  engine::Routine delayslideritemx2(int value);
  engine::Routine delayslideritemgiay(int value);
  engine::Routine delayslideritembay(int value);
  engine::Routine delayslideritem(int value, std::string name);
  void ShowCharacterLost(bool value) { (void)value; }
  void ontheseleckey() {}
  void playAgain() {}
  void Playnow() {}
  void openbox() {}

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Routine startRun();
  bool starting_ = false;
};
