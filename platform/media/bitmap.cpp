/*
 * Converts between encoded image bytes and Bitmap through the stb libraries. Decoding copies the
 * pixels out of stb's buffer, and writing a file encodes the whole PNG in memory before the disk
 * is touched.
 */
#include "platform/media/bitmap.hpp"

#include "platform/core/atomic_write.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

std::optional<Bitmap> decodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
  // stb takes the length as an int, so a larger size must be refused before the cast below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    if (error) *error = bytes.empty() ? "no image data" : "image data too large";
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb expand every picture to RGBA, whatever channel count the file has.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) {
    if (error) *error = std::string("cannot decode image: ") + stbi_failure_reason();
    return std::nullopt;
  }
  Bitmap image{w, h, {}};
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return image;
}

std::vector<std::uint8_t> encodePng(const Bitmap& image) {
  std::vector<std::uint8_t> out;
  // The encoder reads width * height * 4 bytes, so a shorter buffer would be read past its end.
  if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return out;
  // stb may deliver the PNG in pieces, so each call appends to the vector passed as context.
  const auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), p, p + size);
  };
  if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    out.clear();
  return out;
}

bool writePng(const std::filesystem::path& file, const Bitmap& image, std::string* error) {
  const std::vector<std::uint8_t> png = encodePng(image);
  if (png.empty()) {
    if (error) *error = "no picture to write";
    return false;
  }
  return writeFileAtomically(file, png, error);
}

}  // namespace engine
