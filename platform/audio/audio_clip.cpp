#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

ClipPtr AudioClip::make(std::string name, int sampleRate, std::vector<float> samples) {
  if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
    log().error(fmt::format("audio clip \"{}\" not made: sample rate {} Hz is outside {}..{}", name, sampleRate,
                            kMinSampleRate, kMaxSampleRate));
    return nullptr;
  }
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  return ClipPtr(new AudioClip(std::move(name), sampleRate, std::move(samples)));
}

}  // namespace engine
