#pragma once
// The engine parts the ad layer works through. The host binds them once, before any
// ad-layer code runs (the game at start-up, the publisher's tool, tests); they must
// outlive every later call.

#include <functional>
#include <string_view>

namespace engine {
class HttpClient;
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
};

// Replaces the bound parts. Call on the main thread, before the ad layer is used.
void bindAdLayer(AdLayerContext context);

// The bound parts; using one that was never bound stops the program with a log line.
engine::Services& adServices();
engine::Settings& adSettings();
engine::Random& adRandom();
engine::HttpClient& adHttp();

// An app event: to the Facebook app-event log (value 1) while that SDK is initialised,
// and to Flurry always.
void sendAppEvent(std::string_view name);
