#include "shell/reward_time.hpp"

#include <ctime>

#include "platform/core/parse_number.hpp"

namespace shell {
namespace {

// Ticks from 0001-01-01 to the Unix epoch.
constexpr std::int64_t kEpochTicks = 621355968000000000LL;
constexpr std::uint64_t kTickMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::uint64_t kUtcMark = std::uint64_t{1} << 62;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

// Seconds the local zone is ahead of UTC at about t.
std::int64_t utcOffsetAt(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<std::int64_t>(local.tm_gmtoff);
}

}  // namespace

std::string encodeRewardTime(Clock::time_point t) {
  const std::int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kEpochTicks;
  const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & kTickMask) | kLocalMark;
  return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<Clock::time_point> decodeRewardTime(std::string_view text) {
  const std::optional<std::int64_t> value = engine::parseNumber<std::int64_t>(text);
  if (!value) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(*value);
  const auto ticks = static_cast<std::int64_t>(bits & kTickMask);
  const Clock::time_point asUtc{std::chrono::duration_cast<Clock::duration>(Ticks{ticks - kEpochTicks})};
  if ((bits & kLocalMark) || (bits & kUtcMark)) return asUtc;
  // A wall-clock time of no zone: read as local time, with today's offset.
  const std::int64_t offset = utcOffsetAt(Clock::to_time_t(asUtc));
  return asUtc - std::chrono::seconds(offset);
}

}  // namespace shell
