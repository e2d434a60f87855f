#include "adconfig/ad_context.hpp"

#include <cstdlib>
#include <string>

#include "platform/core/log.hpp"
#include "platform/services/services.hpp"

namespace {

AdLayerContext& bound() {
  static AdLayerContext context;
  return context;
}

template <class T>
T& require(T* part, const char* what) {
  if (part == nullptr) {
    engine::log().error(std::string("ad layer used before bindAdLayer gave it ") + what);
    std::abort();
  }
  return *part;
}

}  // namespace

void bindAdLayer(AdLayerContext context) { bound() = std::move(context); }

engine::Services& adServices() { return require(bound().services, "services"); }
engine::Settings& adSettings() { return require(bound().settings, "settings"); }
engine::Random& adRandom() { return require(bound().random, "a random generator"); }
engine::HttpClient& adHttp() { return require(bound().http, "an HTTP client"); }

void sendAppEvent(std::string_view name) {
  auto& services = adServices();
  const auto& facebookReady = bound().facebookInitialised;
  if (!facebookReady || facebookReady()) services.logEvent("facebook", name, {{"valueToSum", "1.0"}});
  services.logEvent("flurry", name);
}
