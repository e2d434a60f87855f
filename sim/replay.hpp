#pragma once
// Replays headless: a recording of the window program (platform/desktop/replay_file.hpp)
// played through a fresh session frame by frame, with each frame's recorded real time,
// to the state the recording ended in.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
struct Replay;
}  // namespace engine

namespace sim {

// A digest of the engine's state as the simulator's snapshot shows it, less its log
// lines (which tell of the host: graphics, audio output) and the analytics files' counts
// (which tell of every session the data folder has seen). A replay that plays true ends
// with the digest its recording ended with.
std::string replayState(engine::Engine& engine);

struct ReplayOutcome {
  nlohmann::json snapshot;  // at the end
  std::string state;        // replayState at the end
  bool matches = true;      // the recording's final state, where it has one, is this one
};

// Plays replay from a fresh process state in a fresh temporary data folder.
ReplayOutcome playReplay(const engine::Replay& replay);

}  // namespace sim
