#pragma once
// A headless engine with the ad-manager object made as the boot scene makes it, the
// simulated networks scripted per test, and the app events read back by sink.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/services/services.hpp"
#include "scenes/ad_screens.hpp"

class AdManagerTest : public ::testing::Test {
 protected:
  static engine::EngineOptions offline() {
    engine::EngineOptions o;
    o.networkReachable = false;
    return o;
  }

  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    engine::log().clear();
    engine::log().setDebugEnabled(true);  // the ad layer's own lines are read there
    bindAdLayerTo(game.world());
    BriskoAds::AdmobFill = true;
  }

  // Makes the ad-manager object and runs its start; scripts set before this apply to
  // the adapters' first loads.
  void startAds() {
    engine::World& world = game.world();
    engine::GameObject& manager = world.instantiate(railrun::makeAdManagerTemplate(world));
    world.keepAcrossLoads(manager);
    game.frame(kFrame);
  }

  void script(const std::string& line) {
    std::string error;
    ASSERT_TRUE(networks().scriptLine(line, error)) << error;
  }
  void seconds(double s) {
    for (double t = 0; t < s; t += kFrame) game.frame(kFrame);
  }
  engine::AdNetworks& networks() { return game.services().adNetworks(); }
  AdsMainManagerController& mediation() { return *AdsMainManagerController::instance; }
  int loads(const char* network, engine::AdKind kind) { return networks().client(network).loadsAsked(kind); }
  std::string shownNetwork() const {
    const auto& shown = const_cast<AdManagerTest*>(this)->networks().shownAd();
    return shown ? shown->network : "";
  }
  int count(const std::string& event, const char* sink = "flurry") const {
    const auto& all = const_cast<engine::Engine&>(game).services().events();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.sink == sink && e.name == event; }));
  }

  static constexpr double kFrame = 1.0 / 60;
  engine::Engine game{offline()};
};
