/*
 * Plays a parsed scenario against a Session, one step after another, and stops at the first that
 * fails with a message naming its line. Steps that prepare the game (stored settings, scene,
 * network, downloads, device, screen) may run before the scene begins; the first step of another
 * kind begins it. Each step is then carried out through the session, its host or the staging
 * helpers, which report trouble as text in why. Expect steps read a value from the session and let
 * expectationHolds judge it.
 */
#include "sim/scenario_runner.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/parse_number.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/net/http.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "sim/session.hpp"
#include "sim/fields.hpp"
#include "sim/snapshot.hpp"
#include "sim/staging.hpp"

namespace sim {
namespace {

// The most frames a start step runs while it waits for the play button.
constexpr int kMenuWaitFrames = 600;

// Anything not matched above the last line counts as >=, so has and lacks must be dealt with
// before calling. Equality is exact here; the tolerance is applied by expectationHolds.
template <class T>
bool compare(const T& a, const std::string& op, const T& b) {
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  return a >= b;
}

void setStored(engine::Settings& settings, const Step& step) {
  // The casts lose no range, because the parser has already read the value as a 32-bit int or
  // float.
  if (step.type == "int") settings.setInt(step.key, static_cast<std::int32_t>(step.number));
  else if (step.type == "float") settings.setFloat(step.key, static_cast<float>(step.number));
  else settings.setString(step.key, step.value);
}

// A swipe across a fifth of the screen from its centre, over four frames.
void swipe(engine::HeadlessHost& host, const std::string& direction) {
  const engine::Vec2 c = host.screenCentre();
  // The height sets the distance for sideways swipes too: on a screen 1280 pixels high, each
  // direction moves 256. Up adds to y, so y grows upwards here.
  const float d = static_cast<float>(host.engine().input().screenHeight()) / 5;
  const engine::Vec2 offset = direction == "left" ? engine::Vec2{-d, 0} : direction == "right" ? engine::Vec2{d, 0}
                              : direction == "up"   ? engine::Vec2{0, d}
                                                    : engine::Vec2{0, -d};
  host.swipe(c, c + offset);
}

engine::Vec2 pointOf(engine::HeadlessHost& host, const Step& step) {
  // A negative x alone selects the centre, whatever y is.
  return step.x < 0 ? host.screenCentre() : engine::Vec2{step.x, step.y};
}

// Strings take the same form as in an expect line, so the expected and the actual value in a
// failure message can be compared directly.
std::string describe(const nlohmann::json& v) { return v.is_string() ? shownText(v.get<std::string>()) : v.dump(); }

}  // namespace

// The type of the actual value decides how the expected text is read. Whatever finds no matching
// branch fails, so a number compared with a word fails even under !=.
bool expectationHolds(const Step& step, const nlohmann::json& actual) {
  double want;
  if (step.type == "has" || step.type == "lacks") {
    // Both operators fail on anything but a list, so lacks does not pass merely because the key
    // gave null.
    if (!actual.is_array()) return false;
    const bool has = std::any_of(actual.begin(), actual.end(), [&](const nlohmann::json& item) {
      // Strings match by their bare text and other items by their JSON form, so the number 3
      // matches a written 3.
      return item.is_string() ? item.get<std::string>() == step.value : item.dump() == step.value;
    });
    return has == (step.type == "has");
  }
  if (actual.is_boolean()) {
    if (step.value != "true" && step.value != "false") return false;
    return compare(actual.get<bool>(), step.type, step.value == "true");
  }
  if (actual.is_number() && engine::parseNumber(step.value, want)) {
    const double got = actual.get<double>();
    // With 10 ~ 0.5, a value of 10.4 passes and 10.6 does not. The default tolerance of 0 asks for
    // exact equality, and the ordering operators below ignore it.
    if (step.type == "==") return std::abs(got - want) <= step.tolerance;
    if (step.type == "!=") return std::abs(got - want) > step.tolerance;
    return compare(got, step.type, want);
  }
  // Strings are ordered character by character, so "10" is less than "9".
  if (actual.is_string()) return compare(actual.get<std::string>(), step.type, step.value);
  // For a null value, "== null" holds and so does != with any other text; the ordering operators
  // fail.
  if (actual.is_null()) return step.value == "null" ? step.type == "==" : step.type == "!=";
  return false;
}

ScenarioResult runScenario(const Scenario& scenario, Session& session,
                           const std::function<void(const nlohmann::json&)>& onSnapshot) {
  engine::HeadlessHost& host = session.host();
  auto failed = [](const Step& step, const std::string& why) {
    return ScenarioResult{false, "line " + std::to_string(step.line) + ": " + why};
  };
  // A scenario never reaches the real network: what it does not serve is refused.
  session.stage([](engine::Engine& e) { e.http().refuseUnscripted("not served by the scenario"); });
  for (const Step& step : scenario.steps) {
    // Stored keys, the start scene, the network and the device set before anything else
    // happens apply to the scene's first frame.
    const bool staging = step.kind == Step::Kind::Set || step.kind == Step::Kind::Scene ||
                         step.kind == Step::Kind::Network || step.kind == Step::Kind::AdFill ||
                         step.kind == Step::Kind::Serve || step.kind == Step::Kind::Installed ||
                         step.kind == Step::Kind::Screen;
    // The scene begins as late as possible, so that every staging step at the head of the scenario
    // is in place first.
    if (!staging && !session.begun()) session.begin();
    // Read after begin, so that the comparison at the end of the loop covers this step alone.
    const std::uint64_t frameBefore = session.world().time().frameCount;
    std::string why;
    switch (step.kind) {
      case Step::Kind::Set: setStored(session.engine().settings(), step); break;
      case Step::Kind::Start: {
        // Like a person, wait for the menu to show its play button.
        int waited = 0;
        // The button is tried before each frame. Success on the last try leaves waited at 599, so
        // reaching 600 means that every try failed.
        for (; waited < kMenuWaitFrames && !session.startRun(); ++waited) session.run(1);
        if (waited == kMenuWaitFrames)
          return {false, "line " + std::to_string(step.line) + ": no play button to press"};
        break;
      }
      case Step::Kind::Frames: session.run(static_cast<std::int64_t>(step.number)); break;
      case Step::Kind::Seconds: session.runSeconds(step.number); break;
      case Step::Kind::Swipe: swipe(host, step.key); break;
      case Step::Kind::Tap: host.tap(pointOf(host, step)); break;
      // Press and release run no frames here; a frames step between them sets how long the press
      // is held.
      case Step::Kind::Press: session.engine().input().pushPress(pointOf(host, step)); break;
      case Step::Kind::Release: session.engine().input().pushRelease(pointOf(host, step)); break;
      case Step::Kind::Button: {
        engine::GameObject* o = session.world().find(step.key);
        engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
        if (!b || !engine::click(*b))
          return {false, "line " + std::to_string(step.line) + ": no active, interactable button named " + step.key};
        break;
      }
      case Step::Kind::TimeScale: session.world().time().timeScale = static_cast<float>(step.number); break;
      case Step::Kind::Expect: {
        const nlohmann::json actual = session.value(step.key);
        if (!expectationHolds(step, actual))
          return {false, "line " + std::to_string(step.line) + ": expected " + shownText(step.key) + " " + step.type + " " +
                             shownText(step.value) + (step.tolerance > 0 ? fmt::format(" ~ {}", step.tolerance) : "") +
                             ", got " + describe(actual)};
        break;
      }
      // The callback must hold a function if the scenario has a snapshot step, since calling an
      // empty std::function throws.
      case Step::Kind::Snapshot: onSnapshot(session.snapshot()); break;
      case Step::Kind::Place: {
        // Y is optional: without a third number, placeTemplate gets nothing rather than 0.
        const std::optional<float> y =
            step.args.size() == 3 ? std::optional<float>(static_cast<float>(step.args[2])) : std::nullopt;
        why = placeTemplate(session, step.key, static_cast<float>(step.args[0]), static_cast<float>(step.args[1]), y);
        break;
      }
      case Step::Kind::ClearTrack: clearTrack(session); break;
      case Step::Kind::Give: why = give(session, step.key); break;
      case Step::Kind::Field: why = writeField(step.key, step.value); break;
      case Step::Kind::Put: why = putRunner(session, step.args); break;
      case Step::Kind::Seed: session.world().random().seed(static_cast<std::uint32_t>(step.number)); break;
      case Step::Kind::Scene: {
        const int index = session.sceneIndex(step.key, &why);
        // A negative index means the lookup failed, and why then keeps the text from sceneIndex. A
        // scene that was found is still refused once the session has begun.
        if (index >= 0 && session.begun()) why = "scene must come before the scene starts";
        else if (index >= 0) session.setStartScene(index);
        break;
      }
      case Step::Kind::Network: {
        const bool on = step.key == "on";
        session.stage([on](engine::Engine& e) { e.services().overrideReachability(on); });
        break;
      }
      case Step::Kind::AdFill: {
        // The captures copy what they need out of the step, so the staged action holds no
        // reference into the scenario.
        session.stage([line = step.value](engine::Engine& e) {
          std::string ignored;  // checked when parsed
          e.services().adNetworks().scriptLine(line, ignored);
        });
        break;
      }
      case Step::Kind::Serve: {
        session.stage([url = step.key, fail = step.type == "fail", bytes = step.bytes](engine::Engine& e) {
          if (fail) e.http().refuse(url, "refused by the scenario");
          else e.http().serve(url, bytes);
        });
        break;
      }
      case Step::Kind::Installed:
        session.stage([package = step.key](engine::Engine& e) { e.services().markAppInstalled(package); });
        break;
      // Skips the checks below, because frameBefore was counted before the relaunch.
      case Step::Kind::Relaunch: session.relaunch(); continue;
      case Step::Kind::Screen:
        session.setScreen({static_cast<int>(step.x), static_cast<int>(step.y)});
        break;
    }
    // Helpers that leave a text in why end the run here; the steps that return earlier build their
    // own message.
    if (!why.empty()) return failed(step, why);
    // `sounds` lists what the latest step that ran frames started.
    if (session.world().time().frameCount != frameBefore) session.soundsAfter(frameBefore);
  }
  // A scenario made only of staging steps, or of none, still begins its scene before the result is
  // returned.
  if (!session.begun()) session.begin();
  return {};
}

}  // namespace sim
