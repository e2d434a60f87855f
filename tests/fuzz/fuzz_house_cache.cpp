// Reads a house-ad cache made of outside bytes: the first \x01 byte splits the input into
// a GIF description and a frame file. A record is used only when it adds up; otherwise it
// is removed. Never a crash, and nothing outside the cache folder is touched.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "ads/house_ad_cache.hpp"
#include "tests/fuzz/fuzz_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder fuzzFolder("cache");
  const std::filesystem::path& folder = fuzzFolder.path();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(input.find('\x01'), input.size());
  const std::string_view description = input.substr(0, split);
  const std::string_view frame = split < input.size() ? input.substr(split + 1) : std::string_view();
  const auto bytes = [](std::string_view text) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  HouseAdCache::writeBytes(folder / "g_gif_.txt", bytes(description));
  HouseAdCache::writeBytes(folder / "g_gif_0.png", bytes(frame));
  (void)HouseAdCache::readGif(folder, "g");
  (void)HouseAdCache::readImage(folder / "g_gif_0.png");
  (void)HouseAdCache::packageOf(description);
  return 0;
}
