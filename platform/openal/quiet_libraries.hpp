#pragma once
// The sound libraries' own chatter, held back while OpenAL opens its device: without a
// sound card ALSA prints nine lines and OpenAL Soft one before we could say "sound is
// silent". ALSA's messages go to a handler that keeps the last (ALSA is loaded only if
// present); OpenAL Soft logs nothing unless ALSOFT_LOGLEVEL asks for it.

#include <string>

namespace engine {

class QuietAudioLibraries {
 public:
  QuietAudioLibraries();
  ~QuietAudioLibraries();  // ALSA's own handler again
  QuietAudioLibraries(const QuietAudioLibraries&) = delete;
  QuietAudioLibraries& operator=(const QuietAudioLibraries&) = delete;

  // ALSA's last message while this lived, e.g. "Unknown PCM default"; empty if none.
  std::string lastAlsaMessage() const;

 private:
  void* alsa_ = nullptr;  // the library handle
};

}  // namespace engine
