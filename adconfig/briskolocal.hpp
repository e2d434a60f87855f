#pragma once
// The boot scene's controller: reads the shipped Local configuration, drives the Account
// and Global downloads, starts the ad layer once per process (the ad-manager object,
// the first interstitials, the first ad) and leads on to the game scene: 3 s after the
// ads start when a download fails or there is no network, else when the splash timer
// (25 s plus extensions) fires. A later visit skips the configuration work.

#include <memory>
#include <string>
#include <vector>

#include "adconfig/network_handler.hpp"
#include "adconfig/xml_type.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Animator;
class GameObject;
class HttpRequest;
class Text;
}  // namespace engine

class Briskolocal : public ORBNetworkHandlerDelegate {
 public:
  static constexpr int kGameScene = 4;

  static inline engine::ClassWide<XML> xmltype{"Briskolocal.xmltype", XML::Local};
  static inline engine::ClassWide<Briskolocal*> Briskolocal_ins{"Briskolocal.Briskolocal_ins", nullptr};
  static inline engine::ClassWide<bool> onetimecall{"Briskolocal.onetimecall", true};
  static inline engine::ClassWide<bool> onetimetimer{"Briskolocal.onetimetimer", true};
  static inline engine::ClassWide<bool> fourthcheck{"Briskolocal.fourthcheck", false};
  static inline engine::ClassWide<bool> admanagercreated{"Briskolocal.admanagercreated", false};
  static inline engine::ClassWide<std::string> ShowstartAppFlag{"Briskolocal.ShowstartAppFlag", "no"};
  static inline engine::ClassWide<bool> fbNativeCalled{"Briskolocal.fbNativeCalled", false};
  static inline engine::ClassWide<bool> StartAppCalled{"Briskolocal.StartAppCalled", false};
  // The web page whose answer tells whether the internet is reachable; the stored
  // "connectivityprobe", which the shop's probe reads too, replaces it.
  static inline engine::ClassWide<std::string> connectivityProbeUrl{"Briskolocal.connectivityProbeUrl",
                                                                    "http://connectivitycheck.gstatic.com/generate_204"};

  std::string filePath;
  std::string result;
  bool firstcheck = false, secondcheck = false, thirdcheck = false;
  float time = 0;
  float scenetime = 25;
  std::string url, tempaddpackage;
  int iterateicon = 0;
  std::vector<std::string> loading_Words;
  bool NetConnected = false;

  // From the scene.
  engine::GameObject* admanagerprefab = nullptr;  // the ad-manager template
  engine::GameObject* fbnativemedium = nullptr;
  engine::GameObject* fbnativesmall = nullptr;
  engine::Animator* LoadingBar = nullptr;
  engine::GameObject* GifHandlerObj = nullptr;
  engine::GameObject* disclamerText = nullptr;
  engine::GameObject* NativePopup = nullptr;
  engine::GameObject* panelhomead = nullptr;
  engine::Text* load_Text = nullptr;

  void NetworkCallSuccess(std::string data) override;
  void NetworkCallFailure(std::string errorMsg) override;

  // Keeps the splash up settime seconds longer.
  void setnextscentimer(float settime) { scenetime += settime; }
  void ShowStartFun();
  void ShowStartApp();
  void FullAd();
  void laodfbantivead();
  void loadnextscene();
  void on_secondsplash();
  void changeid();
  void CacheAds();
  void loadAddsicon();
  // The ad start-up, once per process.
  void loadstart_upads();

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void readLocalDocument();
  void firstAd();
  void startFacebook();
  engine::Routine loadingWords();
  engine::Routine connectivityProbe();
  engine::Routine afterSeconds(double seconds, void (Briskolocal::*step)());
  engine::Routine iconPrefetch();
  void setBarSpeed(float speed);

  bool leaving_ = false;  // this visit's splash timer has fired
  std::shared_ptr<engine::HttpRequest> probe_;
};
