#pragma once
// The ten missions' rules. The pick-ups and the continue screen report progress
// through missionachv; checking() tests the score and coin goals once a second. A
// completed mission is stored at once ("Mission" + N) and shows the banner for 2 s.
// Also hosts the menu's store, rate and quit buttons.

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
}

class missionsettings : public engine::Behaviour {
 public:
  static inline engine::ClassWide<missionsettings*> instance{"missionsettings.instance", nullptr};
  static constexpr int kMissions = 10;

  engine::GameObject* achv = nullptr;       // the mission-completed banner
  engine::GameObject* panelquit = nullptr;  // asks whether to leave the game
  int key = 0;       // advanced by the key missions, this scene only
  int coins = 0;     // the run's coins and score at the last test
  int points = 0;

  int magnuts = 0;  // magnet pick-ups in this scene, tested by missions 6 and 9

  missionsettings() = default;
  missionsettings(const missionsettings&) = default;
  ~missionsettings() override;

  // Tests mission i (1..10) and completes it when its rule holds.
  void missionachv(int i);
  // The score and coin goals; runs once a second.
  void checking();
  void achioff();

  // The stored key of mission n, and whether it is complete.
  static std::string keyOf(int n);
  bool isComplete(int n) const;

  // Menu buttons: the publisher's apps, this game's store page, quitting.
  void more();
  void rate();
  void quit();
  // The exit placement, or quitting when it shows nothing.
  void quitpanel();
  // The quit dialog was declined.
  void noquite();
  void restartadscall();

 protected:
  void awake() override;
  void start() override;

 private:
  void complete(int n);
  engine::Routine checkEverySecond();
  engine::Routine hideBanner();
};
