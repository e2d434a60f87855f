// Sessions of the real window program, recorded and played again: in the simulator
// and in the window, from a scripted session (keys and mouse) and from one at the
// window's own uneven frame times.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/desktop/replay_file.hpp"
#include "platform/storage/settings.hpp"
#include "tests/desktop/railrun_program.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
  std::ostringstream all;
  all << std::ifstream(file, std::ios::binary).rdbuf();
  return all.str();
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Writes replay anew, as a recording would, keeping its recorded final state.
void rewrite(const Replay& replay, const fs::path& file) {
  auto writer = ReplayWriter::create(file, replay.header, [&] { return replay.state; }, nullptr);
  std::size_t event = 0;
  for (const Replay::Frame& frame : replay.frames) {
    for (; event < frame.eventsEnd; ++event) writer->record(replay.events[event]);
    writer->frame(frame.realSeconds);
  }
  for (; event < replay.events.size(); ++event) writer->record(replay.events[event]);
}

class ReplayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(railrunProgram())) << "build the railrun target first: " << railrunProgram();
    folder = fs::temp_directory_path() / ("railrun-replay-window-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "home");
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(ReplayWindowTest, AScriptedSessionReplaysIdenticallyInTheSimulatorAndInTheWindow) {
  // The window's frames must be given up front, at 1/60 s each, in a small window (the
  // software renderer's time goes with the pixels). A data folder with the consent stored
  // passes the consent scene at once, then the boot scene and the 5 s loading screen: the
  // menu shows near frame 490 under the welcome panel. Esc at 550 passes it a second
  // later, Esc at 570 the rate panel it leads to, Esc at 590 the daily reward that LATER
  // opens; PLAY by mouse at 610, its start track long placed. The run begins 1.3 s later
  // (near 690); in it keys, a mouse swipe and a Shift pair (a double tap) from 750 on.
  fs::create_directories(folder / "data");
  {
    const auto stored = Settings::open(folder / "data" / "settings.db");
    stored->setInt("ConsentAd", 1);
    ASSERT_TRUE(stored->save());
  }
  const fs::path recording = folder / "session.replay";
  const ProgramRun recorded = runRailrun(
      "--mute --offline --seed 7 --size 640x360 --frames 820 --data-dir " + quoted(folder / "data") + " --screenshot " +
      quoted(folder / "recorded.png") + " --record " + quoted(recording) +
      " --mouse down:320:297@610,up:320:297@612,down:320:250@760,move:320:210@761,move:320:165@762,up:320:165@763"
      " --press esc@550,esc@570,esc@590,left@750,shift@770,shift@776,down@790");
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  std::string error;
  const auto replay = readReplay(recording, &error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->frames.size(), 820u);
  int keys = 0, presses = 0;
  for (const ReplayEvent& e : replay->events) {
    keys += e.kind == ReplayEvent::Kind::Key;
    presses += e.kind == ReplayEvent::Kind::Pointer && e.pointer.kind == PointerEvent::Kind::Press;
  }
  EXPECT_EQ(keys, 7);
  EXPECT_EQ(presses, 2);

  const ProgramRun simulated = runProgram("railrun-sim", "--replay " + quoted(recording) + " --json");
  ASSERT_EQ(simulated.status, 0) << simulated.output.substr(0, 2000);
  EXPECT_NE(simulated.output.find("\"Playermuving.isplay\": true"), std::string::npos) << "a run went on";

  // In the window, with a data folder of its own that the replay must leave alone.
  const ProgramRun windowed = runProgram("railrun", "--mute --frames 820 --screenshot " + quoted(folder / "replayed.png") +
                                                        " --replay " + quoted(recording),
                                         "XDG_DATA_HOME=" + quoted(folder / "home"));
  ASSERT_EQ(windowed.status, 0) << windowed.output;
  EXPECT_NE(windowed.output.find("replayed 820 of 820 frames"), std::string::npos) << windowed.output;
  EXPECT_EQ(readAll(folder / "replayed.png"), readAll(folder / "recorded.png")) << "the same last frame";
  EXPECT_TRUE(fs::is_empty(folder / "home")) << "a replay stores nothing";

  // A jump for the roll: both programs notice that the session went otherwise.
  Replay changed = *replay;
  for (ReplayEvent& e : changed.events)
    if (e.kind == ReplayEvent::Kind::Key && e.key == MappedKey::Down) e.key = MappedKey::Up;
  const fs::path other = folder / "changed.replay";
  rewrite(changed, other);
  const ProgramRun simulatedOther = runProgram("railrun-sim", "--replay " + quoted(other));
  EXPECT_EQ(simulatedOther.status, 1) << simulatedOther.output;
  const ProgramRun windowedOther =
      runRailrun("--mute --frames 820 --screenshot " + quoted(folder / "changed.png") + " --replay " + quoted(other));
  EXPECT_EQ(windowedOther.status, 1) << windowedOther.output;
  EXPECT_NE(windowedOther.output.find(other.string() + ": the replay ended in another state than its recording\n"),
            std::string::npos)
      << windowedOther.output;
}

TEST_F(ReplayWindowTest, RefusedReplaysStopBothProgramsWithOneLine) {
  const fs::path bad = folder / "bad.replay";
  std::ofstream(bad) << "railrun-replay 1\ngame " RAILRUN_VERSION "\nseed 1\n1 frame 0.1\n";
  for (const char* program : {"railrun", "railrun-sim"}) {
    const ProgramRun run = runProgram(program, "--replay " + quoted(bad));
    EXPECT_EQ(run.status, 2) << program;
    EXPECT_EQ(run.output, std::string(program) + ": " + bad.string() + ": cut short: it has no checksum at the end\n");
  }
  const ProgramRun mixed = runRailrun("--replay " + quoted(bad) + " --seed 3");
  EXPECT_EQ(mixed.status, 2);
  EXPECT_NE(mixed.output.find("--seed"), std::string::npos) << mixed.output;
}

// The window program at its own pace, stopped as a desktop stops it (SIGTERM becomes
// a quit): its last run is kept with the older ones shifted along, and replays true.
TEST_F(ReplayWindowTest, EveryPlayedSessionIsTheNewestOfAFewLastRuns) {
  const fs::path data = folder / "data";
  fs::create_directories(data);
  std::ofstream(data / "last-run.replay") << "run 0";
  for (int age = 1; age <= 4; ++age) std::ofstream(data / ("last-run." + std::to_string(age) + ".replay")) << "run " << age;

  const pid_t child = fork();
  if (child == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execl(railrunProgram().c_str(), "railrun", "--mute", "--offline", "--size", "640x360", "--data-dir", data.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // The recording starts once the window is open (and SDL turns SIGTERM into a quit);
  // let it play a few frames.
  for (int i = 0; i < 1200 && readAll(data / "last-run.replay").find("\n5 frame ") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  EXPECT_EQ(readAll(data / "last-run.1.replay"), "run 0");
  EXPECT_EQ(readAll(data / "last-run.4.replay"), "run 3");
  EXPECT_FALSE(fs::exists(data / "last-run.5.replay"));
  std::string error;
  const auto replay = readReplay(data / "last-run.replay", &error);
  ASSERT_TRUE(replay) << error;
  EXPECT_GE(replay->frames.size(), 5u);
  const ProgramRun simulated = runProgram("railrun-sim", "--replay " + quoted(data / "last-run.replay"));
  EXPECT_EQ(simulated.status, 0) << simulated.output;
}

}  // namespace
}  // namespace engine
