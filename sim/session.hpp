#pragma once
// A headless run of the game's scenes: the engine at a fixed frame time, a data folder
// (a fresh temporary one unless given), the build list, and the start scene. It may be
// relaunched: the engine torn down and made again on the same data folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/screen_size.hpp"
#include "platform/scene/headless_host.hpp"

namespace engine {
class GameObject;
}

namespace sim {

class Bench;

struct SessionOptions {
  std::uint32_t seed = 1;
  double frameSeconds = 1.0 / 60;
  std::filesystem::path dataFolder;  // empty: a fresh temporary folder, removed afterwards
  int startScene = 4;
  bool offline = false;
  std::filesystem::path assetFolder;  // empty: the build's, beside the program
  std::optional<bool> networkReachable;  // overrides offline and the interface check (replays)
  engine::ScreenSize screen{1280, 720};  // pixels; kept across relaunches, like the device
};

class Session {
 public:
  explicit Session(const SessionOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  engine::HeadlessHost& host() { return *host_; }
  engine::Engine& engine() { return host_->engine(); }
  engine::World& world() { return host_->world(); }

  // The build index of a scene given by index or name; -1 with a one-line reason in
  // *error when the build has no such scene.
  int sceneIndex(const std::string& scene, std::string* error) const;
  // The scene begin() loads; set before it.
  void setStartScene(int index) { options_.startScene = index; }
  // Loads the start scene (call after the stored keys a scenario sets).
  void begin();
  bool begun() const { return begun_; }
  // Changes the world outside the game (what the network serves, the apps on the
  // device, the ad networks' fill): applied now and again after every relaunch.
  void stage(std::function<void(engine::Engine&)> change);
  // The game quits and starts again as a new process would: the settings saved, the
  // class-wide state and the logs fresh, the same data folder, the start scene loaded.
  void relaunch();
  // Resizes the screen now, as a window's resize would: the canvases rescale at once.
  void setScreen(engine::ScreenSize size);
  engine::ScreenSize screen() const { return options_.screen; }
  // Presses the menu's play button; false when it is not there or not pressable.
  bool startRun();
  // The runner's root object, or null while no game scene runs.
  engine::GameObject* runner() const;
  nlohmann::json snapshot();
  // One value by scenario key: a scene object ("object.NAME.PROPERTY") or a snapshot key.
  nlohmann::json value(const std::string& key);
  // The snapshot's `sounds` lists the clips started after this frame.
  void soundsAfter(std::uint64_t frame) { soundsAfter_ = frame; }

  // Runs frames of the fixed frame time, each after beforeFrame and inside the bench.
  void run(std::int64_t frames);
  // Runs as many whole frames as cover seconds of real time.
  void runSeconds(double seconds);
  // Called before every frame run through this session (the bot plays here).
  std::function<void()> beforeFrame;
  // Times and counts every frame when set; not owned.
  Bench* bench = nullptr;

 private:
  void launch();

  SessionOptions options_;
  std::filesystem::path tempFolder_;
  std::vector<std::function<void(engine::Engine&)>> staged_;
  std::unique_ptr<engine::HeadlessHost> host_;
  bool begun_ = false;
  std::uint64_t soundsAfter_ = 0;
};

}  // namespace sim
