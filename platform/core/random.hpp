#pragma once
// The one seedable random generator. An integer range excludes its upper bound
// (range(0, 15) gives 0..14); a float range includes both bounds.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }

  // min <= result < max; returns min when max <= min.
  int range(int min, int max);
  // min <= result <= max.
  float range(float min, float max);
  // 0 <= result <= 1.
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 gen_;  // the engine is fixed by the standard, so draws repeat on every platform
};

}  // namespace engine
