/*
 * Keeps the play state of one source: a main voice and a list of one-shots. The methods here
 * mostly change state, and the AudioSystem acts on it at the end of the frame, so play() makes no
 * sound by itself. Enabling attaches the source to the world's system and disabling stops and
 * detaches it; output voices must be released before their Voice is overwritten or erased.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {
// A source that fires one-shots faster than they end drops its oldest beyond this.
constexpr std::size_t kMaxOneShots = 16;
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      pitch_(other.pitch_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {
  // Takes the clip alone: a copied outputVoice would leave two sources controlling the same voice.
  main_.clip = other.main_.clip;
}

AudioSource::~AudioSource() {
  // Null when the source was disabled earlier or the system was destroyed first.
  if (system_) system_->detach(*this);
}

void AudioSource::setClip(ClipPtr clip) {
  // Setting the same clip again leaves it playing undisturbed.
  if (clip == main_.clip) return;
  stop();
  main_.clip = std::move(clip);
}

void AudioSource::setPitch(float pitch) { pitch_ = std::max(pitch, 0.0f); }
void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::play() {
  if (!isActiveAndEnabled() || !main_.clip) return;
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) {
    if (system_) system_->release(main_);
    // A fresh Voice has time 0 and is not started, so the next endFrame begins it anew. A stopped
    // source skips this and keeps a time chosen with setTime().
    main_ = Voice{main_.clip};
  }
  state_ = State::Playing;
}

void AudioSource::pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::unPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::stop() {
  releaseVoices();
  state_ = State::Stopped;
  main_ = Voice{main_.clip};
  oneShots_.clear();
}

void AudioSource::playOneShot(ClipPtr clip, float volumeScale) {
  if (!isActiveAndEnabled() || !clip) return;
  // New shots go to the back, so the front is the oldest; a seventeenth shot replaces it.
  if (oneShots_.size() >= kMaxOneShots) {
    if (system_) system_->release(oneShots_.front());
    oneShots_.erase(oneShots_.begin());
  }
  Voice v{std::move(clip)};
  v.volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
  oneShots_.push_back(std::move(v));
}

void AudioSource::setTime(double seconds) {
  double length = main_.clip ? main_.clip->length() : 0.0;
  main_.time = std::clamp(seconds, 0.0, length);
  // A voice not yet started needs no seek, because its start already uses this time.
  if (main_.started) main_.seek = true;
}

void AudioSource::releaseVoices() {
  if (!system_) return;
  system_->release(main_);
  for (Voice& v : oneShots_) system_->release(v);
}

void AudioSource::onEnable() {
  system_ = world().parts().audio;
  if (system_) system_->attach(*this);
  if (playOnAwake_) play();
}

void AudioSource::onDisable() {
  // Has to come before system_ is cleared, since releasing voices goes through it.
  stop();
  if (system_) system_->detach(*this);
  system_ = nullptr;
}

}  // namespace engine
