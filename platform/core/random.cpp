#include "platform/core/random.hpp"

namespace engine {

int Random::range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
  std::uint64_t draw;
  do draw = gen_(); while (draw >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
  // 24 bits over [0, 2^24 - 1] so that both ends can be drawn.
  const float unit = static_cast<float>(gen_() >> 8) / 16777215.0f;
  return min + (max - min) * unit;
}

}  // namespace engine
