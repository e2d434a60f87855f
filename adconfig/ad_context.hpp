#pragma once
// The engine parts the ad layer works through. The host binds them once, before any
// ad-layer code runs (the game at start-up, the publisher's tool, tests); they must
// outlive every later call.

#include <functional>
#include <string_view>

namespace engine {
class AdNetworkClient;
class AdNetworks;
class HttpClient;
class World;
class Random;
class Services;
class Settings;
}  // namespace engine

struct AdLayerContext {
  engine::Services* services = nullptr;
  engine::Settings* settings = nullptr;
  engine::Random* random = nullptr;
  engine::HttpClient* http = nullptr;  // may stay null where nothing is downloaded
  // Whether the Facebook SDK reports itself initialised; unset counts as initialised.
  std::function<bool()> facebookInitialised;
  engine::AdNetworks* networks = nullptr;  // the simulated ad-network clients
};

// Replaces the bound parts. Call on the main thread, before the ad layer is used.
void bindAdLayer(AdLayerContext context);

// Whether services were bound: callers outside the ad layer test it before using it.
bool adLayerBound();

// The bound parts; using one that was never bound stops the program with a log line.
engine::Services& adServices();
engine::Settings& adSettings();
engine::Random& adRandom();
engine::HttpClient& adHttp();
// The client of one ad network ("admob", "fb", ...), made on first use.
engine::AdNetworkClient& adNetwork(std::string_view network);
engine::AdNetworks& adNetworks();
// Whether bindAdLayer has been given the ad networks (the game's scenes bind them).
bool adNetworksBound();

// Binds the world's engine parts, with the Facebook SDK's own initialised flag: what the
// game's scenes do before any ad-layer code runs.
void bindAdLayerTo(engine::World& world);

// An app event: to the Facebook app-event log (value 1) while that SDK is initialised,
// and to Flurry always.
void sendAppEvent(std::string_view name);
