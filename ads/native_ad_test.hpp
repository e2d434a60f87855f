#pragma once
// The native-ad view: fills its rectangle with a Facebook native ad or, by the native
// order list, the AdMob large banner, the other standing in when the first fails, and
// the view's house GIF ("GifSplash") when both do. Waits are real time.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/routine.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class NativeAd;
class Text;
}  // namespace engine

// Which kind of view: it chooses the placement ids and the switch that allows it.
enum class NativeAdtype { Simple, Splashloading, Panel, StartSplash, Levelloading, Exit, Success, Fail, Pause, FullScreen };
// Where the view stands; Pause to TimeUp are the panel placements.
enum class Adplacementtype {
  SplashLeft,
  SplashRight,
  LoadingLeft,
  LoadingRight,
  Pause,
  Success,
  Fail,
  Exit,
  CommericalBreak,
  TimeUp,
  FullScreen
};

class NativeAdTest : public engine::Behaviour {
 public:
  static inline engine::ClassWide<NativeAdTest*> native_ins{"NativeAdTest.native_ins", nullptr};
  static inline engine::ClassWide<bool> native_Start{"NativeAdTest.native_Start", false};
  static inline engine::ClassWide<bool> IsPanelShowing{"NativeAdTest.IsPanelShowing", false};
  static inline engine::ClassWide<bool> nativeShowing{"NativeAdTest.nativeShowing", false};
  static inline engine::ClassWide<bool> NativeLoaded{"NativeAdTest.NativeLoaded", false};

  // From the scene.
  NativeAdtype nativetype = NativeAdtype::Simple;
  Adplacementtype Adplace = Adplacementtype::SplashLeft;
  engine::Text* advertiserName = nullptr;
  engine::Text* socialContext = nullptr;
  engine::Text* body = nullptr;
  engine::Text* sponsored = nullptr;
  engine::GameObject* mediaView = nullptr;
  engine::GameObject* iconImage = nullptr;
  engine::Button* callToActionButton = nullptr;
  engine::GameObject* adChoices = nullptr;
  engine::Animator* animadchoice = nullptr;
  engine::Button* iconimagebt = nullptr;
  engine::Button* coverimagebt = nullptr;

  std::string nativeID;
  bool check1 = false, check2 = false;
  bool admobFail = false, fbFail = false;
  bool is_curr_panel = false;
  int temp_clickrate = 0;
  int count_coverdelaytime = 0;
  std::vector<engine::Button*> btn_Array;
  bool reload = false;
  bool checkanim = true;

  void showfbNative();
  void ReadyToNative();
  void showGif();
  void openAdchoicelink();
  void on_smartbanner();
  void on_actionbt_interactable();
  void off_actionbt_interactable();
  void CallActionBtRoutine(float sec);
  void CallManageRoutine(float sec);
  void NextScene();

  // A click on one of the ad's parts: the client opens the advertiser when that part
  // was registered for clicks.
  void clickPart(engine::GameObject* part);
  bool loaded() const { return loaded_; }
  const engine::NativeAd* ad() const { return nativeAd_.get(); }

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void wake();
  void content(bool on);
  void showGifSplash(bool on);
  void clickAdjustment();
  void holdButtons();
  void releaseButtons();
  void endAdChoicesAnimation();
  void LoadAd();
  void onLoaded();
  void is_nativeadload();
  void event_sucessnativeAD();
  void event_failnativeAD(const std::string& error);
  void extendBootTimer(float seconds, bool reportMissing);
  bool inBootScene() const;
  bool panelPlacement() const;
  std::string placementId() const;
  engine::Routine readyWait();
  engine::Routine revealCheck();
  engine::Routine after(float seconds, void (NativeAdTest::*step)());

  // Owned by the view: letting go disposes of it (a new load, disable, destruction).
  std::shared_ptr<engine::NativeAd> nativeAd_;
  bool loaded_ = false;  // the mark kept with the ad
  bool started_ = false;
  engine::Image* backdrop_ = nullptr;
};
