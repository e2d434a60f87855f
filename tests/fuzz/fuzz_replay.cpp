// Reads outside bytes as a replay, as they are and with the checksum a writer would have
// put after them, so that both the refusals and the replays that are read get covered:
// a refusal or a replay whose frames and events agree, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto/sha256.hpp"
#include "platform/desktop/replay_file.hpp"

namespace {

void check(const std::string_view text) {
  std::string error;
  const std::optional<engine::Replay> replay = engine::parseReplay(text, &error);
  if (!replay) {
    if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();  // one line, always
    return;
  }
  std::size_t events = 0;
  for (const engine::Replay::Frame& frame : replay->frames) {
    if (frame.eventsEnd < events || frame.eventsEnd > replay->events.size()) __builtin_trap();
    events = frame.eventsEnd;
  }
  if (replay->frames.size() > engine::ReplayWriter::kMostFrames) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check(text);
  if (!text.empty() && text.back() == '\n') check(text + "check " + engine::sha256Hex(text) + "\n");
  return 0;
}
