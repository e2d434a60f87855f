#include "adconfig/agame_utils.hpp"

#include <cstdlib>

#include "adconfig/ad_context.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "platform/core/log.hpp"
#include "platform/services/services.hpp"

#ifndef RAILRUN_CIPHER_PASS_DEFAULT
#error "the build passes RAILRUN_CIPHER_PASS_DEFAULT (cmake/game.cmake)"
#endif

namespace {

constexpr const char* kStoreDetailsLink = "https://play.google.com/store/apps/details?id=";
constexpr const char* kStorePublisherSearchLink = "https://play.google.com/store/search?c=apps&q=pub:";

// The publisher name comes from a downloaded document: keep it one query value.
std::string percentEncoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Bytes are taken as unsigned so that c >> 4 stays within 0 to 15 for non-ASCII text too. For
  // '&', which is 0x26, the output is "%26".
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

}  // namespace

std::string AGameUtils::Cipher_Passwords() {
  const char* fromEnvironment = std::getenv("RAILRUN_CIPHER_PASS");
  // An empty variable counts as unset; otherwise it would become an empty pass phrase.
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return RAILRUN_CIPHER_PASS_DEFAULT;
}

void AGameUtils::initAnalytics() {
  UtilsOrbSdk::Log(FLURRY_ID.get().empty() ? "Flurry started without a key" : "Flurry started");
}

std::string AGameUtils::storeDetailsLink(const std::string& package) { return kStoreDetailsLink + percentEncoded(package); }

void AGameUtils::openStorePage(const std::string& package) { adServices().openUrl(storeDetailsLink(package)); }

void AGameUtils::rateUsLink() { openStorePage(PACKAGE_NAME); }

void AGameUtils::moreAppsLink() { adServices().openUrl(kStorePublisherSearchLink + percentEncoded(MORE_APPS_DN)); }
