/*
 * Makes clips whose samples are produced on first read and then stay fixed. Both factories end in
 * deferred(), which checks the rate; samples() runs the render function once and cleans its
 * result, so ready-made and rendered samples obey the same rules.
 */
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace engine {

namespace {

bool rateAllowed(const std::string& name, int sampleRate) {
  if (sampleRate >= AudioClip::kMinSampleRate && sampleRate <= AudioClip::kMaxSampleRate) return true;
  log().error(fmt::format("audio clip \"{}\" not made: sample rate {} Hz is outside {}..{}", name, sampleRate,
                          AudioClip::kMinSampleRate, AudioClip::kMaxSampleRate));
  return false;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t frames, std::function<std::vector<float>()> render)
    : name_(std::move(name)), sampleRate_(sampleRate), frames_(frames), render_(std::move(render)) {}

ClipPtr AudioClip::make(std::string name, int sampleRate, std::vector<float> samples) {
  const std::size_t frames = samples.size();
  // The samples can be moved out rather than copied because samples() calls the function only
  // once; the frame count is taken beforehand for the same reason.
  return deferred(std::move(name), sampleRate, frames, [s = std::move(samples)]() mutable { return std::move(s); });
}

ClipPtr AudioClip::deferred(std::string name, int sampleRate, std::size_t frames,
                            std::function<std::vector<float>()> render) {
  if (!rateAllowed(name, sampleRate)) return nullptr;
  return ClipPtr(new AudioClip(std::move(name), sampleRate, frames, std::move(render)));
}

const std::vector<float>& AudioClip::samples() const {
  // Threads that arrive during the first render wait here until the samples are complete.
  std::call_once(rendered_, [this] {
    samples_ = render_();
    // Drops whatever the function captured, which is no longer needed.
    render_ = nullptr;
    samples_.resize(frames_, 0.0f);
    for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  });
  return samples_;
}

}  // namespace engine
