#pragma once
// The window program's recordings: each session it plays goes to "last-run.replay" in
// the data folder, the older ones shifted to last-run.1.replay ... last-run.4.replay
// and the oldest dropped; with --record FILE the session goes to FILE, copied there at
// the end.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/replay_file.hpp"

namespace engine {
class Engine;
}

namespace railrun {

// Recordings kept in the data folder.
constexpr int kLastRunsKept = 5;

// Shifts the last runs in folder along (dropping the oldest) and returns where the
// newest goes.
std::filesystem::path rotateLastRuns(const std::filesystem::path& folder);

class SessionRecording {
 public:
  // Starts recording game from now (before the start scene loads): to `record` when
  // given (nullptr with a one-line reason when it cannot be written), and to the newest
  // last run in dataFolder when that is set (skipped with a log line when it cannot be
  // written). Null without error when neither is asked for.
  static std::unique_ptr<SessionRecording> start(engine::Engine& game, int startScene,
                                                 const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& record, std::string* error);
  // Finishes the recording with the game's final state, and copies it to the last runs.
  ~SessionRecording();

  engine::ReplayWriter& writer() { return *writer_; }

 private:
  SessionRecording() = default;
  std::unique_ptr<engine::ReplayWriter> writer_;
  std::filesystem::path copyTo_;  // the newest last run, when the writer writes elsewhere
};

}  // namespace railrun
