// railrun-sim: the game's scenes headless, at a fixed frame time, deterministic for a
// seed; scenarios, snapshots, the autoplay bot and frame-cost figures.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "app/railrun-sim/alloc_counter.hpp"
#include "app/railrun-sim/command_line.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/log.hpp"
#include "platform/desktop/replay_file.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "runner/playermuving.hpp"
#include "sim/bench.hpp"
#include "sim/bot.hpp"
#include "sim/replay.hpp"
#include "sim/scenario.hpp"
#include "sim/scenario_runner.hpp"
#include "sim/session.hpp"

namespace {

// Frames before the figures count: start-up, the pool and the run start.
constexpr double kWarmUpSeconds = 10;
// Frame times kept for the percentiles (16 MB); later frames still count in the other figures.
constexpr long long kMostSamples = 1 << 22;

void printJson(const nlohmann::json& j) { std::cout << j.dump(2) << std::endl; }

// 1 MiB, or 1,048,576 bytes; a larger scenario file is refused before parsing.
constexpr std::size_t kScenarioLimit = 1u << 20;

// b holds what Bench::figures returned. It is const here, and nlohmann's const operator[] needs
// the key to exist, so a key renamed there has to be renamed here too.
void printBench(const nlohmann::json& b) {
  std::printf(
      "bench: %llu steady frames\n"
      "       frame (logic + physics): median %.1f us, 99th percentile %.1f us\n"
      "       frames with a run in play: %llu, their median %.1f us\n"
      "       %.0f frames per CPU second\n"
      "       %.2f heap allocations per frame (global operator new)\n"
      "       peak resident %ld kB, growth while steady %ld kB\n",
      b["frames"].get<unsigned long long>(), b["frame_us_median"].get<double>(), b["frame_us_p99"].get<double>(),
      b["running_frames"].get<unsigned long long>(), b["running_frame_us_median"].get<double>(),
      b["frames_per_cpu_second"].get<double>(), b["allocs_per_frame"].get<double>(),
      b["peak_rss_kb"].get<long>(), b["rss_growth_kb"].get<long>());
}

// --replay: plays the file headless and checks that it ends as its recording did.
int replay(const railrun_sim::CommandLine& command) {
  std::string error;
  const std::optional<engine::Replay> replay = engine::readReplay(command.replay, &error);
  if (!replay) {
    std::fprintf(stderr, "railrun-sim: %s: %s\n", command.replay.string().c_str(), error.c_str());
    return 2;
  }
  const sim::ReplayOutcome outcome = sim::playReplay(*replay);
  // Output comes before the comparison, so a replay that ends differently still shows its final
  // state.
  if (command.json) {
    printJson(outcome.snapshot);
  } else {
    std::printf("railrun-sim: replayed %zu frames, game time %.2f s, real time %.2f s, seed %u\n", replay->frames.size(),
                outcome.snapshot["time"]["game"].get<double>(), outcome.snapshot["time"]["real"].get<double>(),
                replay->header.seed);
  }
  if (!outcome.matches) {
    std::fprintf(stderr, "railrun-sim: %s: the replay ended in another state than its recording (%s, not %s)\n",
                 command.replay.string().c_str(), outcome.state.c_str(), replay->state.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// Works in a fixed order: command line, scenario file, session, scene, then bench and bot, the
// frames and the report. A replay branches off early. Bad input returns 2 before a frame has run;
// a data folder in use or a failed expect gives 1.
int main(int argc, char** argv) {
  int status = 0;
  const auto command = railrun_sim::parseCommandLine(argc, argv, status);
  if (!command) return status;
  engine::log().setEcho(command->log);
  if (!command->replay.empty()) return replay(*command);

  std::optional<sim::Scenario> scenario;
  if (!command->scenario.empty()) {
    std::string error;
    const auto text = engine::readFileBounded(command->scenario, kScenarioLimit, error);
    // parseScenario leaves its own reason in error; the file reader's reason lacks a subject, so
    // "it" is put before it.
    if (text) scenario = sim::parseScenario(*text, error, command->scenario.parent_path());
    else error = "it " + error;
    // Reading and parsing failures both end here, before a session is made on the data folder.
    if (!scenario) {
      std::fprintf(stderr, "railrun-sim: %s: %s\n", command->scenario.string().c_str(), error.c_str());
      return 2;
    }
  }

  sim::SessionOptions options;
  options.seed = command->seed;
  options.frameSeconds = command->dt;
  options.dataFolder = command->dataDir;
  options.offline = command->offline;
  options.screen = {command->width, command->height};
  sim::Session session(options);
  // Checked before a frame runs, since one running copy uses a data folder at a time.
  if (const std::string& inUse = session.engine().folderInUse(); !inUse.empty()) {
    std::fprintf(stderr, "railrun-sim: %s; quit it or choose another --data-dir\n", inUse.c_str());
    return 1;
  }
  std::string error;
  const int scene = session.sceneIndex(command->scene, &error);
  if (scene < 0) {
    std::fprintf(stderr, "railrun-sim: %s\n", error.c_str());
    return 2;
  }
  session.setStartScene(scene);

  // How long to run after the scenario's steps.
  const double seconds = command->seconds ? *command->seconds : scenario ? 0 : command->bot ? 60 : 10;
  // The small subtraction keeps a quotient that rounding pushed just above a whole number from
  // adding a frame: 10 s at 1/60 gives 600, not 601. A part frame still counts as one, so 0.02 s
  // gives 2, and 0 s gives 0.
  const long long frames =
      command->frames ? *command->frames : static_cast<long long>(std::ceil(seconds / command->dt - 1e-9));

  std::unique_ptr<sim::Bench> bench;
  if (command->bench) {
    // frames leaves out those of a scenario's own steps, so room for 65,536 more samples is added:
    // 600 frames ask for 66,136, and the cap gives 4,259,840.
    const auto samples = static_cast<std::size_t>(std::min(frames, kMostSamples)) + (1u << 16);
    bench = std::make_unique<sim::Bench>(railrun_sim::allocations, samples);
    if (command->allocSites) bench->insideFrame = railrun_sim::recordAllocationSites;
    bench->running = [] { return Playermuving::isplay.get(); };
    // The session borrows the pointer; the unique_ptr stays the owner and must outlive the frames.
    session.bench = bench.get();
  }
  std::unique_ptr<sim::Bot> bot;
  long long frameNo = 0;
  const auto warmUp = static_cast<long long>(kWarmUpSeconds / command->dt);
  if (command->bot) bot = std::make_unique<sim::Bot>(session);
  // Captures the locals by reference, so they have to live as long as the session runs frames. The
  // bot acts before the bench is marked.
  session.beforeFrame = [&] {
    if (bot) bot->beforeFrame();
    // Steady frames start after the warm-up or a quarter of the run, whichever is shorter. At 1/60
    // s a 600-frame run is marked from frame 151, and the bot's default 3600 frames from 601.
    if (bench && ++frameNo > std::min(warmUp, frames / 4)) bench->markSteady();
  };

  int exitStatus = 0;
  if (scenario) {
    const auto result = sim::runScenario(*scenario, session, [&](const nlohmann::json& s) {
      if (command->json) printJson(s);
    });
    if (!result.passed) {
      std::fprintf(stderr, "railrun-sim: %s: %s\n", command->scenario.string().c_str(), result.failure.c_str());
      exitStatus = 1;
    }
  } else {
    session.begin();
  }
  // A failed expect skips the remaining frames; the snapshot below is still taken and, with
  // --json, printed.
  if (exitStatus == 0) session.run(frames);

  nlohmann::json out = session.snapshot();
  if (bot) out["bot"] = bot->reportJson();
  if (bench) out["bench"] = bench->figures();
  if (command->json) {
    printJson(out);
  } else if (exitStatus == 0) {
    std::printf("railrun-sim: %llu frames, game time %.2f s, real time %.2f s (simulated), seed %u\n",
                out["frame"].get<unsigned long long>(), out["time"]["game"].get<double>(),
                out["time"]["real"].get<double>(), command->seed);
    if (bot) std::fputs(bot->reportText().c_str(), stdout);
    if (bench) printBench(out["bench"]);
  }
  // Goes to stderr, so that --json output on stdout stays parseable.
  if (command->allocSites) {
    std::fprintf(stderr, "allocation sites of steady frames:\n");
    railrun_sim::printAllocationSites(stderr, 25);
  }
  return exitStatus;
}
