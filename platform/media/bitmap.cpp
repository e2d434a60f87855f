/*
 * Converts between encoded image bytes and RGBA bitmaps through stb. Decoding checks the header
 * against the limits before it allocates any pixels. Writing encodes the whole PNG in memory
 * first, so the file is touched only once the encoding has succeeded.
 */
#include "platform/media/bitmap.hpp"

#include "platform/core/atomic_write.hpp"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

std::optional<Bitmap> decodeImage(std::span<const std::uint8_t> bytes, std::string* error,
                                  const ImageLimits& limits) {
  const auto fail = [&](std::string reason) -> std::optional<Bitmap> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // stb takes the length as an int, so a larger buffer would not survive the cast below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
    return fail(bytes.empty() ? "no image data" : "image data too large");
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
    return fail(std::string("cannot decode image: ") + stbi_failure_reason());
  if (w > limits.maxSide || h > limits.maxSide)
    return fail(fmt::format("image is {} x {} pixels, over {} a side", w, h, limits.maxSide));
  // Widened before multiplying so the product can't overflow an int. Under the default limits the
  // side check already holds this to 4 MiB; it matters when a caller raises maxSide.
  if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 > limits.maxDecodedBytes)
    return fail(fmt::format("image decodes to more than {} bytes", limits.maxDecodedBytes));
  // The final 4 asks for RGBA whatever the file holds; channels still reports the file's own
  // count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) return fail(std::string("cannot decode image: ") + stbi_failure_reason());
  Bitmap image{w, h, {}};
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return image;
}

std::vector<std::uint8_t> encodePng(const Bitmap& image) {
  std::vector<std::uint8_t> out;
  // The encoder reads width * height * 4 bytes from the pointer, so a shorter buffer would be
  // overrun.
  if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return out;
  const auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), p, p + size);
  };
  // append may have run before a failure, so partial bytes are dropped and empty stays the one
  // sign of failure.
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
