#include "app/railrun/command_line.hpp"

#include <cstdio>
#include <regex>

#include <CLI/CLI.hpp>

namespace railrun {
namespace {

constexpr const char* kVersion = "railrun " RAILRUN_VERSION;

constexpr const char* kControls = R"(
Controls (docs/controls.md):
  mouse or touch           the finger: tap, swipe, press buttons
  on a screen with buttons (menu, continue offer, results, ...):
    Enter or Space         press the focused button, else the screen's main one
    arrows or W/A/S/D      move the focus ring between the buttons
    Esc                    the screen's back button, where it has one
  in a run:
    Left/A, Right/D        swipe left / right (change lanes)
    Up/W/Space, Down/S     swipe up / down (jump / roll)
    Shift twice quickly    double tap (hoverboard)
    Esc                    pause
  F11                      fullscreen on / off)";

}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitStatus) {
  CommandLine c;
  CLI::App app{"Rail Run: run the rails, dodge the trains, collect the coins.", "railrun"};
  app.footer(kControls);
  app.set_version_flag("--version", kVersion);
  std::string size;
  app.add_option("--data-dir", c.dataDir,
                 "folder for stored settings and logs (default: $XDG_DATA_HOME/railrun); one running copy uses it "
                 "at a time, another stops with exit status 1");
  app.add_option("--seed", c.seed, "seed of the random numbers (default: from the clock)");
  app.add_option("--size", size, "window size in pixels, WIDTHxHEIGHT (default: 1280x720)");
  app.add_flag("--fullscreen", c.fullscreen, "start fullscreen (F11 toggles)");
  app.add_flag("--mute", c.mute, "no sound");
  app.add_flag("--offline", c.offline, "behave as if no network were reachable");
  app.add_option("--scene", c.scene, "start scene, by build index or name (\"test\": the engine's test scene)");
  app.add_option("--font", c.font, "TrueType font for all text (default: DejaVu Sans)")->check(CLI::ExistingFile);
  app.add_option("--screenshot", c.screenshot, "render --frames frames at 1/60 s each, write this PNG and exit");
  app.add_option("--frames", c.frames, "frames before the screenshot (default: 120)")->check(CLI::Range(1, 1000000));
  app.add_option("--msaa", c.samples, "anti-aliasing samples per pixel, 0 for none (default: 4, none on software GL)")
      ->check(CLI::Range(0, 16));
  try {
    app.parse(argc, argv);
    if (!size.empty()) {
      std::smatch m;
      if (!std::regex_match(size, m, std::regex(R"((\d{1,5})x(\d{1,5}))")) || std::stoi(m[1]) < 16 ||
          std::stoi(m[2]) < 16)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT of at least 16x16, such as 1280x720, not " + size);
      c.width = std::stoi(m[1]);
      c.height = std::stoi(m[2]);
    }
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    exitStatus = 0;
    return std::nullopt;
  } catch (const CLI::CallForVersion&) {
    std::puts(kVersion);
    exitStatus = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "railrun: %s\n", e.what());
    exitStatus = 2;
    return std::nullopt;
  }
  return c;
}

}  // namespace railrun
