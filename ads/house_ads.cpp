/*
 * Tells from the URL lists and the downloads' shared progress values whether a house ad is ready,
 * and opens its scene additively so the current one stays loaded.
 */
#include "ads/house_ads.hpp"

#include <algorithm>

#include "adconfig/brisko_ads.hpp"
#include "platform/scene/scene_manager.hpp"

bool HouseAds::gifAvailable() { return !BriskoAds::arlistgif.get().empty() && gifsDownloaded > 0; }

bool HouseAds::fullScreenAvailable() { return !BriskoAds::arlistfullinster.get().empty() && firstFullScreenReady; }

void HouseAds::openGif(engine::SceneManager& scenes) { scenes.loadSceneAdditive(kGifScene); }

void HouseAds::openFullScreen(engine::SceneManager& scenes) { scenes.loadSceneAdditive(kFullScreenScene); }

std::string HouseAds::iconPackageOf(std::string_view url) {
  if (url.find('/') == std::string_view::npos || url.find('.') == std::string_view::npos) return std::string(url);
  const std::string_view last = url.substr(url.rfind('/') + 1);
  // Without a dot rfind returns npos, which min turns into the whole length.
  // "host/icons/com.a.b.png" gives "com.a.b".
  return std::string(last.substr(0, std::min(last.rfind('.'), last.size())));
}
