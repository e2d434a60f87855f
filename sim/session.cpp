/*
 * Owns the life of one headless game: launch() resets the process-wide state and builds a host,
 * begin() loads the start scene into it, and run() steps it frame by frame. The constructor stops
 * after launch(), so the caller can still stage changes or pick another scene before begin().
 * Values are read back through value(), which asks either the live world or a new snapshot.
 * Options, temporary folder and staged changes belong to the session rather than the host, which
 * is how they outlive relaunch().
 */
#include "sim/session.hpp"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/core/world.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/asset_folder.hpp"
#include "platform/ui/button.hpp"
#include "runner/playermuving.hpp"
#include "scenes/build_list.hpp"
#include "shell/uimanager.hpp"
#include "sim/bench.hpp"
#include "sim/snapshot.hpp"

namespace sim {
namespace {

std::filesystem::path makeTempFolder() {
  // mkdtemp writes the chosen name over the six X in place, so the pattern has to be a mutable
  // string and afterwards holds the real path. An empty path reports failure, which launch()
  // tests.
  std::string pattern = (std::filesystem::temp_directory_path() / "railrun-sim-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

engine::EngineOptions engineOptions(const SessionOptions& o, const std::filesystem::path& folder) {
  engine::EngineOptions e;
  e.seed = o.seed;
  e.dataFolder = folder;
  e.screenWidth = o.screen.width;
  e.screenHeight = o.screen.height;
  // The order gives networkReachable the last word: offline = true with networkReachable = true
  // ends up reachable. With neither set, the field keeps its default.
  if (o.offline) e.networkReachable = false;
  e.assetFolder = o.assetFolder.empty() ? engine::assetFolderBesideProgram() : o.assetFolder;
  if (o.networkReachable) e.networkReachable = o.networkReachable;
  return e;
}

}  // namespace

Session::Session(const SessionOptions& options) : options_(options) {
  if (options_.dataFolder.empty()) tempFolder_ = makeTempFolder();
  launch();
}

void Session::launch() {
  // A fresh process state: class-wide fields, logs and pictures as if the program had just started.
  engine::resetClassState();
  engine::log().clear();
  engine::sprites().clear();
  const std::filesystem::path folder = options_.dataFolder.empty() ? tempFolder_ : options_.dataFolder;
  host_ = std::make_unique<engine::HeadlessHost>(engineOptions(options_, folder), options_.frameSeconds);
  // Logged after the clear above, which would otherwise wipe the warning.
  if (options_.dataFolder.empty() && tempFolder_.empty())
    engine::log().warning("no temporary data folder could be made; settings stay in memory");
  railrun::registerBuildList(engine().scenes());
  // Replayed in the order they were staged, before begin() loads any scene into the new engine.
  for (const auto& change : staged_) change(engine());
}

void Session::stage(std::function<void(engine::Engine&)> change) {
  change(engine());
  staged_.push_back(std::move(change));
}

void Session::relaunch() {
  // Must come before launch(): assigning the new host there would destroy the old one only after
  // the new one was built on the same folder.
  host_.reset();  // saves the settings and lets go of the data folder
  soundsAfter_ = 0;
  begun_ = false;
  launch();
  begin();
}

Session::~Session() {
  host_.reset();  // saves the settings before their folder goes
  // Set only when the caller named no data folder, so a folder given in the options is never
  // removed. The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!tempFolder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(tempFolder_, ignored);
  }
}

void Session::setScreen(engine::ScreenSize size) {
  options_.screen = size;
  engine().input().setScreen(size.width, size.height);
}

int Session::sceneIndex(const std::string& scene, std::string* error) const {
  const engine::SceneManager& scenes = host_->engine().scenes();
  const int index = scenes.indexOfNumberOrName(scene);
  if (index < 0) {
    if (error)
      *error = fmt::format("--scene: no scene {} in the build (0 to {})", scene, scenes.sceneCount() - 1);
    return -1;
  }
  return index;
}

void Session::begin() {
  if (begun_) return;
  begun_ = true;
  engine().scenes().loadNow(options_.startScene);
}

bool Session::startRun() {
  UImanager* ui = UImanager::uimanager;
  engine::Button* button = ui && ui->startbutton ? ui->startbutton->getComponent<engine::Button>() : nullptr;
  return button && engine::click(*button);
}

engine::GameObject* Session::runner() const {
  Playermuving* p = Playermuving::player;
  return p ? &p->gameObject() : nullptr;
}

void Session::run(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) {
    // Runs before frameBegins(), so the bench does not count the callback's own time.
    if (beforeFrame) beforeFrame();
    if (bench) bench->frameBegins();
    engine().frame(options_.frameSeconds);
    if (bench) bench->frameEnds();
  }
}

void Session::runSeconds(double seconds) {
  // Rounds up to whole frames: at 1/60, 0.51 s is 30.6 frames and runs 31. Zero or negative time
  // runs nothing.
  if (seconds <= 0) return;
  // A hair of slack so that 1.0 s at 1/60 is 60 frames, not 61.
  run(static_cast<std::int64_t>(std::ceil(seconds / options_.frameSeconds - 1e-9)));
}

nlohmann::json Session::snapshot() { return takeSnapshot(engine(), runner(), soundsAfter_); }

nlohmann::json Session::value(const std::string& key) {
  constexpr std::string_view objectHead = "object.";
  // "object.coin.position.x" is passed on as "coin.position.x". Any other key builds a whole
  // snapshot for its one value.
  if (key.starts_with(objectHead)) return lookUpObject(world(), std::string_view(key).substr(objectHead.size()));
  return lookUp(snapshot(), key);
}

}  // namespace sim
