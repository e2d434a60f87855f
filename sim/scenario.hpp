#pragma once
// The scenario format of railrun-sim (docs/scenarios.md): one step a line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct Step {
  enum class Kind {
    Set,        // set KEY int|float|string VALUE   (a stored setting)
    Start,      // start                           (start a run)
    Frames,     // frames N
    Seconds,    // seconds S
    Swipe,      // swipe left|right|up|down
    Tap,        // tap [X Y]
    Press,      // press X Y
    Release,    // release X Y
    Button,     // button NAME                     (press a UI button by object name)
    TimeScale,  // timescale F
    Expect,     // expect KEY OP VALUE [~ TOLERANCE]
    Snapshot,   // snapshot
    Place,      // place TEMPLATE X AHEAD [Y]          (a copy of a template on the track)
    ClearTrack, // clear track                         (hides everything ahead of the runner)
    Give,       // give POWERUP
    Field,      // field Class.field VALUE             (a class-wide or instance field)
    Put,        // put runner X Y Z [VX VY VZ]
    Seed,       // seed N                              (re-seeds the random numbers)
    AdFill,     // adfill NETWORK KIND ok|fail|none|showfail [LATENCY]   (the simulated ad networks)
    Scene,      // scene NAME|INDEX                    (the start scene; before the scene starts)
    Network,    // network on|off                      (the network's reachability)
    Serve,      // serve URL FILE | serve URL enciphered FILE | serve URL fail   (a download's answer)
    Installed,  // installed PACKAGE                   (an app on the device)
    Relaunch,   // relaunch                            (the game started again on the same data)
    Screen,     // screen W H                          (the window resized to W x H pixels)
  };
  Kind kind;
  int line = 0;
  std::string key;        // Set: the key; Expect: the snapshot key; Button: the name; Swipe: the direction;
                          // Place: the template; Give: the power-up; Field: Class.field;
                          // Scene: the scene; Network: on or off; Serve: the URL; Installed: the package
  std::string type;       // Set: int, float or string; Expect: the operator; Serve: "fail" or ""
  std::string value;      // Set, Expect and Field: the value as written; AdFill: the script line
  double number = 0;      // Frames, Seconds, TimeScale; Set: the int or float value
  double x = -1, y = -1;  // Tap, Press, Release (-1: the screen centre); Screen: the width and height
  double tolerance = 0;   // Expect
  std::vector<double> args;  // Place: X AHEAD [Y]; Put: X Y Z [VX VY VZ]
  std::vector<std::uint8_t> bytes;  // Serve: the answer's body
};

// The power-ups that `give` knows, by their scenario names.
const std::vector<std::string>& powerupNames();

struct Scenario {
  std::vector<Step> steps;
};

// A text as an expect line writes it, so that a message shows it on one line: as it is,
// or in quotes (a JSON string) where it holds a space, a quote or a control character.
std::string shownText(const std::string& text);

// Parses a whole scenario, reading the files its steps name relative to folder; on a bad
// line, returns nothing and sets error to "line N: what is wrong".
std::optional<Scenario> parseScenario(std::string_view text, std::string& error,
                                      const std::filesystem::path& folder = {});

}  // namespace sim
