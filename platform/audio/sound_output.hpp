#pragma once
// Where the audio system's voices are heard. The window's program hands one in (OpenAL,
// platform/openal); the simulator and most tests hand none and stay silent, so they never
// load a sound library.

#include <memory>
#include <string>

#include "platform/audio/audio_clip.hpp"

namespace engine {

class SoundOutput {
 public:
  static constexpr int kVoices = 32;
  static constexpr int kNoVoice = -1;

  struct VoiceSettings {
    float gain = 1.0f;   // 0..1
    float pitch = 1.0f;  // >= 0
    bool loop = false;
    bool paused = false;
    bool operator==(const VoiceSettings&) const = default;
  };

  virtual ~SoundOutput() = default;

  // Starts clip at offsetSeconds into it; kNoVoice when every voice is busy.
  virtual int start(const ClipPtr& clip, double offsetSeconds, const VoiceSettings& settings) = 0;
  virtual void update(int voice, const VoiceSettings& settings) = 0;
  virtual void seek(int voice, double offsetSeconds) = 0;
  // Stops the voice and frees it for reuse.
  virtual void stop(int voice) = 0;
  virtual void setListenerGain(float gain) = 0;
  virtual int busyVoices() const = 0;
};

// Opens an output; nullptr, with the reason in error, when it cannot be had.
using SoundOpener = std::unique_ptr<SoundOutput> (*)(std::string& error);

}  // namespace engine
