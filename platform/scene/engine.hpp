#pragma once
// The whole engine, wired: the world and every system in the frame order of world.hpp
// (input, UI events and HTTP at the frame's start; physics in fixed steps; scene
// loads and audio at its end). The window host and the headless host both own one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/sound_output.hpp"

namespace engine {

class World;
class Input;
class PhysicsWorld;
class UiSystem;
class AudioSystem;
class Settings;
class Services;
class HttpClient;
class SceneManager;

struct EngineOptions {
  std::uint32_t seed = 1;
  // Where settings and analytics live; empty: settings in memory, nothing written. The
  // engine holds it exclusively while it lives (platform/storage/folder_lock.hpp).
  std::filesystem::path dataFolder;
  std::filesystem::path assetFolder;        // the build's read-only asset files
  SoundOpener sound = nullptr;              // none: silent output that only records
  std::optional<bool> networkReachable;     // overrides the interface check (--offline, tests)
  std::size_t maxHttpBody = 4u << 20;
  int screenWidth = 1280;
  int screenHeight = 720;
};

class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  ~Engine();  // saves the stored settings
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame of realSeconds.
  void frame(double realSeconds);
  // Saves the stored settings; the program calls it at quit.
  void shutdown();

  World& world();
  Input& input();
  PhysicsWorld& physics();
  UiSystem& ui();
  AudioSystem& audio();
  Settings& settings();
  Services& services();
  HttpClient& http();
  SceneManager& scenes();
  const EngineOptions& options() const;
  // Empty, or a one-line reason why the data folder was refused: another running copy
  // holds it. The engine then writes nothing there (settings and analytics stay in
  // memory) and a program should stop with this line.
  const std::string& folderInUse() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
