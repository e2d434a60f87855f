/*
 * Stores house-ad pictures and GIFs as files named after a package and reads them back with
 * checks. packageOf limits the names, readImage and readGif hand out only what decodes and fits
 * its description, and a refused picture or description is deleted so that it is not read again. A
 * GIF is spread over several files, with the text description as the mark of a finished record. An
 * absent file gives nullopt without a reason, which lets callers tell it from a refused one.
 */
#include "ads/house_ad_cache.hpp"

#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "adconfig/brisko_ads.hpp"
#include "platform/core/atomic_write.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/parse_number.hpp"

namespace HouseAdCache {
namespace {

constexpr std::size_t kMaxPackageLength = 128;

}  // namespace

bool isPlainName(std::string_view name) {
  // The two dot names pass the character test below but mean directories, so they are refused
  // here.
  if (name.empty() || name.size() > kMaxPackageLength || name == "." || name == "..") return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

namespace {

std::span<const std::uint8_t> asBytes(const std::string& text) {
  // Views the string's own storage, so the string has to outlive the span.
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::filesystem::path gifFrameFile(const std::filesystem::path& folder, std::string_view package, int index) {
  return folder / fmt::format("{}{}{}.png", package, kGifKey, index);
}

std::filesystem::path gifDescriptionFile(const std::filesystem::path& folder, std::string_view package) {
  return folder / fmt::format("{}{}.txt", package, kGifKey);
}

void removeGif(const std::filesystem::path& folder, std::string_view package, int frameCount) {
  // The error_code overloads report a failure instead of throwing, so one file that cannot be
  // removed does not stop the rest.
  std::error_code ignored;
  std::filesystem::remove(gifDescriptionFile(folder, package), ignored);
  for (int i = 0; i < frameCount; ++i) std::filesystem::remove(gifFrameFile(folder, package, i), ignored);
}

bool fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

}  // namespace

std::optional<std::string> packageOf(std::string_view url) {
  std::optional<std::string> package = BriskoAds::GetProductName(url);
  if (!package || !isPlainName(*package)) return std::nullopt;
  return package;
}

std::filesystem::path iconFile(const std::filesystem::path& folder, std::string_view package) {
  return folder / fmt::format("{}.png", package);
}

std::filesystem::path fullScreenFile(const std::filesystem::path& folder, std::string_view package) {
  return folder / fmt::format("{}{}.png", package, kFullScreenKey);
}

std::optional<engine::Bitmap> readImage(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::string reason;
  const std::optional<std::string> bytes = engine::readFileBounded(file, engine::kDefaultReadLimit, reason);
  std::optional<engine::Bitmap> picture;
  if (bytes) picture = engine::decodeImage(asBytes(*bytes), &reason);
  if (!picture) {
    fail(error, file.filename().string() + ": " + reason);
    std::filesystem::remove(file, ec);
  }
  return picture;
}

bool writeBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error) {
  return engine::writeFileAtomically(file, bytes, error);
}

std::string formatGifDescription(std::string_view package, const engine::GifAnimation& gif) {
  std::string text = fmt::format("{}\n0\n{}\n{}\n{}", package, gif.frames.size(), gif.width, gif.height);
  for (const engine::GifFrame& frame : gif.frames) text += fmt::format("\n{}", frame.delaySeconds);
  return text;
}

std::optional<GifDescription> parseGifDescription(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // A final newline yields one empty last line: "a" followed by a newline splits into "a" and "".
  // It is dropped so that the line count below still fits.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  const engine::GifLimits limits;
  GifDescription description;
  int id = -1;
  if (lines.size() < 5 || !isPlainName(lines[0]) || !engine::parseNumber(lines[1], id) || id != 0 ||
      !engine::parseNumber(lines[2], description.frameCount) || !engine::parseNumber(lines[3], description.width) ||
      !engine::parseNumber(lines[4], description.height))
    return std::nullopt;
  // The count and sides are checked before the product, so no negative value is turned into a huge
  // size_t. Ten frames of 100 by 50 need 15 lines and 10 * 100 * 50 * 4 = 200000 bytes.
  if (description.frameCount < 1 || description.frameCount > limits.maxFrames || description.width < 1 ||
      description.width > limits.maxSide || description.height < 1 || description.height > limits.maxSide ||
      lines.size() != 5 + static_cast<std::size_t>(description.frameCount) ||
      static_cast<std::size_t>(description.frameCount) * description.width * description.height * 4 >
          limits.maxDecodedBytes)
    return std::nullopt;
  description.name = lines[0];
  for (std::size_t i = 5; i < lines.size(); ++i) {
    float delay = 0;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!engine::parseNumber(lines[i], delay) || !(delay >= 0 && delay <= 3600)) return std::nullopt;
    description.delays.push_back(delay);
  }
  return description;
}

bool writeGif(const std::filesystem::path& folder, std::string_view package, const engine::GifAnimation& gif,
              std::string* error) {
  std::error_code ec;
  for (std::size_t i = 0; i < gif.frames.size(); ++i) {
    const std::filesystem::path frame = gifFrameFile(folder, package, static_cast<int>(i));
    // Frames already on disk are kept, so a write that was interrupted goes on where it stopped.
    if (!std::filesystem::exists(frame, ec) && !engine::writePng(frame, gif.frames[i].picture, error)) return false;
  }
  const std::filesystem::path description = gifDescriptionFile(folder, package);
  if (std::filesystem::exists(description, ec)) return true;
  // The temporary text lives until the end of this statement, which covers the whole write.
  return writeBytes(description, asBytes(formatGifDescription(package, gif)), error);
}

std::optional<engine::GifAnimation> readGif(const std::filesystem::path& folder, std::string_view package,
                                            std::string* error) {
  const std::filesystem::path file = gifDescriptionFile(folder, package);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::string reason;
  const std::optional<std::string> text = engine::readFileBounded(file, 64u << 10, reason);
  const std::optional<GifDescription> description = text ? parseGifDescription(*text) : std::nullopt;
  // A null description stands for an unreadable file as well as for malformed text; text tells the
  // two apart in the message.
  if (!description || description->name != package) {
    fail(error, file.filename().string() + ": " + (text ? "not a GIF description" : reason));
    // Without a parsed description the frame count is unknown, and 0 removes the description file
    // alone.
    removeGif(folder, package, description ? description->frameCount : 0);
    return std::nullopt;
  }
  engine::GifAnimation gif{description->width, description->height, {}};
  for (int i = 0; i < description->frameCount; ++i) {
    // readImage leaves the reason alone when the file is absent and replaces it when reading or
    // decoding fails, so this text survives only for a missing frame.
    reason = fmt::format("frame {} is missing", i);
    std::optional<engine::Bitmap> picture = readImage(gifFrameFile(folder, package, i), &reason);
    if (!picture || picture->width != gif.width || picture->height != gif.height) {
      fail(error, picture ? gifFrameFile(folder, package, i).filename().string() + ": not the described size" : reason);
      removeGif(folder, package, description->frameCount);
      return std::nullopt;
    }
    gif.frames.push_back({std::move(*picture), description->delays[static_cast<std::size_t>(i)]});
  }
  return gif;
}

}  // namespace HouseAdCache
