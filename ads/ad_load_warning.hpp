#pragma once
// The ad-loading overlay: the results, pause and quit screens call
// AdLoadWarning::Instance(world).CallAdWarning(type) and the overlay shows while an
// interstitial of that type is asked for. It hides itself (LoadIT) once the ad's delay
// has passed. Each scene makes its own on first use.

#include <functional>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class World;
}

class AdLoadWarning : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdLoadWarning*> instance{"AdLoadWarning.instance", nullptr};
  // The "AdLoading" template: makes the overlay (hidden) in the current scene. Set by
  // the scene code at start-up.
  static inline std::function<AdLoadWarning&(engine::World&)> resource;

  int LoadType = 0;

  // The overlay of the current scene, made on first use.
  static AdLoadWarning& Instance(engine::World& world);
  // Shows the overlay and asks for an interstitial of type (an AdType: 0 SELECTION,
  // 1 GP, 2 EXIT); does nothing but log while the ad layer has not started.
  void CallAdWarning(int type);
  void LoadIT();

 protected:
  void onDestroy() override;

 private:
  engine::Routine hideAfterDelay();
};
