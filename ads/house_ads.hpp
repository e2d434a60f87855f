#pragma once
// What the mediation needs of the house ads: whether a GIF or the first full-screen
// image is ready, and opening their scenes on top of the current one.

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
};
