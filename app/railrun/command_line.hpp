#pragma once
// The railrun program's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/desktop/scripted_mouse.hpp"

namespace railrun {

// A button to click by its object name before a given frame (with --screenshot).
struct Click {
  std::string button;
  int frame = 0;
};

struct CommandLine {
  std::filesystem::path dataDir;     // empty: the user's data folder
  std::filesystem::path assetDir;    // empty: the build's assets beside the program
  std::uint32_t seed = 0;            // 0: from the clock
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool mute = false;
  bool offline = false;
  std::string scene;                 // build index or name; empty: the default start
  std::filesystem::path font;        // empty: DejaVu Sans
  std::filesystem::path screenshot;  // set: screenshot mode
  int frames = 120;
  std::vector<engine::KeyPress> presses;  // screenshot mode: keys on the way
  double benchSeconds = 0;           // above 0: bench mode
  std::vector<Click> clicks;         // in the order given
  bool autoplay = false;             // screenshot mode: the bench's bot plays
  std::vector<engine::MouseStep> mouse;   // screenshot mode: mouse steps on the way
  std::filesystem::path record;      // set: also record the session here
  std::filesystem::path replay;      // set: play this recording instead of the player
  int samples = -1;  // -1: the renderer's choice
};

// Parses argv. Returns the options, or the exit status when the program should stop
// now (0 after --help or --version, 2 after a bad flag, with its one-line error on stderr).
std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitStatus);

}  // namespace railrun
