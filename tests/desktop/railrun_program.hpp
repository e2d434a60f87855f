#pragma once
// Runs the built programs as a user would: railrun under SDL's offscreen video driver
// (real GL, no X server), railrun-sim beside it.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

// The test program is build/<preset>/tests/test_desktop; the programs are in build/<preset>/app/.
inline std::filesystem::path builtProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / name;
}
inline std::filesystem::path railrunProgram() { return builtProgram("railrun"); }

struct ProgramRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

// Runs `environment program arguments` through the shell.
inline ProgramRun runProgram(const std::string& program, const std::string& arguments,
                             const std::string& environment = "") {
  // Under the sanitizers, the GL driver's allocations look leaked once SDL unloads it
  // at exit; the engine's own leaks are caught by the headless tests.
  const std::string command = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " + environment +
                              " '" + builtProgram(program).string() + "' " + arguments + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline ProgramRun runRailrun(const std::string& arguments) { return runProgram("railrun", arguments); }

}  // namespace engine
