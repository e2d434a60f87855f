#pragma once
// The real game scene in a headless host with a run in progress. The runner is a ghost
// (no capsule, no gravity) so that only the crashes a test makes end the run, and the
// difficulty ramp is held off unless a test wants it.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/headless_host.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "runner/playermuving.hpp"
#include "scenes/build_list.hpp"
#include "shell/managerdata.hpp"
#include "shell/uimanager.hpp"

class HudScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    host_ = std::make_unique<engine::HeadlessHost>(options(), 1.0 / 60);
    railrun::registerBuildList(host_->engine().scenes());
    settings().setInt("hd", 1);
    host_->engine().scenes().loadNow(4);
    run(300);  // the track and its pool are built
    ASSERT_NE(UImanager::uimanager, nullptr);
    ASSERT_NE(managerdata::manager, nullptr);
  }

  // In memory unless a fixture gives a data folder.
  virtual engine::EngineOptions options() { return {}; }

  engine::World& world() { return host_->world(); }
  engine::Settings& settings() { return host_->engine().settings(); }
  UImanager& ui() { return *UImanager::uimanager; }
  managerdata& data() { return *managerdata::manager; }
  double now() { return world().time().time; }
  void run(int frames) { host_->run(frames); }
  // Runs frames until done() holds or the game seconds run out; false on time out.
  bool runUntil(const std::function<bool()>& done, double gameSeconds = 20) {
    const double end = now() + gameSeconds;
    while (!done()) {
      if (now() > end) return false;
      run(1);
    }
    return true;
  }

  // The menu's play button, then a ghost run at time scale 1.
  void startRun() {
    ui().play();
    ASSERT_TRUE(runUntil([] { return Playermuving::isplay.get(); }, 5));
    settle();
  }
  void settle() {
    Playermuving& runner = *Playermuving::player;
    runner.capsule()->setEnabled(false);
    runner.rb->setUseGravity(false);
    world().time().timeScale = 1.0f;
    UImanager::coinforuplv = INT_MAX;
  }

  // The runner crashes into something; the offer opens a quarter second later.
  void crash() { Playermuving::player->enterthedie(); }
  bool offerOpen() { return world().find("panelseleckey") != nullptr; }
  bool waitForOffer() { return runUntil([this] { return offerOpen(); }, 2); }
  // Presses a shown button by its object name.
  bool press(const char* name) {
    engine::GameObject* o = world().find(name);
    engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
    return b && engine::click(*b);
  }
  std::string shown(const char* name) {
    engine::GameObject* o = world().find(name);
    engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string("<hidden>");
  }
  // Pays for a continue and waits until the run goes on again, still a ghost.
  void payAndRunOn() {
    ASSERT_TRUE(waitForOffer());
    ASSERT_TRUE(press("ontheseleckey"));
    ASSERT_TRUE(runUntil([this] { return !offerOpen() && Playermuving::isplay; }, 3));
    run(70);  // the continue's routines finish
    settle();
  }

 private:
  std::unique_ptr<engine::HeadlessHost> host_;
};
