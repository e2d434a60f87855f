#pragma once
// Draws the simulated networks' ads as visible test ads: the full-screen ad on screen
// (the network's name, a countdown and completion for a rewarded video, a close
// button named "testadclose") and every banner at its place. It sits on the ad-manager
// object and keeps its canvas across scene loads.

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class TestAdView : public engine::Behaviour {
 public:
  // The canvas the test ads are drawn on: its layouts are written for this screen size.
  static constexpr engine::Vec2 kCanvasReference{1280, 720};
  // The banner's strip along the bottom of a screen of that many pixels, in pixels.
  static float bannerStripPixels(engine::Vec2 screen);
  // The shown network's display name ("admob" gives "AdMob").
  static const char* displayName(const std::string& network);

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  void buildCanvas();
  void showBanners();

  engine::GameObject* fullScreen_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* detail_ = nullptr;
  engine::Text* countdown_ = nullptr;
  engine::GameObject* close_ = nullptr;
  engine::GameObject* bannerRoot_ = nullptr;
  std::vector<engine::GameObject*> banners_;
  std::vector<std::string> bannerNetworks_;  // what each banner slot's text names
};
