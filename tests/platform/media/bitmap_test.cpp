/*
 * Checks that pictures survive encoding to PNG and decoding, that bad or oversized input is
 * refused with a message, and that failed writes leave no file. Most pictures come from
 * gradient(), whose pixels vary along both axes so that swapped or lost data shows.
 */
#include "platform/media/bitmap.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include <unistd.h>

namespace engine {
namespace {

// Needs at least 2 x 2 pixels, since it divides by w - 1 and h - 1. Red runs from 0 to 255 across,
// green from 0 to 255 downwards, and alpha switches between 128 and 255 from column to column.
Bitmap gradient(int w, int h) {
  Bitmap image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
      p[2] = 77;
      p[3] = static_cast<std::uint8_t>(x % 2 ? 255 : 128);
    }
  return image;
}

TEST(BitmapTest, PngRoundTripKeepsEveryPixelAndRowOrder) {
  const Bitmap original = gradient(37, 11);
  const std::vector<std::uint8_t> png = encodePng(original);
  ASSERT_FALSE(png.empty());
  std::string error;
  const auto decoded = decodeImage(png, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->width, 37);
  EXPECT_EQ(decoded->height, 11);
  EXPECT_EQ(decoded->rgba, original.rgba);
  // Row 10 is the last of 11, where green is 10 * 255 / 10 = 255.
  EXPECT_EQ(decoded->pixel(0, 10)[1], 255);  // the last row is the bottom one
}

TEST(BitmapTest, RejectsWhatIsNoPicture) {
  std::string error;
  const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(decodeImage(junk, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(decodeImage({}, &error));
  std::vector<std::uint8_t> truncated = encodePng(gradient(8, 8));
  truncated.resize(truncated.size() / 2);
  EXPECT_FALSE(decodeImage(truncated, &error));
  // A 4 x 4 picture needs 64 bytes, so 10 do not match its size and the encoder returns nothing.
  Bitmap inconsistent{4, 4, std::vector<std::uint8_t>(10)};
  EXPECT_TRUE(encodePng(inconsistent).empty());
}

// Headers that promise far more pixels than their few bytes hold are refused before
// any pixel is decoded; the limits' own edge still decodes.
TEST(BitmapTest, RefusesPicturesOverTheLimitsByTheirHeader) {
  // The header announces 24586 x 4239 pixels, but the six bytes after it fill only two at three
  // bytes each.
  const std::string pnm = "P6\n24586 4239\n255\n\x01\x02\x03\x04\x05\x06";
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    ImageLimits limits;
    const char* error;
  } cases[] = {
      {"too wide", encodePng(gradient(1025, 2)), {}, "image is 1025 x 2 pixels, over 1024 a side"},
      {"too tall", encodePng(gradient(2, 1025)), {}, "image is 2 x 1025 pixels, over 1024 a side"},
      {"a few bytes of a huge PNM", {pnm.begin(), pnm.end()}, {}, "image is 24586 x 4239 pixels, over 1024 a side"},
      {"too many bytes decoded", encodePng(gradient(8, 8)), {1024, 255}, "image decodes to more than 255 bytes"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes, &error, c.limits)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  EXPECT_EQ(decodeImage(encodePng(gradient(1024, 2)))->width, 1024);
  // 8 x 8 x 4 = 256 bytes is exactly this limit and passes, while the limit of 255 above refuses
  // the same picture.
  EXPECT_EQ(decodeImage(encodePng(gradient(8, 8)), nullptr, {1024, 256})->height, 8);
}

TEST(BitmapTest, WritePngLeavesNoPartialFileOnFailure) {
  // Of this process alone: suites of two builds may run at once.
  const auto folder = std::filesystem::temp_directory_path() / ("railrun-image-test-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left, so that the check for a
  // missing file starts from an empty folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / "shot.png";
  std::string error;
  ASSERT_TRUE(writePng(file, gradient(5, 5), &error)) << error;
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(decodeImage(bytes)->width, 5);

  // The parent folder does not exist, and writePng reports that instead of creating it.
  EXPECT_FALSE(writePng(folder / "missing" / "shot.png", gradient(5, 5), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(writePng(folder / "empty.png", Bitmap{}, &error));
  EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
