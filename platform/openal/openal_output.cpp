/*
 * Plays clips on a pool of OpenAL sources made up front. open gets the device and context, and the
 * constructor fills slots_; a voice number is an index into it. start claims a slot that is not
 * busy, attaches the clip's buffer and applies the settings; update and seek then change the
 * source until stop frees the slot. Methods that touch a source after construction call
 * makeCurrent first, and check counts the AL errors they leave.
 */
#include "platform/openal/openal_output.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif
#ifndef ALC_OUTPUT_LIMITER_SOFT
#define ALC_OUTPUT_LIMITER_SOFT 0x199A  // ALC_SOFT_output_limiter, for headers without it (the browser's)
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/openal/quiet_libraries.hpp"
#include "platform/core/log.hpp"

namespace engine {

struct OpenAlOutput::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::open(std::string& error) {
  auto handles = std::make_unique<Handles>();
  {
    // The scope limits the quieting to opening the device; the message is read while quiet still
    // lives.
    const QuietAudioLibraries quiet;
    handles->device = alcOpenDevice(nullptr);
    if (!handles->device) {
      const std::string why = quiet.lastAlsaMessage();
      error = "the default OpenAL device cannot be opened" + (why.empty() ? "" : " (ALSA: " + why + ")");
      return nullptr;
    }
  }
  // Sums of voices past full scale are held in by the output's limiter, not clipped.
  const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  const bool canLimit = alcIsExtensionPresent(handles->device, "ALC_SOFT_output_limiter");
  handles->context = alcCreateContext(handles->device, canLimit ? limited : nullptr);
  if (!handles->context || !alcMakeContextCurrent(handles->context)) {
    error = fmt::format("no OpenAL context (ALC error {:#x})", alcGetError(handles->device));
    // No OpenAlOutput exists yet to release these, so they are closed by hand, context before
    // device.
    if (handles->context) alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
    return nullptr;
  }
  alGetError();  // start from a clean error state
  std::unique_ptr<OpenAlOutput> out(new OpenAlOutput(std::move(handles)));
  if (out->slots_.empty()) {
    error = "OpenAL gives no sources";
    return nullptr;
  }
  return out;
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {
  for (int i = 0; i < kVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // A smaller pool is accepted. This read also clears the error, so the check after the loop
    // does not count it.
    if (alGetError() != AL_NO_ERROR) break;  // the device's own limit
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    slots_.push_back(Slot{source, false, 0, {}});
  }
  check("creating sources");
}

OpenAlOutput::~OpenAlOutput() {
  makeCurrent();
  for (Slot& s : slots_) {
    alSourceStop(s.source);
    // Sources let go of their buffers first, because AL refuses to delete a buffer still attached
    // to a source.
    alSourcei(s.source, AL_BUFFER, 0);
    alDeleteSources(1, &s.source);
  }
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  // A context must not be current when it is destroyed, and the device closes after its context.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(handles_->context);
  alcCloseDevice(handles_->device);
}

void OpenAlOutput::makeCurrent() const {
  // Several outputs may live in one process (tests); AL calls go to the current context.
  if (alcGetCurrentContext() != handles_->context) alcMakeContextCurrent(handles_->context);
}

void OpenAlOutput::check(const char* what) {
  ALenum e = alGetError();
  if (e == AL_NO_ERROR) return;
  // Each check adds at most one to the count, and a repeating error is logged once.
  if (errors_++ == 0) log().error(fmt::format("audio: OpenAL error {:#x} while {}", e, what));
}

// Null for a number out of range or a slot not busy, so update, seek and stop ignore a stopped
// voice. An old number becomes valid again once start reuses its slot.
OpenAlOutput::Slot* OpenAlOutput::slot(int voice) {
  if (voice < 0 || voice >= static_cast<int>(slots_.size()) || !slots_[voice].busy) return nullptr;
  return &slots_[voice];
}

unsigned OpenAlOutput::bufferFor(const ClipPtr& clip) {
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.id;
  std::vector<std::int16_t> pcm(clip->samples().size());
  // A sample of 1 becomes 32767 and -1 becomes -32767; 0.5 gives 16383.5, rounded to 16384.
  std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(),
                 [](float s) { return static_cast<std::int16_t>(std::lround(s * 32767.0f)); });
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
               clip->sampleRate());
  check("uploading a clip");
  buffers_.emplace(clip.get(), Buffer{clip, id});
  return id;
}

