// Opens outside bytes as a settings file: a store must load what it can, move aside what
// is not ours, and never crash or write out of bounds.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/settings.hpp"
#include "tests/fuzz/fuzz_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder fuzzFolder("settings");
  const std::filesystem::path& folder = fuzzFolder.path();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / "settings.db";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto settings = engine::Settings::open(file);
  for (const auto& entry : settings->entries()) (void)settings->getString(entry.first);
  settings->setInt("coin", 1);
  settings->save();
  return 0;
}
