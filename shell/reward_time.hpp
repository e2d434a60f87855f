#pragma once
// Stored times of the reward timers: the decimal text of a signed 64-bit value whose
// bits 0-61 are 100-nanosecond ticks since 0001-01-01 00:00 and whose top two bits
// tell the kind: 10 local (the ticks are of the UTC time), 01 UTC, 00 unspecified
// (ticks of a local wall-clock time).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

using Clock = std::chrono::system_clock;

// The local kind, as the game writes it.
std::string encodeRewardTime(Clock::time_point t);
// Any of the three kinds; nothing for text that is not such a number.
std::optional<Clock::time_point> decodeRewardTime(std::string_view text);

}  // namespace shell
