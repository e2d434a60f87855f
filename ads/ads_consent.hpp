#pragma once
// The consent to personalised ads: the consent scene (build index 0) asks on every launch
// until OK stores "ConsentAd" = 1, then forwards to the boot scene at once on later
// launches; the main menu can give it again or withdraw it ("ConsentAd" = 0). The
// answer is stored only: no ad request reads it. The panels show the shipped pictures
// <GameId>ConsentS1.jpg (not ticked) and <GameId>ConsentS2.jpg (ticked) when present.

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
}

class AdsConsentFirstController : public engine::Behaviour {
 public:
  static inline engine::ClassWide<bool> firstcount{"AdsConsentFirstController.firstcount", false};
  static constexpr int kBootScene = 1;

  std::string imagePath1, imagePath2;
  engine::GameObject* consentad_untickpanel = nullptr;  // from the scene
  engine::GameObject* consenttad_tickpanel = nullptr;

  void On_tickbutton();
  void On_Untickbutton();
  void On_consentokbutton();
  static void On_consentokMainbutton();
  static void On_withdraw();
  static bool consentGiven();

 protected:
  void start() override;
};

// Puts the asset folder's picture <GameId><name> on the object's Image; a missing or
// unreadable file logs "filenotfound" with the reason and leaves the panel as it is.
void loadPanelPicture(engine::GameObject* panel, const std::string& name, std::string& path);
