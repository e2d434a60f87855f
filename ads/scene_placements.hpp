#pragma once
// The scene-start placements: each asks for its scene's banner and interstitial when it
// starts, and for a banner again when a house ad is closed (unless a native ad stands
// in the banner's place).

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class ScenePlacement : public engine::Behaviour {
 protected:
  void onEnable() override;
  void onDisable() override;
  // What a closed house ad brings back.
  virtual void bannerAgain() = 0;

 private:
  int subscription_ = 0;
};

class MainMenuPrefab : public ScenePlacement {
 public:
  // True until the first placement of the process starts.
  static inline engine::ClassWide<bool> mainmenufirst{"MainMenuPrefab.mainmenufirst", true};
  bool deleteit = true;
  void adaggain() { deleteit = true; }

 protected:
  void start() override;
  void bannerAgain() override;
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
