#pragma once
// Where the banners go, set in the scene: standard banners at the bottom or top, the
// large banner in the top-left or top-right corner.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

enum class BannerPosition : int { BOTTOM = 0, TOP = 1 };
enum class BIGBannerPosition : int { LEFT = 0, RIGHT = 1 };

class AdsUtils : public engine::Behaviour {
 public:
  static inline engine::ClassWide<AdsUtils*> instance{"AdsUtils.instance", nullptr};

  BannerPosition GameBannerPositionObj = BannerPosition::BOTTOM;
  BIGBannerPosition GameBIGBannerPositionObj = BIGBannerPosition::LEFT;

  // The scene's choices, or the defaults while no AdsUtils has started.
  static BannerPosition bannerPosition() { return instance ? instance->GameBannerPositionObj : BannerPosition::BOTTOM; }
  static BIGBannerPosition bigBannerPosition() {
    return instance ? instance->GameBIGBannerPositionObj : BIGBannerPosition::LEFT;
  }

 protected:
  void start() override { instance = this; }
  void onDestroy() override {
    if (instance.get() == this) instance = nullptr;
  }
};
