#pragma once
// The delayed interstitial call: a placement asks, and AdIDs::AdDelayValue real seconds
// later the mediation is asked for an interstitial of that type. The helper lives on
// the ad-manager object and runs the waiting routine.

#include "ads/ads_main_manager_controller.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

struct AdCalling {
  // Nothing happens (one log line) while the ad layer has not started.
  static void showAd(AdType type);
  // AdIDs::AdDelayValue in seconds; 1 when it is not a number from 0 to 60.
  static double delaySeconds();
};

class AdCallingHelper : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdCallingHelper*> AdCallingHelper_ins{"AdCallingHelper.AdCallingHelper_ins", nullptr};
  // A native ad or large banner belongs to an open panel.
  static inline engine::ClassWide<bool> PanelActivate{"AdCallingHelper.PanelActivate", false};

  void ShowAd(AdType type);
  // Hides the AdMob large banner and clears PanelActivate.
  static void HideBigBanner();

 protected:
  void start() override { AdCallingHelper_ins = this; }
  void onDestroy() override;

 private:
  engine::Routine callAd(AdType type);
};
