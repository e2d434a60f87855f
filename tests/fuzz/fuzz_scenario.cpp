// Parses outside bytes as a scenario: a scenario or "line N: what is wrong", never a
// crash. Files that serve steps name are looked up in an empty folder.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/log.hpp"
#include "sim/scenario.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    engine::log().setEcho(false);
    auto f = std::filesystem::temp_directory_path() / ("railrun-fuzz-scenario-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  std::string error;
  const auto scenario = sim::parseScenario(std::string_view(reinterpret_cast<const char*>(data), size), error, folder);
  if (!scenario && (error.rfind("line ", 0) != 0 || error.find('\n') != std::string::npos)) __builtin_trap();
  if (scenario && !error.empty()) __builtin_trap();
  return 0;
}
