#include "ads/ad_load_warning.hpp"

#include "ads/ad_calling.hpp"
#include "ads/ad_log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"

namespace {

constexpr double kShownAfterDelay = 0.3;  // real seconds the overlay outlasts the ad's delay

}  // namespace

AdLoadWarning& AdLoadWarning::Instance(engine::World& world) {
  if (!instance) {
    adLog("Null");
    instance = resource ? &resource(world) : &world.createObject("AdLoading").addComponent<AdLoadWarning>();
  }
  return *instance;
}

void AdLoadWarning::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AdLoadWarning::CallAdWarning(int type) {
  adLog("Activing");
  if (type < 0 || type > 2) {
    adLog("CallAdWarning: no placement type " + std::to_string(type));
    return;
  }
  LoadType = type;
  // Without the ad layer (a game scene started on its own) no ad can follow the overlay.
  if (!AdCallingHelper::AdCallingHelper_ins) {
    adLog("no ad layer running: no interstitial");
    return;
  }
  gameObject().setActive(true);
  startRoutine(hideAfterDelay());
  AdCalling::showAd(static_cast<AdType>(LoadType));
}

engine::Routine AdLoadWarning::hideAfterDelay() {
  co_await engine::realSeconds(AdCalling::delaySeconds() + kShownAfterDelay);
  LoadIT();
}

void AdLoadWarning::LoadIT() { gameObject().setActive(false); }
