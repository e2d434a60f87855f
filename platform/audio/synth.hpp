#pragma once
// Sound synthesis: tones (oscillator, pitch sweep, vibrato, ADSR envelope, filters)
// mixed into a buffer and rendered to an AudioClip at 44100 Hz. Deterministic: the
// noise comes from a seeded generator, so a recipe always gives the same samples.
//
//   synth::Mix mix(0.3);
//   mix.add({.wave = synth::Wave::Square, .frequency = 988, .seconds = 0.06f}, 0.0);
//   ClipPtr clip = std::move(mix).render("coin", 0.6f);

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Times in seconds; sustain is a level in [0, 1]. Release starts when the hold ends,
// from whatever level the envelope had reached.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;
  // The gain t seconds after the note began, for a note held `held` seconds.
  float gainAt(float t, float held) const;
};

struct Tone {
  Wave wave = Wave::Sine;
  float frequency = 440.0f;      // Hz when the note begins
  float endFrequency = 0.0f;     // Hz when the hold ends (exponential sweep); 0: no sweep
  float seconds = 0.2f;          // hold time; the release follows
  float volume = 0.5f;
  Envelope envelope{};
  float duty = 0.5f;             // square: the high part of each period
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f; // depth of the vibrato, each way
  float lowPassHz = 0.0f;        // two-pole low-pass cutoff; 0: none
  float lowPassEndHz = 0.0f;     // cutoff when the hold ends (sweep); 0: constant
  float highPassHz = 0.0f;       // one-pole high-pass cutoff; 0: none
};

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
float noteHz(int midiNote);

class Mix {
 public:
  // A silent buffer `seconds` long. In a looping mix, sound that runs past the end
  // continues at the start, so that the clip loops without a seam.
  explicit Mix(double seconds, bool looping = false, std::uint32_t seed = 1);

  // Mixes tone in, beginning `at` seconds into the buffer.
  void add(const Tone& tone, double at);
  const std::vector<float>& samples() const { return samples_; }

  // Scales the mix so that its loudest sample is `peak` (0..1) and makes the clip.
  ClipPtr render(std::string name, float peak) &&;
  // The samples render would give.
  std::vector<float> normalised(float peak) &&;
  // Samples in a mix of `seconds`.
  static std::size_t frames(double seconds);

 private:
  std::vector<float> samples_;
  bool looping_;
  std::uint32_t noise_;  // xorshift state
};

// The clip that composing into Mix(seconds, looping, seed) and rendering at `peak`
// would give, synthesised only when its samples are first read (by a sound output):
// its name and length are known at once, so a run that plays nothing pays nothing.
ClipPtr deferredMix(std::string name, double seconds, float peak, void (*compose)(Mix&), bool looping = false,
                    std::uint32_t seed = 1);

}  // namespace engine::synth
