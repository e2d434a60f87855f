#pragma once
// Pictures in memory and their file forms: decoding PNG and JPEG (stb_image), encoding
// PNG (stb_image_write). Pixels are 8-bit RGBA, rows from the top.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at column x, row y from the top; both must be inside.
  const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Pictures come from outside (downloads, the data and asset folders): one larger than
// these is refused by its header, before any pixel is decoded. GIFs share them (gif.hpp).
struct ImageLimits {
  int maxSide = 1024;                       // screen width and height, in pixels
  std::size_t maxDecodedBytes = 64u << 20;  // its RGBA
};

// nullopt with a one-line reason in *error when the bytes are no picture stb can read
// or the picture is over limits.
std::optional<Bitmap> decodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                  const ImageLimits& limits = {});
// PNG file bytes; empty when the image is empty or inconsistent.
std::vector<std::uint8_t> encodePng(const Bitmap& image);
// Writes a PNG file through a temporary beside it, so a failed write never leaves half
// a file; false with a reason in *error.
bool writePng(const std::filesystem::path& file, const Bitmap& image, std::string* error = nullptr);

}  // namespace engine
