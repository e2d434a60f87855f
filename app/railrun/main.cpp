// railrun: the game in a desktop window.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "app/railrun/build_list.hpp"
#include "app/railrun/command_line.hpp"
#include "app/railrun/page_state.hpp"
#include "app/railrun/session_recording.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/desktop_host.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_script.hpp"
#include "platform/openal/openal_output.hpp"
#include "platform/desktop/replay_file.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/asset_folder.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "sim/bot.hpp"
#include "sim/replay.hpp"
#ifdef __EMSCRIPTEN__
#include "adconfig/briskolocal.hpp"
#include "platform/web/page_state.hpp"
#endif

namespace {

// A bench's settings go to a folder of its own, removed at exit, unless one was given.
struct BenchFolder {
  std::filesystem::path path;
  // Deletion failures go into the error code, because an exception leaving a destructor would end
  // the program. main declares its BenchFolder before the engine, so the folder is deleted only
  // after the engine is gone. An empty path means there is nothing to delete.
  ~BenchFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

// mkdtemp creates the folder and writes its unique name over the six X's in place, so pattern must
// be modifiable and holds the real path afterwards. On failure the result is an empty path.
std::filesystem::path makeBenchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "railrun-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

void printBench(const engine::DesktopHost::Report& r, int width, int height) {
  const auto& t = r.timed;
  const auto& floor = r.onePass;
  std::printf("bench: %zu frames at %dx%d in %.1f s with the autoplay bot\n", t.frames, width, height, r.seconds);
  std::printf("       frames per second: median %.1f, 1%% low %.1f\n", t.fpsMedian, t.fpsOnePercentLow);
  std::printf("       CPU per frame: median %.2f ms, mean %.2f ms (all threads, GPU finished)\n", t.cpuMsMedian,
              t.cpuMsMean);
  // The last figure is the game's median CPU time over the floor's: 3.0 ms against 1.5 ms prints
  // 2.00. A floor of 0 prints 0.00 instead of dividing by zero.
  std::printf("       one-pass floor: CPU %.2f ms a frame, %.1f fps; the game's CPU is %.2f times it\n",
              floor.cpuMsMedian, floor.fpsMedian, floor.cpuMsMedian > 0 ? t.cpuMsMedian / floor.cpuMsMedian : 0.0);
}

}  // namespace

// Exit codes: 2 for a replay or start scene that cannot be used, 1 for a failed set-up step or a
// replay that ends in another state, parseCommandLine's own status when it returns nothing, and
// otherwise what the host's run returns.
int main(int argc, char** argv) {
  int status = 0;
  const auto command = railrun::parseCommandLine(argc, argv, status);
  if (!command) return status;
  const bool screenshot = !command->screenshot.empty();
  const bool bench = command->benchSeconds > 0;

  // The replay and the start scene are checked before anything opens (audio, files, the window).
  std::string error;
  std::optional<engine::Replay> replay;
  if (!command->replay.empty()) {
    replay = engine::readReplay(command->replay, &error);
    if (!replay) {
      std::fprintf(stderr, "railrun: %s: %s\n", command->replay.string().c_str(), error.c_str());
      return 2;
    }
  }
  int start = -1;
  {
    // Scenes are registered in a throwaway world so that the start scene can be resolved to an
    // index before the engine exists. The index holds for the real game because the same addScenes
    // fills its scene manager later. A replay's scene number goes through the same lookup, as
    // text.
    engine::World probeWorld;
    engine::SceneManager probe(probeWorld);
    railrun::addScenes(probe);
    start = railrun::startScene(probe, replay ? std::to_string(replay->header.scene) : command->scene, &error);
  }
  if (start < 0) {
    std::fprintf(stderr, "railrun: %s\n", error.c_str());
    return 2;
  }

  engine::DesktopOptions desktop;
  desktop.window.width = replay ? replay->header.screen.width : command->width;
  desktop.window.height = replay ? replay->header.screen.height : command->height;
  desktop.window.fullscreen = command->fullscreen;
  desktop.samples = command->samples;
  if (!command->font.empty()) desktop.font = desktop.boldFont = command->font;
  desktop.screenshot = command->screenshot;
  desktop.frames = command->frames;
  desktop.presses = command->presses;
  desktop.mouse = command->mouse;
  desktop.benchSeconds = command->benchSeconds;
  if (const std::string problem = engine::DesktopHost::checkDisplay(desktop); !problem.empty()) {
    std::fprintf(stderr, "railrun: %s\n", problem.c_str());
    return 1;
  }

  engine::EngineOptions options;
  // A seed of 0 counts as not given; the clock's tick count, cut to 32 bits, is then used.
  options.seed = command->seed ? command->seed
                               : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  BenchFolder benchFolder;
  if (bench && command->dataDir.empty()) benchFolder.path = makeBenchFolder();
  // benchFolder.path is filled only when no data folder was given, so a folder named on the
  // command line is used for a bench too and is not deleted afterwards.
  options.dataFolder = engine::dataFolder(benchFolder.path.empty() ? command->dataDir : benchFolder.path);
  options.assetFolder = command->assetDir.empty() ? engine::assetFolderBesideProgram() : command->assetDir;
  if (!command->mute && !screenshot) options.sound = &engine::OpenAlOutput::opener;
  if (command->offline) options.networkReachable = false;
  options.screenWidth = command->width;
  options.screenHeight = command->height;
  // Runs after the command line's values are in place, because the header's seed, network state
  // and size have to override them.
  if (replay) {  // the recording's world, with settings in memory only: a replay stores nothing
    options.seed = replay->header.seed;
    options.dataFolder.clear();
    options.networkReachable = replay->header.network;
    options.screenWidth = replay->header.screen.width;
    options.screenHeight = replay->header.screen.height;
  }
  engine::Engine game(options);
  if (!game.folderInUse().empty()) {
    std::fprintf(stderr, "railrun: %s; quit it or choose another --data-dir\n", game.folderInUse().c_str());
    return 1;
  }
  game.services().setLaunchUrls(!screenshot && !bench && !replay);

  railrun::addScenes(game.scenes());

  std::unique_ptr<sim::Bot> bot;
  if (bench || command->autoplay) {
    engine::World& world = game.world();
    // The bot reads and steers the world through these functions, so game must outlive it. A frame
    // time that is not above 0 becomes 1/60 s, so the bot is never given a zero step.
    bot = std::make_unique<sim::Bot>(sim::BotHands{
        &world, [&world] { return world.time().unscaledDeltaTime > 0 ? world.time().unscaledDeltaTime : 1.0 / 60; },
        [&world](engine::Vec2 from, engine::Vec2 to, int frames) { engine::queueSwipe(world.input(), from, to, frames); }});
    desktop.beforeFrame = [&bot] { bot->beforeFrame(); };
  }
  // The counter lives inside the closure, which is why the lambda is mutable. It goes up once per
  // call, to be matched against the frame given with each click.
  if (!command->clicks.empty()) desktop.beforeFrame = [&game, &command, frame = 0]() mutable {
    ++frame;  // the one about to run, from 1
    for (const railrun::Click& click : command->clicks) {
      if (click.frame != frame) continue;
      engine::GameObject* object = game.world().find(click.button);
      engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
      // A missing object, an object without a Button and a click that is refused all end in a
      // warning, and the run goes on.
      if (!button || !engine::click(*button))
        engine::log().warning(fmt::format("--click {}@{}: no such button shown", click.button, frame));
    }
  };
  auto host = engine::DesktopHost::open(game, desktop, &error);
  if (!host) {
    std::fprintf(stderr, "railrun: %s\n", error.c_str());
    return 1;
  }
  host->onApplicationPause = [&game](bool paused) { game.world().applicationPaused(paused); };

  std::optional<engine::ReplayPlayer> player;
  std::unique_ptr<railrun::SessionRecording> recording;
  // A run is either replayed or recorded, not both. The player or the recording is attached before
  // the start scene loads, so that what the scene does while loading already happens under it.
  if (replay) {
    player.emplace(*replay);
    player->prepare(game);
    host->playFrom(&*player);
  } else {
    // Screenshots and benches are no played runs (a bench's bot plays past the recorder).
    recording = railrun::SessionRecording::start(game, start, screenshot || bench ? std::filesystem::path() : options.dataFolder,
                                                 command->record, &error);
    // A null recording is an error only when a file was asked for; otherwise the run goes on
    // unrecorded.
    if (!recording && !command->record.empty()) {
      std::fprintf(stderr, "railrun: %s\n", error.c_str());
      return 1;
    }
    if (recording) host->recordTo(&recording->writer());
  }

#ifdef __EMSCRIPTEN__
  // A page may fetch only what its origin serves (or another allows): the probe is beside it.
  Briskolocal::connectivityProbeUrl = std::string("adconfig/probe");
  engine::web::exposeState([&game] { return railrun::pageState(game).dump(); });
#endif
  game.scenes().loadNow(start);
  const int result = host->run();
  recording.reset();  // finished while the game's state is still there to digest
  // The end state is compared only when the replay ran to its end and its file holds a state. One
  // cut short just logs how many frames it got through and keeps the host's result.
  if (player) {
    engine::log().info(fmt::format("replayed {} of {} frames of {}", player->framesPlayed(), replay->frames.size(),
                                   command->replay.string()));
    // Played to its end, a replay must end where its recording did (or the build differs).
    if (player->finished() && !replay->state.empty() && sim::replayState(game) != replay->state) {
      std::fprintf(stderr, "railrun: %s: the replay ended in another state than its recording\n",
                   command->replay.string().c_str());
      return 1;
    }
  }
  const auto& r = host->report();
  // Logged only when the run returned 0 and counted at least one frame, so a failed run does not
  // claim that a picture was written.
  if (screenshot && result == 0 && r.frames > 0)
    engine::log().info(fmt::format(
        "wrote {} after {} frames ({:.2f} ms per frame, CPU {:.2f} ms, GPU finished; the last: {} draw calls, {} objects)",
        command->screenshot.string(), r.frames, r.timed.wallMsMedian, r.timed.cpuMsMedian, r.drawCalls, r.instances));
  if (bench) {
    printBench(r, command->width, command->height);
    if (bot) std::fputs(bot->reportText().c_str(), stdout);
  }
  return result;
}
