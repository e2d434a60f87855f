#pragma once
// Sound output through OpenAL Soft: one AL source per voice from a fixed pool, one AL
// buffer per clip (uploaded on its first play, kept while the output lives). Voices
// are non-positional. Main thread only. OpenAL's headers stay in the .cpp.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/sound_output.hpp"

namespace engine {

class OpenAlOutput : public SoundOutput {
 public:
  // Opens the default device (ALSOFT_DRIVERS, read at the first AL call, picks it).
  // nullptr, with the reason in error, when no device or context can be had.
  static std::unique_ptr<OpenAlOutput> open(std::string& error);
  // The same, as the engine's options take it (EngineOptions::sound).
  static std::unique_ptr<SoundOutput> opener(std::string& error) { return open(error); }
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  // Starts clip at offsetSeconds into it; kNoVoice when every voice is busy.
  int start(const ClipPtr& clip, double offsetSeconds, const VoiceSettings& settings) override;
  void update(int voice, const VoiceSettings& settings) override;
  void seek(int voice, double offsetSeconds) override;
  // Stops the voice and frees it for reuse.
  void stop(int voice) override;
  void setListenerGain(float gain) override;

  int busyVoices() const override;
  // OpenAL itself reports the voice as playing.
  bool voicePlaying(int voice) const;
  // The device holds the mixed sum below full scale (its limiter is on).
  bool limited() const;
  // AL errors seen so far; the first one is logged.
  int errorCount() const { return errors_; }

 private:
  struct Handles;
  struct Slot {
    unsigned source = 0;
    bool busy = false;
    double lastOffset = 0;  // the latest offset AL accepts for the voice's clip, seconds
    VoiceSettings settings;
  };
  explicit OpenAlOutput(std::unique_ptr<Handles> handles);
  void makeCurrent() const;
  unsigned bufferFor(const ClipPtr& clip);
  void apply(Slot& slot, const VoiceSettings& settings, bool force);
  void check(const char* what);
  Slot* slot(int voice);

  std::unique_ptr<Handles> handles_;
  std::vector<Slot> slots_;
  struct Buffer {
    ClipPtr clip;  // keeps the address from being reused while the buffer exists
    unsigned id = 0;
  };
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  int errors_ = 0;
};

}  // namespace engine
