#pragma once
// A sound: mono PCM samples in [-1, 1] at a sample rate, with a name. Clips are shared
// by the sources that play them and never change once made.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  static constexpr int kMinSampleRate = 8000;
  static constexpr int kMaxSampleRate = 192000;

  // A clip of samples at sampleRate (Hz). Samples outside [-1, 1] are clamped and
  // non-finite ones become 0. A sample rate outside 8000..192000 gives nullptr and a
  // log line.
  static ClipPtr make(std::string name, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  // Playing time at pitch 1, in seconds.
  double length() const { return static_cast<double>(samples_.size()) / sampleRate_; }

 private:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace engine
