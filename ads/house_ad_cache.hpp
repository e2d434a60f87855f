#pragma once
// The house ads' downloads kept in the data folder. File names come only from the
// package part of a URL, checked against a plain character set, so no URL reads or
// writes outside the folder. Files are written through a temporary and a rename; a file
// that is still cut short or corrupt (an older run killed mid-write) fails to decode, is
// removed and so is fetched again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/media/bitmap.hpp"
#include "platform/media/gif.hpp"

namespace HouseAdCache {

inline constexpr std::string_view kFullScreenKey = "%fullinster";
inline constexpr std::string_view kGifKey = "_gif_";

// A safe file name: 1 to 128 letters, digits, '.', '_' or '-', and not "." or "..".
bool isPlainName(std::string_view name);
// The package of a house-ad URL (the last segment before its extension) when it is a
// plain name.
std::optional<std::string> packageOf(std::string_view url);

// "<package>.png" of an icon, "<package>%fullinster.png" of a full-screen image.
std::filesystem::path iconFile(const std::filesystem::path& folder, std::string_view package);
std::filesystem::path fullScreenFile(const std::filesystem::path& folder, std::string_view package);

// The cached picture, or nullopt when there is none; a file that does not decode is
// removed, with the reason in *error.
std::optional<engine::Bitmap> readImage(const std::filesystem::path& file, std::string* error = nullptr);
bool writeBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// A GIF's record: one PNG per frame ("<package>_gif_<i>.png") and the description
// ("<package>_gif_.txt": name, id 0, frame count, width, height, one delay per frame),
// written last so a record without it is incomplete and fetched again.
bool writeGif(const std::filesystem::path& folder, std::string_view package, const engine::GifAnimation& gif,
              std::string* error = nullptr);
// nullopt when there is no complete record; a record that does not match its
// description (or is beyond the GIF limits) is removed, with the reason in *error.
std::optional<engine::GifAnimation> readGif(const std::filesystem::path& folder, std::string_view package,
                                            std::string* error = nullptr);

struct GifDescription {
  std::string name;
  int frameCount = 0;
  int width = 0;
  int height = 0;
  std::vector<float> delays;
};
// The description file's text, checked against the GIF limits; nullopt when malformed.
std::optional<GifDescription> parseGifDescription(std::string_view text);
std::string formatGifDescription(std::string_view package, const engine::GifAnimation& gif);

}  // namespace HouseAdCache
