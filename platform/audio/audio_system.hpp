#pragma once
// The audio system: at the end of each frame (step 6 of world.hpp) it moves every
// live AudioSource on by the frame's real time x its pitch, ends the clips that have
// played through, and hands the sources' state to the output: voices start, pause,
// stop and follow pitch and volume changes. It also keeps a record of what played,
// the same whichever output is in use, for tests and the simulator.
//
// Outputs: the one an opener gives (OpenAL Soft in the window), or Silent (records only).
// The choice is made once, at create.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_warmer.hpp"
#include "platform/audio/sound_output.hpp"
#include "platform/core/frame_system.hpp"

namespace engine {

enum class AudioOutput {
  Auto,    // the opener's output (OpenAL) when it opens, else Silent (one log line)
  OpenAL,  // the same, but an output that does not open is logged as a warning
  Silent,  // nothing is heard; the record is kept
};

// One clip that started playing from its beginning (a resume is not a new play).
struct PlayRecord {
  std::string clip;     // the clip's name
  std::string source;   // the name of the source's object
  float pitch = 1.0f;
  float volume = 1.0f;  // volume x one-shot scale; 0 when the source is muted
  std::uint64_t frame = 0;
};

class AudioSystem : public FrameSystem {
 public:
  static constexpr std::size_t kKeptRecords = 200;
  // Room for the live sources from the start, so enabling one in play does not allocate.
  static constexpr std::size_t kSourcesRoom = 256;

  // Never fails: an output that cannot be opened, or no opener, gives a silent system.
  // OpenAL reads ALSOFT_DRIVERS at its first call, so set it (e.g. "null") before creating one.
  static std::unique_ptr<AudioSystem> create(AudioOutput output, SoundOpener open = nullptr);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The output in use: OpenAL or Silent.
  AudioOutput output() const;

  // The master volume over every source, 0..1 (clamped); 0 mutes everything.
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);

  // The latest plays, oldest first, at most kKeptRecords.
  std::span<const PlayRecord> played() const { return {played_.data() + firstPlayed_, playedCount_}; }
  void clearPlayed() { firstPlayed_ = playedCount_ = 0; }
  // Voices held at the output right now (0 with the silent output).
  int outputVoices() const;

  void endFrame(World& world) override;

 private:
  friend class AudioSource;
  using Voice = AudioSource::Voice;
  explicit AudioSystem(std::unique_ptr<SoundOutput> output);

  void attach(AudioSource& source);
  void detach(AudioSource& source);  // releases its voices
  void release(Voice& voice);
  void sync(AudioSource& source, double realSeconds, std::uint64_t frame);
  // Starts or moves on one voice; false when a non-looping voice has played through.
  bool advance(AudioSource& source, Voice& voice, bool loop, double realSeconds, std::uint64_t frame);
  void startVoice(AudioSource& source, Voice& voice, bool loop, std::uint64_t frame);

  std::unique_ptr<SoundOutput> output_;
  ClipWarmer warmer_;  // with a sound output, sources' clips are made ahead of their first play
  std::vector<AudioSource*> sources_;
  // Twice the kept records; the kept ones are a window that slides on and, at the end, is
  // swapped back to the front, so every record keeps its strings' room: steady play
  // allocates nothing for the record and moves one record a play on average.
  std::vector<PlayRecord> played_;
  std::size_t firstPlayed_ = 0;
  std::size_t playedCount_ = 0;
  float listenerVolume_ = 1.0f;
  bool poolFullLogged_ = false;
};

}  // namespace engine
