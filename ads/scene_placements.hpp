#pragma once
// The scene-start placements: each asks for its scene's banner and interstitial when it
// starts, and for a banner again when a house ad is closed (unless a native ad stands
// in the banner's place).

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
}

class ScenePlacement : public engine::Behaviour {
 protected:
  void onEnable() override;
  void onDisable() override;
  // What a closed house ad brings back.
  virtual void bannerAgain() = 0;

 private:
  int subscription_ = 0;
};

// Starts with its scene. Where the scene shows its menu again without loading anew
// (results, then MENU), each later showing of menu (from the scene, optional) is a
// main menu's start too.
class MainMenuPrefab : public ScenePlacement {
 public:
  // True until the first placement of the process starts.
  static inline engine::ClassWide<bool> mainmenufirst{"MainMenuPrefab.mainmenufirst", true};
  bool deleteit = true;
  void adaggain() { deleteit = true; }
  engine::GameObject* menu = nullptr;

 protected:
  void start() override;
  void update() override;
  void bannerAgain() override;

 private:
  bool menuShown_ = false;
  bool menuShownBefore_ = false;  // its first showing belongs to the scene's start
};

class GameplayPrefab : public ScenePlacement {
 protected:
  void start() override;
  void bannerAgain() override;
};

class LevelPlayerPrefab : public ScenePlacement {
 protected:
  void start() override;
  void bannerAgain() override;
};
