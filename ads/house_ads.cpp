#include "ads/house_ads.hpp"

#include "adconfig/brisko_ads.hpp"
#include "platform/scene/scene_manager.hpp"

bool HouseAds::gifAvailable() { return !BriskoAds::arlistgif.get().empty() && gifsDownloaded > 0; }

bool HouseAds::fullScreenAvailable() { return !BriskoAds::arlistfullinster.get().empty() && firstFullScreenReady; }

void HouseAds::openGif(engine::SceneManager& scenes) { scenes.loadSceneAdditive(kGifScene); }

void HouseAds::openFullScreen(engine::SceneManager& scenes) { scenes.loadSceneAdditive(kFullScreenScene); }
