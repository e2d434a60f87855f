#pragma once
// A component that plays clips. The source keeps its play state; the AudioSystem
// (audio_system.hpp) moves it on at the end of each frame and hands it to the output.
//
// Time base: sources play in real time, unaffected by the time scale (a paused game
// pauses its music explicitly). A clip of L seconds at pitch p plays for L / p real
// seconds; a non-looping source stops being "playing" at the end of the frame in which
// that much real time has passed since the frame it started in.
//
// A source plays only while it is enabled on an active object: play() elsewhere does
// nothing, and disabling, deactivating or destroying it stops it. Without an
// AudioSystem wired into its world a source keeps its state but never moves on.

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  // Copies the settings (clip, pitch, volume, loop, mute, play on awake), not the play state.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const ClipPtr& clip() const { return main_.clip; }
  // A new clip stops what the source is playing.
  void setClip(ClipPtr clip);
  // Playback rate: 2 plays an octave up in half the time. Values below 0 count as 0.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  // 0..1 (clamped).
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  // A muted source plays on, unheard.
  bool mute() const { return mute_; }
  void setMute(bool on) { mute_ = on; }
  // Plays the clip each time the source becomes enabled on an active object. Off by default.
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // Starts the clip from the beginning (a playing source starts over, a stopped one
  // starts at time()); a paused source resumes where it was.
  void play();
  void pause();
  // Resumes a paused source; does nothing otherwise.
  void unPause();
  // Stops the clip and every one-shot, and rewinds to 0.
  void stop();
  // The main clip is playing (not paused, not stopped). One-shots do not count.
  bool isPlaying() const { return state_ == State::Playing; }

  // Plays clip once at this source's pitch and volume x volumeScale, beside the main
  // clip and without touching it. It plays to its end unless the source stops.
  void playOneShot(ClipPtr clip, float volumeScale = 1.0f);

  // Seconds into the main clip, 0..its length; setting it while playing seeks.
  double time() const { return main_.time; }
  void setTime(double seconds);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };
  // One clip being played: the main clip or a one-shot.
  struct Voice {
    ClipPtr clip;            // for the main voice: the source's clip
    double time = 0;         // seconds into the clip
    float volumeScale = 1.0f;
    int outputVoice = -1;    // the output's voice, -1 when none
    bool started = false;    // handed to the output and recorded
    bool seek = false;       // time changed while started
  };
  void releaseVoices();

  float pitch_ = 1.0f;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;

  State state_ = State::Stopped;
  Voice main_;
  std::vector<Voice> oneShots_;
  AudioSystem* system_ = nullptr;  // set while enabled on an active object
};

}  // namespace engine
