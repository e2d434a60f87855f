// A session recorded as the window records one (frames of uneven real time, keys
// through the keyboard mapper, pointer events, a resize, a pause) plays again headless
// to the identical state.

#include "sim/replay.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/desktop/replay_file.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "runner/playermuving.hpp"
#include "sim/session.hpp"

namespace sim {
namespace {

namespace fs = std::filesystem;
using engine::MappedKey;
using engine::ReplayEvent;

// Plays the host's part: what enters the engine is recorded on its way in.
class RecordingHost {
 public:
  RecordingHost(Session& session, const fs::path& file) : session_(session) {
    engine::ReplayHeader header;
    header.seed = 77;
    header.scene = 0;
    header.network = false;
    header.screen = input().screen();
    session.engine().settings().setInt("coin", 500);  // stored before the start, so replayed from the header
    for (const auto& [key, value] : session.engine().settings().entries()) header.settings.emplace(key, value);
    // As if the data folder scripted the ad networks: no network fills.
    header.adNetworks = {"# no network fills", "* * fail"};
    std::string error;
    session.engine().services().adNetworks().scriptLine("* * fail", error);
    writer_ = engine::ReplayWriter::create(file, header, [&session] { return replayState(session.engine()); }, nullptr);
  }
  engine::Input& input() { return session_.engine().input(); }
  void press(MappedKey key, double seconds) {
    writer_->record(ReplayEvent::ofKey(key, seconds));
    keys_.keyDown(key, seconds, session_.world(), input());
  }
  void pointer(const engine::PointerEvent& e) {
    writer_->record(ReplayEvent::ofPointer(e));
    input().push(e);
  }
  void screen(int width, int height) {
    input().setScreen(width, height);
    writer_->record(ReplayEvent::ofScreen(input().screen()));
  }
  void pause(bool paused) {
    writer_->record(ReplayEvent::ofPause(paused));
    session_.world().applicationPaused(paused);
  }
  void frame(double seconds) {
    session_.engine().frame(seconds);
    writer_->frame(seconds);
    keys_.frameDone();
  }
  void finish() { ASSERT_TRUE(writer_->finish()); }

 private:
  Session& session_;
  engine::KeyboardMapper keys_;
  std::unique_ptr<engine::ReplayWriter> writer_;
};

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log().setEcho(false);
    file = fs::temp_directory_path() / ("railrun-sim-replay-" + std::to_string(getpid()) + ".replay");
  }
  void TearDown() override { fs::remove(file); }

  // Records a scripted session: the menu, a run with keys, a mouse swipe, a hoverboard,
  // a pause and a resize, over frames of uneven length. The menu part waits as a player
  // would: for PLAY to show, past the greeting panels. Returns the final snapshot.
  nlohmann::json recordSession() {
    SessionOptions options;
    options.seed = 77;
    options.startScene = 0;  // consent and boot first, where the ad layer starts
    options.offline = true;  // as the header says
    Session session(options);
    RecordingHost host(session, file);
    session.begin();
    double clock = 100;
    int frame = 0;
    const auto step = [&](double seconds) {
      host.frame(seconds);
      clock += seconds;
      ++frame;
    };
    const auto unevenFrame = [&] { return 1.0 / 60 + 0.004 * ((frame * 7919) % 5); };
    const auto shown = [&](const char* name) { return session.world().find(name) != nullptr; };

    while (frame < 60 && !shown("consentok")) step(unevenFrame());
    host.press(MappedKey::Enter, clock);  // consent: OK
    step(unevenFrame());
    while (frame < 1200 && !shown("startbutton")) step(unevenFrame());
    for (int panel = 0; panel < 3 && (shown("Welcome") || shown("Rate") || shown("DailyRewardPanel")); ++panel) {
      host.press(MappedKey::Escape, clock);
      step(unevenFrame());
    }
    host.press(MappedKey::Enter, clock);  // PLAY
    for (const int limit = frame + 300; frame < limit && !Playermuving::isplay;) step(unevenFrame());
    startedRun = Playermuving::isplay;
    // The run's input, by frames since it started.
    for (const int start = frame; frame - start < 400;) {
      const int at = frame - start;
      if (at == 90) host.press(MappedKey::Left, clock);
      if (at == 130) host.press(MappedKey::Up, clock);
      if (at == 170) {
        host.pointer({engine::PointerEvent::Kind::Press, {500, 300}, 0});
        host.pointer({engine::PointerEvent::Kind::Move, {700, 300}, 0});
      }
      if (at == 172) host.pointer({engine::PointerEvent::Kind::Release, {800, 300}, 0});
      if (at == 200) {  // a double tap
        host.press(MappedKey::Shift, clock);
        host.press(MappedKey::Shift, clock + 0.2);
      }
      if (at == 230) host.pause(true);
      if (at == 260) host.pause(false);
      if (at == 280) host.screen(1000, 700);
      if (at == 310) host.press(MappedKey::Down, clock);
      step(at == 140 ? 0.25 : unevenFrame());
    }
    recordedPlaying = Playermuving::isplay;
    host.press(MappedKey::Escape, clock);  // after the last frame: the pause button
    host.finish();
    nlohmann::json snapshot = session.snapshot();
    snapshot.erase("log");
    return snapshot;
  }

  fs::path file;
  bool startedRun = false;
  bool recordedPlaying = false;
};

TEST_F(ReplayTest, AReplayEndsInTheRecordedStateAndOnlyWithTheRecordedFrameTimes) {
  const nlohmann::json recorded = recordSession();
  ASSERT_TRUE(startedRun) << "PLAY should have started a run";
  ASSERT_TRUE(recordedPlaying) << "the scripted session should still be in its run";
  ASSERT_GT(recorded["runner"]["position"]["z"].get<double>(), 30);
  EXPECT_EQ(recorded["settings"]["coin"], 500);

  std::string error;
  const auto replay = engine::readReplay(file, &error);
  ASSERT_TRUE(replay) << error;
  ReplayOutcome outcome = playReplay(*replay);
  EXPECT_TRUE(outcome.matches);
  outcome.snapshot.erase("log");
  EXPECT_EQ(outcome.snapshot, recorded);

  // The same input at the simulator's fixed frame time is another session.
  engine::Replay evenFrames = *replay;
  for (auto& frame : evenFrames.frames) frame.realSeconds = 1.0 / 60;
  EXPECT_FALSE(playReplay(evenFrames).matches);
  // So is one without the ad networks' script.
  engine::Replay unscripted = *replay;
  unscripted.header.adNetworks.clear();
  EXPECT_FALSE(playReplay(unscripted).matches);
  // And one with a swipe the other way.
  engine::Replay oneKeyLess = *replay;
  for (auto& e : oneKeyLess.events)
    if (e.kind == ReplayEvent::Kind::Key && e.key == MappedKey::Left) e.key = MappedKey::Right;
  EXPECT_FALSE(playReplay(oneKeyLess).matches);
}

}  // namespace
}  // namespace sim
