/*
 * Moves the attached sources on once per frame and mirrors them to the sound output, if there is
 * one. endFrame passes each source to sync, which runs its main voice and its one-shots through
 * advance; a voice's first advance goes to startVoice, which also writes the play record. Playing
 * time is counted here, not read back from the output, so a silent system ends clips and records
 * plays in the same way.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"

namespace engine {

std::unique_ptr<AudioSystem> AudioSystem::create(AudioOutput output, SoundOpener open) {
  std::unique_ptr<SoundOutput> device;
  if (output != AudioOutput::Silent && open) {
    std::string error;
    device = open(error);
    if (!device) {
      log().write(output == AudioOutput::OpenAL ? LogLevel::Warning : LogLevel::Info,
                  fmt::format("audio: {}; sound is silent", error));
    }
  }
  return std::unique_ptr<AudioSystem>(new AudioSystem(std::move(device)));
}

AudioSystem::AudioSystem(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {
  played_.resize(2 * kKeptRecords);
  sources_.reserve(kSourcesRoom);
}

AudioSystem::~AudioSystem() {
  // Sources can outlive the system, so their pointers to it are cleared.
  for (AudioSource* s : sources_) {
    release(s->main_);
    for (Voice& v : s->oneShots_) release(v);
    s->system_ = nullptr;
  }
}

AudioOutput AudioSystem::output() const { return output_ ? AudioOutput::OpenAL : AudioOutput::Silent; }

void AudioSystem::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (output_) output_->setListenerGain(listenerVolume_);
}

int AudioSystem::outputVoices() const { return output_ ? output_->busyVoices() : 0; }

void AudioSystem::attach(AudioSource& source) {
  // A source listed twice would be moved on twice per frame.
  if (std::find(sources_.begin(), sources_.end(), &source) != sources_.end()) return;
  sources_.push_back(&source);
  if (output_) warmer_.add(source.clip());
}

void AudioSystem::detach(AudioSource& source) {
  release(source.main_);
  for (Voice& v : source.oneShots_) release(v);
  std::erase(sources_, &source);
}

void AudioSystem::release(Voice& voice) {
  if (output_ && voice.outputVoice != SoundOutput::kNoVoice) output_->stop(voice.outputVoice);
  voice.outputVoice = SoundOutput::kNoVoice;
}

void AudioSystem::endFrame(World& world) {
  const double realSeconds = world.time().unscaledDeltaTime;
  const std::uint64_t frame = world.time().frameCount;
  for (AudioSource* s : sources_) sync(*s, realSeconds, frame);
}

namespace {
SoundOutput::VoiceSettings settingsOf(const AudioSource& s, float volumeScale, bool loop, bool paused) {
  return {s.mute() ? 0.0f : s.volume() * volumeScale, s.pitch(), loop, paused};
}
}  // namespace

void AudioSystem::sync(AudioSource& s, double realSeconds, std::uint64_t frame) {
  Voice& main = s.main_;
  if (s.state_ == AudioSource::State::Playing) {
    if (!advance(s, main, s.loop_, realSeconds, frame)) {
      release(main);
      // Keeps the clip but resets everything else, so the next play begins at time 0 as a voice
      // not yet started.
      main = Voice{main.clip};
      s.state_ = AudioSource::State::Stopped;
    }
  } else if (s.state_ == AudioSource::State::Paused && output_ && main.started) {
    output_->update(main.outputVoice, settingsOf(s, 1.0f, s.loop_, true));
  }
  for (std::size_t i = 0; i < s.oneShots_.size();) {
    Voice& shot = s.oneShots_[i];
    if (advance(s, shot, false, realSeconds, frame)) {
      ++i;
      continue;
    }
    release(shot);
    // The next one-shot slides into slot i, so i stays put.
    s.oneShots_.erase(s.oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool AudioSystem::advance(AudioSource& s, Voice& v, bool loop, double realSeconds, std::uint64_t frame) {
  // The starting frame adds no playing time. A 0.05 s clip at pitch 1 with frames of 0.02 s stands
  // at 0, 0.02 and 0.04, and ends on the fourth frame, at 0.06.
  if (!v.started) {
    startVoice(s, v, loop, frame);
    return true;
  }
  const double length = v.clip->length();
  if (v.seek) {
    // The output jumps to the new time now; this frame's playing time starts there.
    if (output_) output_->seek(v.outputVoice, v.time);
    v.seek = false;
  } else {
    v.time += realSeconds * s.pitch();
  }
  if (v.time >= length) {
    // A loop of zero length has to end too, since fmod by 0 gives NaN. Otherwise the overshoot is
    // kept: 1.03 s into a 1 s loop becomes 0.03.
    if (!loop || length <= 0) return false;
    v.time = std::fmod(v.time, length);
  }
  if (output_) output_->update(v.outputVoice, settingsOf(s, v.volumeScale, loop, false));
  return true;
}

void AudioSystem::startVoice(AudioSource& s, Voice& v, bool loop, std::uint64_t frame) {
  // Set even when the output has no free voice, so the clip still runs its time unheard and is
  // recorded.
  v.started = true;
  v.seek = false;
  const auto settings = settingsOf(s, v.volumeScale, loop, false);
  if (output_) {
    v.outputVoice = output_->start(v.clip, v.time, settings);
    // An empty clip without a voice is no sign of a full pool. The flag limits the warning to one
    // per system.
    if (v.outputVoice == SoundOutput::kNoVoice && !v.clip->samples().empty() && !poolFullLogged_) {
      log().warning(fmt::format("audio: all {} output voices busy; \"{}\" is not heard", SoundOutput::kVoices,
                                v.clip->name()));
      poolFullLogged_ = true;
    }
  }
  if (playedCount_ == kKeptRecords) {
    ++firstPlayed_;
    --playedCount_;
  }
  // Play 401 is the first to reach the end: firstPlayed_ has become 201 with 199 records kept,
  // these are swapped into slots 0 to 198, and the new record goes to slot 199.
  if (firstPlayed_ + playedCount_ == played_.size()) {
    const auto first = played_.begin() + static_cast<std::ptrdiff_t>(firstPlayed_);
    std::swap_ranges(first, played_.end(), played_.begin());
    firstPlayed_ = 0;
  }
  PlayRecord& record = played_[firstPlayed_ + playedCount_++];
  record.clip.assign(v.clip->name());
  record.source.assign(s.gameObject().name());
  record.pitch = settings.pitch;
  record.volume = settings.gain;
  record.frame = frame;
}

}  // namespace engine
