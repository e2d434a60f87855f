#pragma once
// A folder of this fuzzing process's own for the files a target writes, on a memory file
// system where there is one (syncs and writes cost nothing there, so many more inputs
// run); it goes when the process ends.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/log.hpp"

class FuzzFolder {
 public:
  explicit FuzzFolder(std::string_view name) {
    engine::log().setEcho(false);
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
    path_ = base / ("railrun-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
  }
  ~FuzzFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
