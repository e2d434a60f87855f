// Decodes outside bytes as a house-ad GIF: within the limits or refused, never a crash,
// an overrun or an allocation past the decoded-bytes limit.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/media/gif.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Smaller limits than the game's keep each run fast; the checks are the same.
  const engine::GifLimits limits{.maxFileBytes = 1u << 20, .maxFrames = 64, .maxSide = 256, .maxDecodedBytes = 8u << 20};
  const auto gif = engine::decodeGif(std::span(data, size), nullptr, limits);
  if (gif)
    for (const engine::GifFrame& frame : gif->frames)
      if (frame.picture.rgba.size() != static_cast<std::size_t>(gif->width) * gif->height * 4) __builtin_trap();
  return 0;
}
