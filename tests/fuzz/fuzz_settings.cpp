// Opens outside bytes as a settings file: a store must load what it can, move aside what
// is not ours, and never crash or write out of bounds.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.hpp"
#include "platform/storage/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    engine::log().setEcho(false);
    // On a memory file system SQLite's syncs cost nothing: some five times the inputs run.
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
    auto f = base / ("railrun-fuzz-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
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
