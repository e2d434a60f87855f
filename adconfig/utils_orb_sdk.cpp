/*
 * Thin pass-throughs from the ad layer to the engine log, the network state and the settings
 * store, where ad identifiers and the rating mark are ordinary entries beside the rest.
 */
#include "adconfig/utils_orb_sdk.hpp"

#include "adconfig/ad_context.hpp"
#include "platform/core/log.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

void UtilsOrbSdk::Log(std::string_view msg) {
  engine::log().debug(msg);
  if (isDebugOn) engine::log().info(msg);
}

bool UtilsOrbSdk::isInternetConnected() { return adServices().networkReachable(); }

// Shares one integer entry with getIntValue, and only 1 counts as true: a stored 2 reads as false.
bool UtilsOrbSdk::getBooleanValue(std::string_view name) { return adSettings().getInt(name, 0) == 1; }
void UtilsOrbSdk::setBooleanValue(std::string_view name, bool value) { adSettings().setInt(name, value ? 1 : 0); }
std::string UtilsOrbSdk::getStringValue(std::string_view name) { return adSettings().getString(name, ""); }
void UtilsOrbSdk::setStringValue(std::string_view name, std::string_view value) { adSettings().setString(name, value); }
int UtilsOrbSdk::getIntValue(std::string_view name) { return adSettings().getInt(name, 0); }
void UtilsOrbSdk::setIntValue(std::string_view name, int value) { adSettings().setInt(name, value); }
// Ad names are plain string keys, so setStringValue with the same name overwrites the identifier.
std::string UtilsOrbSdk::getAdID(std::string_view adName) { return getStringValue(adName); }
void UtilsOrbSdk::setAdID(std::string_view adName, std::string_view adID) { setStringValue(adName, adID); }
bool UtilsOrbSdk::isRated() { return getIntValue(appRateKey.get()) == 1; }
void UtilsOrbSdk::setRating() { setIntValue(appRateKey.get(), 1); }
