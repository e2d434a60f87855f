#pragma once
// A headless game scene with the runner, its camera rig, the stored data and a long
// floor, stepped at a chosen frame rate.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/headless_host.hpp"
#include "platform/storage/settings.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "scenes/runner_content.hpp"
#include "scenes/track_content.hpp"
#include "shell/managerdata.hpp"

class RunnerScene {
 public:
  explicit RunnerScene(double frameSeconds = 1.0 / 60) {
    engine::resetClassState();
    engine::log().setEcho(false);
    host_ = std::make_unique<engine::HeadlessHost>(engine::EngineOptions{}, frameSeconds);
    engine::World& w = world();
    w.beginBuild();
    w.createObject("managerdata").addComponent<managerdata>();
    for (int i = 0; i < 25; ++i) {  // floor tiles, as the track lays them
      engine::GameObject& floor = w.createObject("floor");
      floor.transform().setPosition({0.0f, railrun::kGroundTop - 0.5f, -20.0f + 40.0f * static_cast<float>(i)});
      floor.addComponent<engine::BoxCollider>(engine::Vec3{12.0f, 1.0f, 40.0f});
    }
    railrun::buildRunner(w);
    railrun::buildCameraRig(w);
    w.endBuild();
    run(1);
  }

  engine::World& world() { return host_->world(); }
  engine::HeadlessHost& host() { return *host_; }
  engine::Settings& settings() { return host_->engine().settings(); }
  Playermuving& runner() { return *Playermuving::player; }
  engine::Rigidbody& body() { return *runner().rb; }
  engine::Vec3 position() { return runner().transform().position(); }
  double frameSeconds() const { return host_->frameSeconds(); }

  void run(int frames) { host_->run(frames); }
  // Runs frames of game time (seconds of scaled time), at least one frame.
  void runGame(double gameSeconds) {
    const double perFrame = frameSeconds() * world().time().timeScale;
    host_->run(std::max(1, static_cast<int>(gameSeconds / perFrame + 0.5)));
  }
  // Lets the body come to rest on the floor.
  void settle() { runGame(1.0); }

  // What the menu's play button leads to: the run at speed 5 and the camera's start.
  void startRun(bool tutorialSeen = true) {
    if (tutorialSeen) settings().setInt("hd", 1);
    Playermuving::isplay = true;
    Playermuving::speedmuving = 5;
    runner().muvingtomodelonthestart();
    Perencamera::managerscen->playallgame();
  }

 private:
  std::unique_ptr<engine::HeadlessHost> host_;
};

// After a snap the body rests on the floor, whose contacts nudge it by well under this.
inline constexpr float kLaneTolerance = 0.01f;

// The frame times every time-driven test runs at.
inline constexpr double kFrameTimes[] = {1.0 / 60, 1.0 / 144};

inline std::string frameRateName(const ::testing::TestParamInfo<double>& info) {
  return std::to_string(static_cast<int>(1.0 / info.param + 0.5)) + "fps";
}
