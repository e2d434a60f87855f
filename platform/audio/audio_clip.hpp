#pragma once
// A sound: mono PCM samples in [-1, 1] at a sample rate, with a name. Clips are shared
// by the sources that play them and never change once made. A deferred clip makes its
// samples the first time they are read; its length is known before.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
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
  // A clip of `frames` samples that `render` makes on first read (from any thread, once),
  // cleaned like make's and cut or padded with silence to `frames`.
  static ClipPtr deferred(std::string name, int sampleRate, std::size_t frames,
                          std::function<std::vector<float>()> render);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<float>& samples() const;
  // Playing time at pitch 1, in seconds.
  double length() const { return static_cast<double>(frames_) / sampleRate_; }

 private:
  AudioClip(std::string name, int sampleRate, std::size_t frames, std::function<std::vector<float>()> render);

  std::string name_;
  int sampleRate_;
  std::size_t frames_;
  mutable std::function<std::vector<float>()> render_;
  mutable std::once_flag rendered_;
  mutable std::vector<float> samples_;
};

}  // namespace engine
