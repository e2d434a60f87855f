// Scenarios played on the real game scene: the shipped examples pass, and a wrong
// expectation or a missing button stops the run at its line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/net/http.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "runner/slideraxspeed.hpp"
#include "sim/fields.hpp"
#include "sim/bot.hpp"
#include "sim/scenario.hpp"
#include "sim/scenario_runner.hpp"
#include "sim/session.hpp"
#include "sim/snapshot.hpp"

namespace sim {
namespace {

// The source tree: from the environment, else the one this test was built from.
std::filesystem::path sourceDir() {
  // Any value that is set wins, even an empty one, because only a null pointer falls through to
  // the built-in path.
  if (const char* dir = std::getenv("RAILRUN_SOURCE_DIR")) return dir;
  return RAILRUN_SOURCE_DIR;
}

// Parses the text and plays it on a new session, so no scenario sees the state of an earlier one.
// A text that does not parse fails the test here and also comes back as a failed result with the
// parser's message, so callers can read the result either way.
ScenarioResult play(const std::string& text, int* snapshots = nullptr, const std::filesystem::path& folder = {}) {
  engine::log().setEcho(false);
  std::string error;
  const auto scenario = parseScenario(text, error, folder);
  EXPECT_TRUE(scenario) << error;
  if (!scenario) return {false, error};
  Session session({});
  // The contents of a snapshot are ignored; callers that pass a counter learn only how many were
  // taken.
  return runScenario(*scenario, session, [&](const nlohmann::json&) {
    if (snapshots) ++*snapshots;
  });
}

// Every example shipped in docs/examples: one gone missing fails here; a new one runs
// as soon as it is in the folder, and belongs in this list.
const std::set<std::string> kShippedExamples{
    "ad-show-fails", "all-networks-fail", "coins", "consent-stored", "game-banner", "house-ad-download-fails",
    "house-ad-installed", "house-ad-second-launch", "hoverboard-item", "intro-accident", "jetpack", "jump-saved-game",
    "key-and-box", "lane-change", "loading-then-menu", "magnet", "mission-buy", "mission-pickups", "mission-score",
    "native-exit", "outward-swipe", "pause-resume", "privacy-withdraw", "quit-asks", "results-interstitial",
    "rewarded-video", "shop-prices", "shop-top-level", "short-flight", "sneakers", "sound-setting", "staged-barrier",
    "staged-runner", "still-between-runs", "trailing-cleanup",
};

// Plays what is in the folder rather than what is in the list, then checks the list against what
// was played. The first half catches a broken example, the second one that was deleted or renamed.
TEST(ScenarioRunTest, ShippedExamplesPass) {
  std::set<std::string> played;
  for (const auto& entry : std::filesystem::directory_iterator(sourceDir() / "docs/examples")) {
    if (entry.path().extension() != ".scenario") continue;
    // Noted before playing, so an example that fails is reported as failed and not also as
    // missing.
    played.insert(entry.path().stem().string());
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    // The parser gets the example's own folder along with its text.
    const ScenarioResult result = play(text.str(), nullptr, entry.path().parent_path());
    EXPECT_TRUE(result.passed) << entry.path().filename() << ": " << result.failure;
  }
  for (const std::string& name : kShippedExamples)
    EXPECT_TRUE(played.count(name)) << "docs/examples/" << name << ".scenario is missing";
}

TEST(ScenarioRunTest, FirstWrongExpectStopsWithLineExpectedAndActual) {
  int snapshots = 0;
  const ScenarioResult result = play(
      "start\n"
      "seconds 3\n"
      "expect Playermuving.isplay == true\n"
      "# the camera's start ramp ends at 16, not 15\n"
      "expect Playermuving.speedmuving == 15 ~ 0.5\n"
      "expect Playermuving.speedmuving == 99\n"
      "snapshot\n",
      &snapshots);
  EXPECT_FALSE(result.passed);
  EXPECT_EQ(result.failure, "line 5: expected Playermuving.speedmuving == 15 ~ 0.5, got 16.0");
  EXPECT_EQ(snapshots, 0) << "nothing after the failed line runs";
}

// The set lines stand before the first frame, so the scene finds the values when it starts: the
// stored hd makes isnewgame false. A key that was never stored reads as null, and the runner is
// still at z 0 because nothing started a run.
TEST(ScenarioRunTest, StoredKeysSetFirstReachTheScene) {
  const ScenarioResult result = play(
      "set hd int 1\n"
      "set key int 7\n"
      "frames 2\n"
      "expect Makesupway.isnewgame == false\n"
      "expect settings.key == 7\n"
      "expect settings.nosuchkey == null\n"
      "expect runner.position.z == 0 ~ 0.01\n");
  EXPECT_TRUE(result.passed) << result.failure;
}

// The comparison with \"Sound\" shows that the whole text is compared, not just its beginning. The
// last line differs in its ending and is there to fail, so that the message can be checked.
TEST(ScenarioRunTest, QuotedTextsHoldSpacesAndFailuresQuoteThem) {
  const ScenarioResult result = play(
      "set hd int 1\n"
      "seconds 6\n"
      "button btnsetting\n"
      "expect ui.showsown.text == \"Sound On\"\n"
      "expect ui.showsown.text != \"Sound\"\n"
      "expect ui.showsown.text == \"Sound OFF\"\n");
  EXPECT_FALSE(result.passed);
  EXPECT_EQ(result.failure, "line 6: expected ui.showsown.text == \"Sound OFF\", got \"Sound On\"");
  // The doubled backslashes put the two characters \\n into the script, and the message writes
  // them the same way, so a text with a line break still gives a failure of one line.
  EXPECT_EQ(play("frames 1\nexpect \"no\\nsuch\" == \"two\\nlines\"\n").failure,
            "line 2: expected \"no\\nsuch\" == \"two\\nlines\", got null")
      << "one line, whatever the texts hold";
}

// The boost widens the camera's view from 75 to 100 degrees, a degree each 0.05 s of
// game time, and the snapshot shows it.
TEST(ScenarioRunTest, TheSnapshotShowsTheBoostWideningTheView) {
  engine::log().setEcho(false);
  // A text that does not parse fails the test and becomes an empty scenario, so the test goes on
  // without reading an empty optional.
  const auto parsed = [](const char* text) {
    std::string error;
    std::optional<Scenario> scenario = parseScenario(text, error);
    EXPECT_TRUE(scenario) << error;
    return scenario.value_or(Scenario{});
  };
  // Both scenarios share this session: the second goes on from the run the first one started, with
  // the gauge filled by direct calls in between.
  Session session({});
  const auto run = [&](const char* text) { return runScenario(parsed(text), session, [](const nlohmann::json&) {}); };
  const ScenarioResult before = run("set hd int 1\nstart\nseconds 3\nexpect camera.fieldOfView == 75\n");
  ASSERT_TRUE(before.passed) << before.failure;
  // Has to stop the test here, since the loop below calls through this pointer.
  ASSERT_NE(Slideraxspeed::instance, nullptr);
  for (int coin = 0; coin < 201; ++coin) Slideraxspeed::instance->Getvalue();  // a full gauge
  // The full widening is 25 degrees at 0.05 s each, or 1.25 s of game time. After half a second at
  // most about 10 degrees are done, so the view lies between the two bounds. After 2 s in all,
  // even a time scale of 0.8 gives 1.6 s of game time, enough to reach 100.
  const ScenarioResult boost = run(
      "button maxspeedbutton\n"
      "seconds 0.5\n"
      "expect camera.fieldOfView > 76\n"
      "expect camera.fieldOfView < 99\n"
      "seconds 1.5\n"
      "expect camera.fieldOfView == 100\n");
  EXPECT_TRUE(boost.passed) << boost.failure;
}

// One frame runs first, so the button is looked for in a scene that is up. The single message
// covers a missing button as well as one that is inactive or not interactable.
TEST(ScenarioRunTest, ButtonThatIsNotThereFailsItsLine) {
  const ScenarioResult result = play("frames 1\nbutton nosuchbutton\n");
  EXPECT_FALSE(result.passed);
  EXPECT_EQ(result.failure, "line 2: no active, interactable button named nosuchbutton");
}

// These texts all parse, as play() expects, and fail only when their second line runs against the
// scene. They cover an unknown template, a number for a true-or-false field, a fraction for a
// whole number and a field whose type cannot be written.
TEST(ScenarioRunTest, StagingStepsThatCannotActFailTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames 1\nplace nosuchtemplate 0 20\n", "line 2: no template named nosuchtemplate in the scene"},
      {"frames 1\nfield Playermuving.isplay 3\n", "line 2: Playermuving.isplay cannot take 3"},
      {"frames 1\nfield Playermuving.stylemuving 0.5\n", "line 2: Playermuving.stylemuving needs a whole number, not 0.5"},
      {"frames 1\nfield Playermuving.gocquay 1\n", "line 2: Playermuving.gocquay is a vector, which a scenario cannot write"},
  };
  for (const auto& [text, failure] : cases) {
    const ScenarioResult result = play(text);
    EXPECT_FALSE(result.passed) << text;
    EXPECT_EQ(result.failure, failure);
  }
}

// An inactive object can still be read, so maphd gives false, while a name that is not in the
// scene gives null. A slash leads from an object to one below it, as in mainmap/ground.
TEST(ScenarioRunTest, ObjectKeysReadAnyObjectAndPreferTheActiveOne) {
  const ScenarioResult result = play(
      "set hd int 1\n"
      "frames 2\n"
      "expect object.player.position.y == 0.8 ~ 0.05\n"
      "expect object.player.tag == Player\n"
      "expect object.maphd.active == false\n"
      "expect object.nosuchobject.active == null\n"
      "expect object.mainmap/ground.visible == true\n");
  EXPECT_TRUE(result.passed) << result.failure;
}

TEST(SnapshotTest, HoldsEverySection) {
  engine::log().setEcho(false);
  Session session({});
  session.begin();
  session.run(3);
  const nlohmann::json s = session.snapshot();
  for (const char* key :
       {"frame", "time", "classes", "fields", "runner", "camera", "ui", "settings", "sounds", "log", "debuglog", "events",
        "scenes"})
    EXPECT_TRUE(s.contains(key)) << key;
  // The frame count matches the three frames run above, so taking a snapshot does not advance the
  // game.
  EXPECT_EQ(s["frame"], 3);
  EXPECT_EQ(s["scenes"], nlohmann::json::array({"mainlv"}));
  EXPECT_EQ(lookUp(s, "Playermuving.isplay"), false);
  // False rather than null: the button is already in the scene, just not shown yet.
  EXPECT_EQ(lookUp(s, "ui.startbutton.visible"), false) << "shown once the start-up track is in place";
  EXPECT_EQ(lookUp(s, "ui.paneloading.visible"), true);
  EXPECT_TRUE(lookUp(s, "runner.velocity.y").is_number());
  // A path that leads nowhere gives null instead of throwing, which is what lets a scenario
  // compare with null.
  EXPECT_TRUE(lookUp(s, "no.such.key").is_null());
  EXPECT_EQ(lookUp(s, "Playermuving.alowjupm"), true) << "an instance field";
  EXPECT_TRUE(lookUp(s, "Playermuving.posisonanimation.y").is_number());
  EXPECT_EQ(lookUp(s, "runner.anim.play"), nullptr) << "no run yet: the parameter was never set";
  EXPECT_EQ(lookUp(s, "camera.fieldOfView"), 75);
}

// Sets one thing of each kind before the relaunch and looks at each after it. Settings, data
// folder, installed apps and served answers must last; class fields, the log and the scene history
// must start again.
TEST(SessionTest, RelaunchIsANewProcessOnTheSameDataAndTheSameOutsideWorld) {
  engine::log().setEcho(false);
  Session session({});
  session.begin();
  session.run(2);
  session.engine().settings().setInt("coin", 4321);
  // writeField returns an empty text on success and otherwise the reason. Without this check a
  // write that failed would leave the field false, and the check after the relaunch would pass for
  // nothing.
  ASSERT_EQ(writeField("BriskoAds.HaltEverything", "true"), "");
  session.stage([](engine::Engine& e) {
    e.http().serve("http://served.invalid/a", {7});
    e.services().markAppInstalled("com.example.installed");
  });
  engine::log().info("said before the relaunch");
  // A copy, not a reference, so it can still be compared after the relaunch.
  const std::filesystem::path folder = session.engine().services().dataFolder();

  session.relaunch();
  EXPECT_EQ(session.engine().services().dataFolder(), folder);
  EXPECT_EQ(session.engine().settings().getInt("coin", 0), 4321) << "the settings were saved and read again";
  EXPECT_EQ(engine::classFieldValue("BriskoAds.HaltEverything"), false);
  EXPECT_FALSE(engine::log().contains("said before the relaunch"));
  EXPECT_EQ(session.snapshot()["scenes"], nlohmann::json::array({"mainlv"})) << "the start scene, in a fresh history";
  EXPECT_TRUE(session.engine().services().isAppInstalled("com.example.installed"));
  const auto served = session.engine().http().get("http://served.invalid/a");
  // The answer is read only after a frame has run, not straight after the request.
  session.run(1);
  EXPECT_EQ(served->bytes(), std::vector<std::uint8_t>{7});
}

// The relaunch is the scenario's last step, so the request below is made in the relaunched
// session. The block on the network has to outlast both the relaunch and the end of the scenario.
TEST(SessionTest, AScenarioReachesNoNetworkEvenAfterARelaunch) {
  engine::log().setEcho(false);
  const auto scenario = [] {
    std::string error;
    // Dereferenced without a check, which holds only while this fixed text parses.
    return *parseScenario("frames 1\nrelaunch\n", error);
  }();
  Session session({});
  ASSERT_TRUE(runScenario(scenario, session, [](const nlohmann::json&) {}).passed);
  const auto unserved = session.engine().http().get("http://127.0.0.1:9/");
  session.run(1);
  // The exact text matters: a real attempt to connect could fail too, but with a different error.
  EXPECT_EQ(unserved->error(), "not served by the scenario");
}

TEST(SessionTest, SameSeedPlaysTheSameRun) {
  engine::log().setEcho(false);
  // The session and bot are gone when this returns, and only the JSON remains. The second call
  // runs in the same process, so anything the first left behind in static fields could show up as
  // a difference.
  auto playFor = [](std::uint32_t seed) {
    SessionOptions options;
    options.seed = seed;
    Session session(options);
    session.begin();
    Bot bot(session);
    session.beforeFrame = [&] { bot.beforeFrame(); };
    session.runSeconds(20);
    nlohmann::json s = session.snapshot();
    s["bot"] = bot.reportJson();
    return s;
  };
  const nlohmann::json first = playFor(5);
  // Guards the comparison below, since two sessions in which nothing happened would also be equal.
  EXPECT_GT(first["bot"]["distance"].get<double>(), 50) << "the bot started a run and ran";
  // Compares the whole snapshot, log included, together with the bot's report. Anything put into
  // either that changes from one session to the next, such as the time of day, would break this
  // test.
  EXPECT_EQ(first, playFor(5));
}

}  // namespace
}  // namespace sim
