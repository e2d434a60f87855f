/*
 * Turns argv into a CommandLine with CLI11, which fills simple options directly and enforces which
 * ones need or exclude each other. --size, --press, --click and --mouse arrive as text and are
 * taken apart once app.parse has returned. Their errors are thrown as CLI::ValidationError inside
 * the same try, so one handler reports them like a bad flag. Help and version print to stdout and
 * end with 0; errors print to stderr and end with 2.
 */
#include "app/railrun/command_line.hpp"

#include <algorithm>
#include <cstdio>
#include <regex>

#include <CLI/CLI.hpp>

#include "platform/desktop/key_names.hpp"
#include "platform/input/screen_size.hpp"

namespace railrun {
namespace {

constexpr const char* kVersion = "railrun " RAILRUN_VERSION;

// Footer of the help text. It is a raw string, so its line breaks and columns print just as typed
// here.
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
  F3                       frame time on / off
  game controller:
    left stick, d-pad      as the arrows (swipes in a run, the focus on a screen)
    south (A)              jump; on a screen the focused or main button
    north (Y)              the run's action (boost); on a screen as south
    east (B)               roll; on a screen the back button
    Start                  pause
    west (X) twice quickly hoverboard
  F11                      fullscreen on / off
While a replay plays, Esc or closing the window stops it.
Each played session (not --screenshot) is recorded as last-run.replay in the data folder, the last 5 kept.

Simulated ad networks (docs/ads.md): every network fills every ad after 0.5 s unless
the data folder's adnetworks.txt says otherwise, one line each:
  NETWORK KIND ok|fail|none|showfail [LATENCY]
  NETWORK: admob fb vireoad chartboost ironsource applovin startapp, or * for all
  KIND: interstitial rewarded banner, or *;  LATENCY: seconds (default 0.5)
  e.g.  * * fail        then  fb interstitial ok 2)";

// Calls each(item) for the comma-separated items of list.
template <typename Each>
void forEachItem(const std::string& list, Each each) {
  // from may equal the size, which yields a last empty item: "a," gives "a" and "", and an empty
  // list gives one empty item. find returns npos, the largest value, when no comma is left, so min
  // then picks the end of the list.
  std::string::size_type from = 0;
  while (from <= list.size()) {
    const auto comma = std::min(list.find(',', from), list.size());
    each(list.substr(from, comma - from));
    from = comma + 1;
  }
}

// "enter@60,up@400": keys of the keyboard mapper by name, each pressed before a frame.
std::vector<engine::KeyPress> parsePresses(const std::string& list) {
  // A frame has no leading zero and at most seven digits, so 0 is refused and the largest,
  // 9999999, fits std::stoi.
  const std::regex item(R"(([a-z]+)@([1-9]\d{0,6}))");
  std::vector<engine::KeyPress> presses;
  forEachItem(list, [&](const std::string& one) {
    std::smatch m;
    const std::optional<engine::MappedKey> key =
        std::regex_match(one, m, item) ? engine::keyNamed(m.str(1)) : std::nullopt;
    // An item of the wrong shape and a well-formed one with an unknown key name both end up here,
    // as does the empty item after a stray comma.
    if (!key)
      throw CLI::ValidationError("--press", "expected KEY@FRAME[,KEY@FRAME...] with KEY one of left, right, up, down, "
                                            "space, enter, esc, shift and FRAME from 1, not \"" + one + "\"");
    presses.push_back({std::stoi(m[2]), *key});
  });
  return presses;
}

// "down:640:500@60,move:640:300@62,up:640:300@63": left-button steps in window
// coordinates (y from the top), each just before a frame.
std::vector<engine::MouseStep> parseMouse(const std::string& list) {
  using Action = engine::MouseStep::Action;
  // The groups are action, X, Y and frame, while MouseStep takes the frame first:
  // "down:640:500@60" becomes {60, Down, 640, 500}. Coordinates run from 0 to 99999 and are not
  // compared with the window size here.
  const std::regex item(R"((down|move|up):(\d{1,5}):(\d{1,5})@([1-9]\d{0,6}))");
  std::vector<engine::MouseStep> steps;
  forEachItem(list, [&](const std::string& one) {
    std::smatch m;
    if (!std::regex_match(one, m, item))
      throw CLI::ValidationError("--mouse", "expected ACTION:X:Y@FRAME[,...] with ACTION one of down, move, up, X and Y "
                                            "window coordinates and FRAME from 1, not \"" + one + "\"");
    // The pattern lets just three words through, so what is neither down nor up is move.
    const Action action = m.str(1) == "down" ? Action::Down : m.str(1) == "up" ? Action::Up : Action::Move;
    steps.push_back({std::stoi(m[4]), action, std::stoi(m[2]), std::stoi(m[3])});
  });
  return steps;
}

}  // namespace

