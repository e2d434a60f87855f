#pragma once
// The railrun-sim program's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace railrun_sim {

struct CommandLine {
  std::string scene = "4";           // build index or name
  double dt = 1.0 / 60;              // real seconds per frame
  std::uint32_t seed = 1;
  std::filesystem::path dataDir;     // empty: a fresh temporary folder
  std::optional<long long> frames;   // how long to run (after the scenario, if any)
  std::optional<double> seconds;
  bool offline = false;
  bool json = false;
  std::filesystem::path scenario;
  std::filesystem::path replay;      // play this recording of the window program
  bool bot = false;
  bool bench = false;
  bool allocSites = false;           // debug: where steady frames allocate
  bool log = false;                  // echo the engine log to stderr
  int width = 1280, height = 720;    // the screen, pixels
};

// Parses argv. Returns the options, or the exit status when the program should stop
// now (0 after --help, 2 after a bad flag, with its one-line error on stderr).
std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitStatus);

}  // namespace railrun_sim
