/*
 * Turns argv into a CommandLine with CLI11. Options write straight into the struct, so a flag not
 * given keeps the struct's default; --size goes through a text that is parsed afterwards. Flag
 * errors, size errors and the clash of --bot with --scenario end in exit status 2, while help and
 * version end in 0.
 */
#include "app/railrun-sim/command_line.hpp"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "platform/input/screen_size.hpp"

namespace railrun_sim {

// exitStatus is written just when nothing is returned; on success the caller's value stays.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitStatus) {
  CommandLine c;
  CLI::App app{
      "railrun-sim: the game's scenes without a window, at a fixed frame time, the same for a given seed.\n"
      "Runs a scenario (docs/scenarios.md), lets the autoplay bot play, and measures frame costs."};
  app.set_version_flag("--version", "railrun-sim " RAILRUN_VERSION);
  auto* scene = app.add_option("--scene", c.scene, "Scene to start: build index or name (default 4, the game scene)");
  // The lower bound keeps dt above zero, as main divides the run time by it to get a frame count.
  auto* dt = app.add_option("--dt", c.dt, "Real seconds per frame (default 1/60)")->check(CLI::Range(1e-4, 1.0));
  auto* seed = app.add_option("--seed", c.seed, "Seed of the random numbers (default 1)");
  std::string size;
  auto* sizeOption = app.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT (default: 1280x720)");
  auto* dataDir = app.add_option("--data-dir", c.dataDir,
                 "Data folder (settings, analytics); default: a fresh temporary one, removed at exit. One running copy "
                 "(of railrun or railrun-sim) uses it at a time; another exits 1");
  auto* frames = app.add_option("--frames", c.frames, "Frames to run (after the scenario's steps)")->check(CLI::NonNegativeNumber);
  // CLI11 makes excludes work both ways, so this one call refuses --frames with --seconds in
  // either order.
  auto* seconds = app.add_option("--seconds", c.seconds, "Seconds of real time to run (after the scenario's steps)")
      ->check(CLI::NonNegativeNumber)
      ->excludes(frames);
  auto* offline = app.add_flag("--offline", c.offline, "Report no network connection");
  app.add_flag("--json", c.json, "Print one JSON object at the end (and one per snapshot step)");
  auto* scenario = app.add_option("--scenario", c.scenario, "Run this scenario file; exit 1 at the first failed expect, 2 on a malformed file")
      ->check(CLI::ExistingFile);
  auto* bot = app.add_flag("--bot", c.bot, "Let the autoplay bot play (starts a run, plays it, reports distance, score, coins, crashes)");
  auto* bench = app.add_flag("--bench", c.bench, "Measure frame cost, CPU speed, allocations per frame and peak memory");
  app.add_flag("--alloc-sites", c.allocSites, "With --bench: list the code that allocates during steady frames");
  app.add_flag("--log", c.log, "Echo the engine log to stderr");
  // The recording brings its own seed, scene and frame times, so options that would change them
  // are refused here; --json and --log still combine with it.
  app.add_option("--replay", c.replay,
                 "Play this recording of railrun (docs/replays.md) with its own seed, scene, settings and frame times, "
                 "in a fresh temporary data folder; exit 1 when it ends in another state than the recording did, 2 "
                 "when the file is refused")
      ->check(CLI::ExistingFile)
      ->excludes(scene, dt, seed, sizeOption, dataDir, frames, seconds, offline, scenario, bot, bench);
  app.footer(
      "Without --frames or --seconds a run lasts 10 s (--bot: 60 s), or just the scenario's steps.\n"
      "Exit status: 0 done, 1 an expect failed (or the scenario could not be played, or the data folder is in use),\n"
      "2 bad arguments or scenario.\n");
  try {
    app.parse(argc, argv);
    if (!size.empty()) {
      const auto parsed = engine::parseScreenSize(size);
      // Thrown inside the try, so a bad size is reported and ends like a bad flag.
      if (!parsed) throw CLI::ValidationError("--size", engine::screenSizeError(size));
      c.width = parsed->width;
      c.height = parsed->height;
    }
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, version or error text. It gives 0 for help and version and CLI11's
    // own code otherwise, such as 105 for a failed check, which becomes 2.
    exitStatus = app.exit(e) == 0 ? 0 : 2;
    return std::nullopt;
  }
  if (c.bot && !c.scenario.empty()) {
    std::fprintf(stderr, "railrun-sim: --bot and --scenario cannot be combined\n");
    exitStatus = 2;
    return std::nullopt;
  }
  return c;
}

}  // namespace railrun_sim
