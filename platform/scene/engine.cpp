#include "platform/scene/engine.hpp"

#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/net/http.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/folder_lock.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/ui_system.hpp"

namespace engine {
namespace {

// The data folder as this engine may use it: held, or refused (nothing written there).
struct HeldFolder {
  std::unique_ptr<FolderLock> lock;
  std::filesystem::path folder;  // empty when there is none to write to
  std::string inUse;             // why not, when another copy holds it
};

HeldFolder holdFolder(const std::filesystem::path& folder) {
  HeldFolder held;
  if (folder.empty()) return held;
  FolderLock::Failure failure{};
  std::string why;
  held.lock = FolderLock::take(folder, &failure, &why);
  if (!held.lock && failure == FolderLock::Failure::InUse) {
    held.inUse = why;
    return held;
  }
  // A place where no lock file can be made is one where the store cannot write either.
  if (!held.lock) log().warning(why + "; going on without the lock");
  held.folder = folder;
  return held;
}

// The data folder's script of the simulated ad networks, when there is one.
void scriptAdNetworks(AdNetworks& networks, const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return;
  const std::filesystem::path file = dataFolder / "adnetworks.txt";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  std::string error;
  if (networks.scriptFile(file.string(), error)) log().info("ad networks scripted by " + file.string());
  else log().error("ad network script ignored from the bad line on: " + error);
}

}  // namespace

struct Engine::Parts {
  explicit Parts(const EngineOptions& o)
      : options(o),
        worldOwner(std::make_unique<World>(o.seed)),
        world(*worldOwner),
        data(holdFolder(o.dataFolder)),
        http(o.maxHttpBody),
        services(data.folder),
        scenes(world),
        audio(AudioSystem::create(o.sound ? AudioOutput::Auto : AudioOutput::Silent, o.sound)),
        settings(data.folder.empty() ? Settings::inMemory() : Settings::open(data.folder / "settings.db")) {}
  // The world goes first: its objects release what they hold in the systems below.
  ~Parts() { worldOwner.reset(); }

  EngineOptions options;
  std::unique_ptr<World> worldOwner;
  World& world;
  HeldFolder data;  // before everything that writes to the folder
  Input input;
  UiSystem ui;
  HttpClient http;
  PhysicsWorld physics;
  Services services;
  SceneManager scenes;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<Settings> settings;
};

Engine::Engine(const EngineOptions& options) : parts_(std::make_unique<Parts>(options)) {
  Parts& p = *parts_;
  p.input.setScreen(options.screenWidth, options.screenHeight);
  p.services.overrideReachability(options.networkReachable);
  p.services.setAssetFolder(options.assetFolder);
  scriptAdNetworks(p.services.adNetworks(), options.dataFolder);
  EngineParts& wired = p.world.parts();
  wired.input = &p.input;
  wired.physics = &p.physics;
  wired.scenes = &p.scenes;
  wired.settings = p.settings.get();
  wired.services = &p.services;
  wired.http = &p.http;
  wired.audio = p.audio.get();
  // The frame order of world.hpp: input before the UI reads it; scene loads before audio
  // so that a new scene's sounds start in the frame it loads.
  p.world.addSystem(p.input);
  p.world.addSystem(p.ui);
  p.world.addSystem(p.http);
  p.world.addSystem(p.services.adNetworks());
  p.world.addSystem(p.physics);
  p.world.addSystem(p.scenes);
  p.world.addSystem(*p.audio);
}

Engine::~Engine() { shutdown(); }

void Engine::frame(double realSeconds) { parts_->world.frame(realSeconds); }

void Engine::shutdown() {
  parts_->settings->save();  // the store logs a refusal, once
}

World& Engine::world() { return parts_->world; }
Input& Engine::input() { return parts_->input; }
PhysicsWorld& Engine::physics() { return parts_->physics; }
UiSystem& Engine::ui() { return parts_->ui; }
AudioSystem& Engine::audio() { return *parts_->audio; }
Settings& Engine::settings() { return *parts_->settings; }
Services& Engine::services() { return parts_->services; }
HttpClient& Engine::http() { return parts_->http; }
SceneManager& Engine::scenes() { return parts_->scenes; }
const EngineOptions& Engine::options() const { return parts_->options; }
const std::string& Engine::folderInUse() const { return parts_->data.inUse; }

}  // namespace engine