int OpenAlOutput::start(const ClipPtr& clip, double offsetSeconds, const VoiceSettings& settings) {
  auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.busy; });
  if (free == slots_.end() || !clip || clip->samples().empty()) return kNoVoice;
  makeCurrent();
  alSourcei(free->source, AL_BUFFER, static_cast<ALint>(bufferFor(clip)));
  // Forced because the slot holds the previous voice's settings, or defaults that were not sent to
  // AL.
  apply(*free, settings, true);
  // The start of the last sample, since AL rejects an offset past the end: 48000 samples at 48000
  // Hz give 47999 / 48000, about 0.99998 s. The subtraction needs the clip to be non-empty, as
  // checked above.
  free->lastOffset = static_cast<double>(clip->samples().size() - 1) / clip->sampleRate();
  alSourcef(free->source, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(offsetSeconds, 0.0, free->lastOffset)));
  if (!settings.paused) alSourcePlay(free->source);
  check("starting a voice");
  free->busy = true;
  return static_cast<int>(free - slots_.begin());
}

// Sends AL only what differs from the slot's settings; force sends gain, pitch and looping
// regardless. The slot keeps the values as requested, not as clamped, so a repeated gain of 1.5 is
// seen as unchanged.
void OpenAlOutput::apply(Slot& s, const VoiceSettings& v, bool force) {
  if (force || v.gain != s.settings.gain) alSourcef(s.source, AL_GAIN, std::clamp(v.gain, 0.0f, 1.0f));
  if (force || v.pitch != s.settings.pitch) alSourcef(s.source, AL_PITCH, std::max(v.pitch, 0.0f));
  if (force || v.loop != s.settings.loop) alSourcei(s.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
  if (!force && v.paused != s.settings.paused) {
    ALint state = AL_STOPPED;
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    if (v.paused && state == AL_PLAYING) alSourcePause(s.source);
    // A voice that ran out on its own stays stopped rather than starting over.
    if (!v.paused && state == AL_PAUSED) alSourcePlay(s.source);
  }
  s.settings = v;
}

void OpenAlOutput::update(int voice, const VoiceSettings& settings) {
  Slot* s = slot(voice);
  if (!s || s->settings == settings) return;
  makeCurrent();
  apply(*s, settings, false);
  check("updating a voice");
}

void OpenAlOutput::seek(int voice, double offsetSeconds) {
  Slot* s = slot(voice);
  if (!s) return;
  makeCurrent();
  alSourcef(s->source, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(offsetSeconds, 0.0, s->lastOffset)));
  check("seeking a voice");
}

void OpenAlOutput::stop(int voice) {
  Slot* s = slot(voice);
  if (!s) return;
  makeCurrent();
  alSourceStop(s->source);
  alSourcei(s->source, AL_BUFFER, 0);
  check("stopping a voice");
  // Nothing else frees a slot: a voice that ran out by itself stays busy until stop.
  s->busy = false;
}

void OpenAlOutput::setListenerGain(float gain) {
  makeCurrent();
  alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
  check("setting the listener gain");
}

bool OpenAlOutput::limited() const {
  ALCint on = ALC_FALSE;
  // Asks the device directly, so no context has to be current; on stays false if the query writes
  // nothing.
  alcGetIntegerv(handles_->device, ALC_OUTPUT_LIMITER_SOFT, 1, &on);
  return on == ALC_TRUE;
}

int OpenAlOutput::busyVoices() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.busy; }));
}

bool OpenAlOutput::voicePlaying(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(slots_.size()) || !slots_[voice].busy) return false;
  makeCurrent();
  ALint state = AL_STOPPED;
  alGetSourcei(slots_[voice].source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
