#include "platform/openal/quiet_libraries.hpp"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

// ALSA calls back on the thread that opens the device: ours, inside alcOpenDevice.
char lastMessage[256];

void keepLast(const char*, int, const char*, int, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(lastMessage, sizeof lastMessage, format, args);
  va_end(args);
}

SetAlsaErrorHandler setter(void* alsa) {
  return alsa ? reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

QuietAudioLibraries::QuietAudioLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // a value the user set stays
  lastMessage[0] = '\0';
#ifndef __EMSCRIPTEN__  // the browser has no ALSA, and a program without dynamic linking stops at dlopen
  alsa_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
#endif
  if (SetAlsaErrorHandler set = setter(alsa_)) set(keepLast);
}

QuietAudioLibraries::~QuietAudioLibraries() {
  if (SetAlsaErrorHandler set = setter(alsa_)) set(nullptr);
  if (alsa_) dlclose(alsa_);
}

std::string QuietAudioLibraries::lastAlsaMessage() const { return lastMessage; }

}  // namespace engine
