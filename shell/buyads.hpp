#pragma once
// The shop's earn-coins panel: promoted apps that pay their coins once each when their
// store page is opened, a rewarded video and a login button. Each first checks the
// connection by fetching a probe page (the stored setting "connectivityprobe", else
// kDefaultProbe) and shows a no-connection notice when that fails.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
class HttpRequest;
class Text;
}  // namespace engine

class WatchVideoCaller;

class BuyADS : public engine::Behaviour {
 public:
  static inline engine::ClassWide<BuyADS*> Instance{"BuyADS.Instance", nullptr};
  static constexpr const char* kDefaultProbe = "https://www.gstatic.com/generate_204";
  static constexpr const char* kProbeKey = "connectivityprobe";

  std::vector<engine::GameObject*> lisapp;  // promoted-app entries
  std::string valuecoin;                    // coin label of the entry last tapped
  engine::Text* Information = nullptr;
  engine::Text* GetEarm = nullptr;
  engine::Text* textkey = nullptr;
  engine::Text* texcoin = nullptr;
  engine::GameObject* notice = nullptr;          // the no-connection notice
  WatchVideoCaller* video = nullptr;             // WATCH A VIDEO's rewarded video
  engine::GameObject* showbtn = nullptr;         // the login button
  bool alow = true;
  bool continuedjumptolink = true;

  BuyADS() = default;
  BuyADS(const BuyADS&) = default;
  ~BuyADS() override;

  // The stored key that remembers a promoted app has paid.
  static std::string paidKey(const std::string& url);

  void Getvaluue(const engine::Text& text);
  // Opens a promoted app's store page; its coins are paid the first time only.
  void jumptolink(const std::string& url);
  void Earm_tovide();
  void login();
  void showText();

 protected:
  void start() override;
  void onDisable() override;

 private:
  engine::Routine probeThen(std::function<void(bool online)> then);
  engine::Routine openLink(std::string url);
  engine::Routine pay(std::string url, int coins);
  engine::Routine showNotice();
  std::string probeUrl() const;
  bool probing_ = false;
};
