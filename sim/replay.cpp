/*
 * Plays a recording through a new session and hashes the snapshot it ends with, so that two runs
 * can be compared by one short string.
 */
#include "sim/replay.hpp"

#include "platform/core/world.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/desktop/replay_file.hpp"
#include "platform/scene/engine.hpp"
#include "runner/playermuving.hpp"
#include "sim/session.hpp"
#include "sim/snapshot.hpp"

namespace sim {
namespace {

nlohmann::json finalSnapshot(engine::Engine& engine) {
  const Playermuving* runner = Playermuving::player;
  return takeSnapshot(engine, runner ? &runner->gameObject() : nullptr, 0);
}

// The log tells of the host (graphics, audio output), and the analytics files of every
// session the data folder has seen: neither is the session's state.
std::string digest(nlohmann::json snapshot) {
  // The snapshot came in by value, so these removals leave the caller's copy whole, log and
  // analytics included.
  snapshot.erase("log");
  snapshot.erase("analytics");
  return engine::sha256Hex(snapshot.dump());
}

}  // namespace

std::string replayState(engine::Engine& engine) { return digest(finalSnapshot(engine)); }

ReplayOutcome playReplay(const engine::Replay& replay) {
  SessionOptions options;
  options.seed = replay.header.seed;
  options.startScene = replay.header.scene;
  options.networkReachable = replay.header.network;
  Session session(options);
  engine::ReplayPlayer player(replay);
  // Preparation comes before begin because begin loads the start scene, which should already find
  // the engine as the player set it up.
  player.prepare(session.engine());
  session.begin();
  engine::KeyboardMapper keys;
  while (const std::optional<double> seconds = player.nextFrame(session.world(), session.engine().input(), keys)) {
    // The input for a frame is fed by nextFrame in the loop condition, before the frame that
    // consumes it.
    session.engine().frame(*seconds);
    keys.frameDone();
  }
  ReplayOutcome out;
  out.snapshot = session.snapshot();
  out.state = digest(out.snapshot);
  // A recording without a final state has nothing to contradict, so it counts as a match.
  out.matches = replay.state.empty() || replay.state == out.state;
  return out;
}

}  // namespace sim
