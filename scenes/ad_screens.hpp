#pragma once
// The ad layer's scene content: the ad-manager template (the mediation, every network's
// adapter, the delayed-call helper and the test-ad view), the "AdLoading" overlay and
// the rewarded-video button.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace railrun {

// A template: instantiated once by the boot scene, then kept across loads.
engine::GameObject& makeAdManagerTemplate(engine::World& world);
// Registers the "AdLoading" overlay template with AdLoadWarning.
void registerAdLoadingResource();
// A "watch an ad" button low on parent (the results card); each payout adds 100 coins.
void addWatchVideoButton(engine::GameObject& parent);

}  // namespace railrun
