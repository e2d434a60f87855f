#pragma once
// Animated GIFs from outside (downloaded house ads) decoded into whole frames with their
// delays (giflib). Decoding is bounded: a file over any limit below, or malformed, is
// refused with a reason instead of filling memory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/media/bitmap.hpp"

namespace engine {

struct GifLimits {
  std::size_t maxFileBytes = 8u << 20;    // 8 MiB of GIF data
  int maxFrames = 300;
  int maxSide = ImageLimits{}.maxSide;
  std::size_t maxDecodedBytes = ImageLimits{}.maxDecodedBytes;  // all frames' RGBA together
};

struct GifFrame {
  Bitmap picture;        // the whole screen as it shows while this frame is up
  float delaySeconds = 0;
};

struct GifAnimation {
  int width = 0;
  int height = 0;
  std::vector<GifFrame> frames;
};

// nullopt with a one-line reason in *error when the bytes are no GIF within the limits.
std::optional<GifAnimation> decodeGif(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                      const GifLimits& limits = {});

}  // namespace engine
