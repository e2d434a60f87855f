#pragma once
// The house ads' own screens, each on top of the scene that opened it: the full-screen
// image (scene 3) and the GIF ad (scene 2). A click opens the promoted app's store page;
// closing raises the mediation's crossbtn (the image's click does not) and unloads the
// screen's scene. Pictures are registered in the sprite store under "housead/<package>".

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Image;
class RectTransform;
class GameObject;
}  // namespace engine
struct HouseGif;

class FullInster_ImageController : public engine::Behaviour {
 public:
  // Opened from the boot scene: drawn at 0.8 scale; cleared when read.
  static inline engine::ClassWide<bool> isLoadingScene{"FullInster_ImageController.isLoadingScene", false};
  static inline engine::ClassWide<bool> HomeadIsShowing{"FullInster_ImageController.HomeadIsShowing", false};

  std::string url, temp_addpackage;
  engine::Image* picture = nullptr;  // from the scene

  void on_CloseButton();
  void on_ClickAdButton();

 protected:
  void start() override;

 private:
  // The steps a close and a click share: the boot scene's next ad, time running again,
  // a panel's native ad and large banner back.
  void resumeAfterAd();
  bool bigBannerWasShowing_ = false;
};

// The GIF image view: plays a stored GIF's frames with their delays (real time).
class GifImageView : public engine::Behaviour {
 public:
  engine::Image* picture = nullptr;  // from the scene
  // Optional: a frame resized to the GIF's shape, as large as fits frameLimit.
  engine::RectTransform* frame = nullptr;
  engine::Vec2 frameLimit{0};
  const HouseGif* MyGif = nullptr;

  void DisplayMyGif(const HouseGif& gif);
  void OnClick();

 protected:
  void update() override;

 private:
  void showFrame();
  std::size_t frame_ = 0;
  double frameEnds_ = 0;
};

class MUni_Gif : public engine::Behaviour {
 public:
  GifImageView* view = nullptr;                // from the scene
  engine::GameObject* switchAdicon = nullptr;  // shown instead when there is no GIF

  void OnGifaddicon();
  void OnSceneExitbtn();

 protected:
  // Each time it shows: a GIF view on a native-ad panel is shown again and again.
  void onEnable() override;
  void update() override;

 private:
  bool waiting_ = false;  // no GIF stored yet: the first one stored is shown
};
