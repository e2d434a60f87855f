#pragma once
// What the mediation needs of the house ads: whether a GIF or the first full-screen
// image is ready, opening their scenes on top of the current one, and the package an
// icon URL names.

#include <string>
#include <string_view>

#include "platform/core/class_state.hpp"

namespace engine {
class SceneManager;
}

struct HouseAds {
  static constexpr int kGifScene = 2;
  static constexpr int kFullScreenScene = 3;
  // Set by the house-ad downloads as their files arrive.
  static inline engine::ClassWide<int> gifsDownloaded{"HouseAds.gifsDownloaded", 0};
  static inline engine::ClassWide<bool> firstFullScreenReady{"HouseAds.firstFullScreenReady", false};

  static bool gifAvailable();
  static bool fullScreenAvailable();
  static void openGif(engine::SceneManager& scenes);
  static void openFullScreen(engine::SceneManager& scenes);
  // The text itself when it has no "/" or no "."; else the part after the last "/", cut
  // before its last "." when it has one.
  static std::string iconPackageOf(std::string_view url);
};
