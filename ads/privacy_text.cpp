/*
 * Reads an enciphered text once for the whole run and shares it through the class-wide result and
 * check, so views in later scenes only copy it into their own text elements. Its privacy buttons
 * hide the banner when the text opens and load one again when it ends.
 */
#include "ads/privacy_text.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/string_cipher.hpp"
#include "ads/ad_log.hpp"
#include "ads/ads_consent.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"

void Privacy_PolicyUIText::start() {
  if (world().scenes().activeScene() == 0) {
    // With consent already given, this scene skips the load and leaves check unset, so the first
    // view started in another scene does the reading.
    if (check || AdsConsentFirstController::consentGiven()) return;
    check = true;
    loadText();
    return;
  }
  if (check) {
    fill();
    return;
  }
  // Set before the attempt: a failed read or decipher is logged once, result stays as it was, and
  // later views go straight to fill().
  check = true;
  loadText();
}

void Privacy_PolicyUIText::loadText() {
  const std::string file = adSettings().getString("GameId") + "UserContent.txt";
  filePath = (adServices().assetFolder() / file).string();
  std::string error;
  const auto enciphered = engine::readFileBounded(filePath, engine::kDefaultReadLimit, error);
  if (!enciphered) {
    adLog("filenotfound " + file + ": " + error);
    return;
  }
  StringCipher::Deciphered plain = StringCipher::Decrypt(*enciphered, AGameUtils::Cipher_Passwords());
  if (!plain.ok()) {
    adLog("filenotfound " + file + ": " + describeDecipherFault(plain.fault));
    return;
  }
  result = std::move(plain.text);
  fill();
}

void Privacy_PolicyUIText::fill() {
  for (engine::Text* element : privacyUI)
    if (element) element->text = result;
}

void Privacy_PolicyUIText::OnPrivacyClick() {
  adLog("cliked");
  if (AdsMainManagerController* ads = AdsMainManagerController::instance) {
    // Twice: a banner whose load finishes while the first hide runs is caught by the second.
    ads->hide_Banner();
    ads->hide_Banner();
  }
}

void Privacy_PolicyUIText::PrivacyEnd() {
  adLog("PrivacyEnd");
  if (AdsMainManagerController* ads = AdsMainManagerController::instance) ads->Load_Banner_Ad();
}
