/*
 * Runs the consent screen and keeps its answer as one stored integer. start() asks for the boot
 * scene when consent is already stored, and sets up the two panels. The tick buttons only swap
 * which panel is visible; the OK button is what writes the answer. The main menu's handlers are
 * static and change the same setting without needing a scene object.
 */
#include "ads/ads_consent.hpp"

#include "adconfig/ad_context.hpp"
#include "ads/ad_log.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/media/bitmap.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"

namespace {

constexpr const char* kConsentKey = "ConsentAd";

void show(engine::GameObject* object, bool on) {
  if (object) object->setActive(on);
}

}  // namespace

void loadPanelPicture(engine::GameObject* panel, const std::string& name, std::string& path) {
  const std::string file = adSettings().getString("GameId") + name;
  // Set before the read, so the caller gets the path even when the file is missing. With GameId
  // "7" and name "ConsentS1.jpg" the file is "7ConsentS1.jpg".
  path = (adServices().assetFolder() / file).string();
  std::string error;
  std::optional<engine::Bitmap> picture;
  if (const auto bytes = engine::readFileBounded(path, engine::kDefaultReadLimit, error))
    picture = engine::decodeImage({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, &error);
  if (!picture) {
    adLog("filenotfound " + file + ": " + error);
    return;
  }
  engine::Image* image = panel ? panel->getComponent<engine::Image>() : nullptr;
  if (!image) return;
  // The picture is registered first, since the Image refers to it by name only.
  engine::sprites().set("asset/" + file, std::move(*picture));
  image->sprite = "asset/" + file;
  image->preserveAspect = true;
  image->setEnabled(true);
}

bool AdsConsentFirstController::consentGiven() { return adSettings().getInt(kConsentKey) != 0; }

void AdsConsentFirstController::start() {
  // firstcount is class-wide, so once it is set a later start() no longer forwards; with consent
  // stored it then hides both panels.
  if (!firstcount) {
    firstcount = true;
    if (consentGiven()) world().scenes().loadScene(kBootScene);
  }
  loadPanelPicture(consentad_untickpanel, "ConsentS1.jpg", imagePath1);
  show(consentad_untickpanel, !consentGiven());
  loadPanelPicture(consenttad_tickpanel, "ConsentS2.jpg", imagePath2);
  show(consenttad_tickpanel, false);
}

void AdsConsentFirstController::On_tickbutton() {
  show(consenttad_tickpanel, true);
  show(consentad_untickpanel, false);
}

void AdsConsentFirstController::On_Untickbutton() {
  show(consentad_untickpanel, true);
  show(consenttad_tickpanel, false);
}

void AdsConsentFirstController::On_consentokbutton() {
  adSettings().setInt(kConsentKey, 1);
  world().scenes().loadScene(kBootScene);
}

void AdsConsentFirstController::On_consentokMainbutton() {
  adSettings().setInt(kConsentKey, 1);
  sendAppEvent("Main Menu Consent Check");
}

void AdsConsentFirstController::On_withdraw() {
  adSettings().setInt(kConsentKey, 0);
  sendAppEvent("Main Menu Consent UnCheck");
}
