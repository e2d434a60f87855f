/*
 * Builds sound one sample at a time. add() runs a tone's oscillator, optional filters and envelope
 * in turn and sums the result into the buffer, so overlapping tones may exceed 1 until
 * normalised() scales the whole. render() and normalised() move the samples out, so they come
 * last. Noise tones share the mix's generator, which makes their order of adding part of the
 * result.
 */
#include "platform/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr long kControlSamples = 32;  // pitch, vibrato and cutoff are updated this often

// Smooths the jump of a saw or square edge so that high notes do not alias (PolyBLEP).
double edgeCorrection(double phase, double step) {
  // Just after an edge the result climbs from -1 to 0 within one step; just before one it climbs
  // from 0 to 1. Subtracted from a saw, this makes both sides of the jump meet at 0.
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Xorshift maps 0 to itself, so the state must never be 0. The result spans -1..1.
float nextNoise(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// One sample of the wave at phase (0..1), advancing `step` of a period per sample.
float oscillate(Wave wave, double phase, double step, float duty, std::uint32_t& noise) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Square: {
      double fall = phase + 1.0 - duty;
      if (fall >= 1.0) fall -= 1.0;
      double v = (phase < duty ? 1.0 : -1.0) + edgeCorrection(phase, step) - edgeCorrection(fall, step);
      // With duty 0.25 the mean is -0.5, so the levels become 1.5 and -0.5 and average to 0.
      return static_cast<float>(v - (2.0 * duty - 1.0));  // without its DC part
    }
    case Wave::Triangle:
      // Starts at 0 and rises like the sine: 1 at phase 0.25, -1 at 0.75.
      return static_cast<float>(1.0 - 4.0 * std::abs((phase < 0.75 ? phase + 0.25 : phase - 0.75) - 0.5));
    case Wave::Saw:
      return static_cast<float>(2.0 * phase - 1.0 - edgeCorrection(phase, step));
    case Wave::Noise:
      return nextNoise(noise);
  }
  return 0.0f;
}

float onePoleCoefficient(float cutoffHz) {
  return 1.0f - std::exp(static_cast<float>(-kTwoPi) * cutoffHz / kSampleRate);
}

// start x (end / start)^fraction: the exponential sweeps of pitch and cutoff.
float sweep(float start, float end, float fraction) {
  // 880 to 220 gives 440 halfway. The ratio needs both ends positive, otherwise start holds
  // throughout.
  return end > 0.0f && start > 0.0f ? start * std::pow(end / start, fraction) : start;
}

}  // namespace

// For t from 0 on, an attack or decay of 0 is passed over before it could divide. Release scales
// the level reached when the hold ended: let go halfway up the attack, it falls from 0.5.
float Envelope::gainAt(float t, float held) const {
  auto level = [&](float x) {
    if (x < attack) return x / attack;
    x -= attack;
    if (x < decay) return 1.0f - (1.0f - sustain) * x / decay;
    return sustain;
  };
  if (t < held) return level(t);
  if (release <= 0.0f || t >= held + release) return 0.0f;
  return level(held) * (1.0f - (t - held) / release);
}

float noteHz(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

std::size_t Mix::frames(double seconds) {
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kSampleRate)));
}

Mix::Mix(double seconds, bool looping, std::uint32_t seed)
    : samples_(frames(seconds)),
      looping_(looping),
      noise_(seed == 0 ? 1u : seed) {}

void Mix::add(const Tone& tone, double at) {
  const long size = static_cast<long>(samples_.size());
  if (size == 0 || tone.seconds < 0.0f) return;
  const long first = std::lround(at * kSampleRate);
  const long count = std::lround((tone.seconds + std::max(tone.envelope.release, 0.0f)) * kSampleRate);
  const float highPass = tone.highPassHz > 0.0f ? onePoleCoefficient(tone.highPassHz) : 0.0f;
  float lowPass = 0.0f;
  double step = 0.0;

  double phase = 0.0;
  float low1 = 0.0f, low2 = 0.0f, highState = 0.0f;
  for (long i = 0; i < count; ++i) {
    long index = first + i;
    if (index >= size) {
      if (!looping_) break;
      index %= size;
    }
    const float t = static_cast<float>(i) / kSampleRate;
    if (i % kControlSamples == 0) {
      // Pitch and cutoff move in small steps: far cheaper, and too fine to hear.
      const float holdDone = tone.seconds > 0.0f ? std::min(t, tone.seconds) / tone.seconds : 1.0f;
      // holdDone stays at 1 through the release, which keeps the end pitch and cutoff.
      float hz = sweep(tone.frequency, tone.endFrequency, holdDone);
      if (tone.vibratoSemitones != 0.0f)
        hz *= std::exp2(tone.vibratoSemitones / 12.0f * static_cast<float>(std::sin(kTwoPi * tone.vibratoHz * t)));
      step = std::max(hz, 0.0f) / kSampleRate;
      if (tone.lowPassHz > 0.0f) lowPass = onePoleCoefficient(sweep(tone.lowPassHz, tone.lowPassEndHz, holdDone));
    }
    float x = oscillate(tone.wave, phase, step, tone.duty, noise_);
    phase += step;
    // Takes off floor(phase) rather than 1, since a step above 1 can pass several periods.
    if (phase >= 1.0) phase -= std::floor(phase);
    if (lowPass > 0.0f) {
      low1 += lowPass * (x - low1);
      low2 += lowPass * (low1 - low2);
      x = low2;
    }
    if (highPass > 0.0f) {
      highState += highPass * (x - highState);
      x -= highState;
    }
    // A tone placed before the buffer's start loses those samples, but its phase and filters still
    // advance.
    if (index >= 0) samples_[index] += x * tone.volume * tone.envelope.gainAt(t, tone.seconds);
  }
}

std::vector<float> Mix::normalised(float peak) && {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0.0f) {
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& s : samples_) s *= scale;
  }
  return std::move(samples_);
}

ClipPtr Mix::render(std::string name, float peak) && {
  return AudioClip::make(std::move(name), kSampleRate, std::move(*this).normalised(peak));
}

ClipPtr deferredMix(std::string name, double seconds, float peak, void (*compose)(Mix&), bool looping,
                    std::uint32_t seed) {
  // The lambda copies what it needs, since it runs after this call returns; frames() gives the
  // same length as the Mix it builds.
  return AudioClip::deferred(std::move(name), kSampleRate, Mix::frames(seconds), [=] {
    Mix m(seconds, looping, seed);
    compose(m);
    return std::move(m).normalised(peak);
  });
}

}  // namespace engine::synth
