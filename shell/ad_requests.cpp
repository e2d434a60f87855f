#include "shell/ad_requests.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"

namespace shell::ads {

// The placements belong to the ad layer's placement helpers; until they are wired in,
// a request shows nothing.
void pausePlacement() {}
bool exitPlacement() { return false; }
void requestSmartBanner() {}
void loadBanner() {}
void hideBigBanner() {}
void rewardedVideo() {}

void openRatePage() {
  if (adLayerBound()) AGameUtils::rateUsLink();
}

void openMoreApps() {
  if (adLayerBound()) AGameUtils::moreAppsLink();
}

}  // namespace shell::ads
