/*
 * Writes the session being played to a replay file and keeps a short line of earlier ones beside
 * it. start() fills the header with what the session begins from, shifts the old runs along and
 * opens the writer, which then belongs to the returned object. Destroying that object finishes the
 * file and, if it was written elsewhere, copies it into the newest slot. The state callback holds
 * the game by reference, so the game has to outlive the recording.
 */
#include "app/railrun/session_recording.hpp"

#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "sim/replay.hpp"

namespace railrun {
namespace {

// Age 0 is the newest run and carries no number; age 3 gives last-run.3.replay.
std::filesystem::path lastRun(const std::filesystem::path& folder, int age) {
  return folder / (age == 0 ? std::string("last-run.replay") : fmt::format("last-run.{}.replay", age));
}

}  // namespace

std::filesystem::path rotateLastRuns(const std::filesystem::path& folder) {
  std::error_code ignored;  // a run missing from the line is no reason to stop
  std::filesystem::remove(lastRun(folder, kLastRunsKept - 1), ignored);
  // Works from old to new so that each rename lands in a slot just vacated: with five kept, 3 goes
  // to 4, 2 to 3, 1 to 2 and 0 to 1. The other direction would push one file over all the rest.
  for (int age = kLastRunsKept - 2; age >= 0; --age)
    if (std::filesystem::exists(lastRun(folder, age), ignored))
      std::filesystem::rename(lastRun(folder, age), lastRun(folder, age + 1), ignored);
  return lastRun(folder, 0);
}

std::unique_ptr<SessionRecording> SessionRecording::start(engine::Engine& game, int startScene,
                                                          const std::filesystem::path& dataFolder,
                                                          const std::filesystem::path& record, std::string* error) {
  if (record.empty() && dataFolder.empty()) return nullptr;
  engine::ReplayHeader header;
  header.seed = game.options().seed;
  header.scene = startScene;
  header.network = game.services().networkReachable();
  header.screen = game.input().screen();
  for (const auto& [key, value] : game.settings().entries()) header.settings.emplace(key, value);
  if (!dataFolder.empty()) {
    // If the file is absent the first getline fails, so the header simply lists no ad networks.
    std::ifstream script(dataFolder / "adnetworks.txt");
    for (std::string line; std::getline(script, line);) header.adNetworks.push_back(line);
  }

  std::unique_ptr<SessionRecording> recording(new SessionRecording());
  // Rotation also happens when the session goes to a named file, since the copy made at the end
  // needs the newest slot free.
  const std::filesystem::path newest = dataFolder.empty() ? std::filesystem::path() : rotateLastRuns(dataFolder);
  const std::filesystem::path file = record.empty() ? newest : record;
  // Stays empty without a data folder, which the destructor takes to mean that no copy is wanted.
  if (!record.empty()) recording->copyTo_ = newest;
  std::string why;
  recording->writer_ =
      engine::ReplayWriter::create(file, header, [&game] { return sim::replayState(game); }, &why);
  if (recording->writer_) return recording;
  if (!record.empty()) {
    if (error) *error = why;
  } else {
    engine::log().warning(why + "; this session is not recorded");
  }
  return nullptr;
}

SessionRecording::~SessionRecording() {
  const bool written = writer_->finish();
  if (!written) engine::log().error(fmt::format("the replay {} could not be written in full", writer_->file().string()));
  // The copy has to wait for finish(), and a recording that was cut short is never put among the
  // last runs.
  if (!written || copyTo_.empty()) return;
  std::error_code failed;
  std::filesystem::copy_file(writer_->file(), copyTo_, std::filesystem::copy_options::overwrite_existing, failed);
  if (failed) engine::log().warning(fmt::format("{} could not be copied to {}: {}", writer_->file().string(),
                                                copyTo_.string(), failed.message()));
}

}  // namespace railrun
