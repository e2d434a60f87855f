/*
 * Holds the one set of engine parts that the ad layer works through and hands them out by
 * reference. bindAdLayer or bindAdLayerTo must run first, because each accessor that returns a
 * reference goes through require, which ends the program when its part is null. The two Bound
 * tests only compare a pointer, so they can be called before binding.
 */
#include "adconfig/ad_context.hpp"

#include <cstdlib>
#include <string>

#include "ads/facebook_sdk.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/services/services.hpp"

namespace {

// Built on the first call, so binding does not depend on the order in which other files' globals
// are constructed.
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

bool adLayerBound() { return bound().services != nullptr; }

engine::Services& adServices() { return require(bound().services, "services"); }
engine::Settings& adSettings() { return require(bound().settings, "settings"); }
engine::Random& adRandom() { return require(bound().random, "a random generator"); }
engine::HttpClient& adHttp() { return require(bound().http, "an HTTP client"); }
engine::AdNetworks& adNetworks() { return require(bound().networks, "the ad networks"); }
engine::AdNetworkClient& adNetwork(std::string_view network) { return adNetworks().client(network); }
bool adNetworksBound() { return bound().networks != nullptr; }

void bindAdLayerTo(engine::World& world) {
  engine::Services& services = world.services();
  bindAdLayer({&services, &world.settings(), &world.random(), &world.http(), [] { return FB::IsInitialized.get(); },
               &services.adNetworks()});
}

void sendAppEvent(std::string_view name) {
  auto& services = adServices();
  const auto& facebookReady = bound().facebookInitialised;
  // Calling an empty std::function throws, so it is tested before it is called.
  if (!facebookReady || facebookReady()) services.logEvent("facebook", name, {{"valueToSum", "1.0"}});
  services.logEvent("flurry", name);
}