// Options not given keep the defaults of CommandLine. exitStatus is set on the paths that return
// nothing and left alone on success.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitStatus) {
  CommandLine c;
  CLI::App app{"Rail Run: run the rails, dodge the trains, collect the coins.", "railrun"};
  app.footer(kControls);
  app.set_version_flag("--version", kVersion);
  std::string size;
  app.add_option("--data-dir", c.dataDir,
                 "folder for stored settings and analytics events (default: $XDG_DATA_HOME/railrun); one running "
                 "copy uses it at a time, another stops with exit status 1");
  app.add_option("--assets", c.assetDir, "folder of the build's asset files (default: the build's, beside the program)")
      ->check(CLI::ExistingDirectory);
  std::vector<std::string> clicks;
  // 0 stands for the clock, so --seed 0 acts like leaving the option out.
  app.add_option("--seed", c.seed, "seed of the random numbers (default: from the clock)");
  app.add_option("--size", size, "window size in pixels, WIDTHxHEIGHT (default: 1280x720)");
  app.add_flag("--fullscreen", c.fullscreen, "start fullscreen (F11 toggles)");
  app.add_flag("--mute", c.mute, "no sound");
  app.add_flag("--offline", c.offline, "behave as if no network were reachable");
  app.add_option("--scene", c.scene, "start scene, by build index or name (\"test\": the engine's test scene)");
  app.add_option("--font", c.font, "TrueType font for all text (default: DejaVu Sans)")->check(CLI::ExistingFile);
  // The handle lets --press, --mouse, --click and --autoplay require this option, and --bench
  // refuse it.
  auto* screenshot =
      app.add_option("--screenshot", c.screenshot, "render --frames frames at 1/60 s each, write this PNG and exit");
  std::string presses;
  app.add_option("--press", presses, "with --screenshot: keys to press on the way, KEY@FRAME[,KEY@FRAME...] such as "
                                     "enter@60,up@400 (KEY: left right up down space enter esc shift)")
      ->needs(screenshot);
  // Zero is refused, which leaves 0 in benchSeconds as the sign that bench mode is off.
  app.add_option("--bench", c.benchSeconds,
                 "let the autoplay bot play for SECONDS as fast as frames draw, then print frames per second and "
                 "CPU per frame (settings in a fresh folder unless --data-dir)")
      ->check(CLI::PositiveNumber)
      ->excludes(screenshot);
  std::string mouse;
  app.add_option("--mouse", mouse, "with --screenshot: mouse steps on the way, ACTION:X:Y@FRAME[,...] such as "
                                   "down:640:500@60,move:640:300@62,up:640:300@63 (ACTION: down move up; X, Y: window "
                                   "coordinates from the top left)")
      ->needs(screenshot);
  auto* record = app.add_option("--record", c.record, "record the session to this replay file (docs/replays.md)");
  // CLI11 looks the excluded names up at once and throws when one is unknown, so this has to stay
  // below the options it names. --mute, --fullscreen and --font still combine with a replay.
  app.add_option("--replay", c.replay,
                 "play this replay file in the window: its seed, scene, settings and input, the player's input "
                 "ignored but Esc, which stops it; nothing is stored")
      ->check(CLI::ExistingFile)
      ->excludes(record)
      ->excludes("--data-dir")
      ->excludes("--seed")
      ->excludes("--scene")
      ->excludes("--offline")
      ->excludes("--size")
      ->excludes("--press")
      ->excludes("--mouse")
      ->excludes("--bench");
  app.add_option("--frames", c.frames, "frames before the screenshot (default: 120)")->check(CLI::Range(1, 1000000));
  app.add_option("--click", clicks,
                 "with --screenshot: click the shown button of this object name (or /-path) just before frame "
                 "FRAME (1 = the first), NAME@FRAME, repeatable")
      ->needs(screenshot);
  // Excludes by name as well, so it has to come after --click, --press and --mouse are added.
  app.add_flag("--autoplay", c.autoplay,
               "with --screenshot: the autoplay bot plays, as in --bench, to show runs with trains, ramps and power-ups")
      ->needs(screenshot)
      ->excludes("--click")
      ->excludes("--press")
      ->excludes("--mouse");
  // The range keeps -1 from being typed, so -1 in samples means the option was not given.
  app.add_option("--msaa", c.samples, "anti-aliasing samples per pixel, 0 for none (default: 4, none on software GL)")
      ->check(CLI::Range(0, 16));
  try {
    app.parse(argc, argv);
    if (!size.empty()) {
      const auto parsed = engine::parseScreenSize(size);
      if (!parsed) throw CLI::ValidationError("--size", engine::screenSizeError(size));
      c.width = parsed->width;
      c.height = parsed->height;
    }
    // The test for empty is needed: forEachItem hands over one empty item for an empty list, which
    // parsePresses refuses.
    if (!presses.empty()) c.presses = parsePresses(presses);
    for (const std::string& click : clicks) {
      std::smatch m;
      // The first group is greedy, so the last @ splits the text: "a@b@400" clicks the button a@b
      // before frame 400.
      if (!std::regex_match(click, m, std::regex(R"((.+)@([1-9]\d{0,6}))")))
        throw CLI::ValidationError("--click", "expected NAME@FRAME, such as btnopenshop@400, not " + click);
      c.clicks.push_back({m[1], std::stoi(m[2])});
    }
    if (!mouse.empty()) c.mouse = parseMouse(mouse);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp and CallForVersion derive from ParseError, so their handlers have to stand
    // before the general one.
    std::fputs(app.help().c_str(), stdout);
    exitStatus = 0;
    return std::nullopt;
  } catch (const CLI::CallForVersion&) {
    std::puts(kVersion);
    exitStatus = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    // Prints the message alone instead of calling app.exit, which would add a hint about --help.
    std::fprintf(stderr, "railrun: %s\n", e.what());
    exitStatus = 2;
    return std::nullopt;
  }
  return c;
}

}  // namespace railrun
