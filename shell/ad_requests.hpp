#pragma once
// Where the game's screens ask the ad layer for something. Each call is one named
// request; the ad layer answers it when it is running and ignores it otherwise, so the
// screens work the same with or without ads.

namespace engine {
class World;
}

namespace shell::ads {

// An interstitial as the run pauses (placement SELECTION), with the loading overlay.
void pausePlacement(engine::World& world);
// An interstitial as the player asks to quit (placement EXIT), with the loading overlay.
void exitPlacement(engine::World& world);
// The smart banner, requested again when a paused run resumes.
void requestSmartBanner();
// The banner again, after the quit dialog was declined.
void loadBanner();
void hideBigBanner();
// The store pages: this game's, and the publisher's other apps.
void openRatePage();
void openMoreApps();

}  // namespace shell::ads
