// Parses outside bytes as a scenario: a scenario or "line N: what is wrong", never a
// crash. Files that serve steps name are looked up in an empty folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "sim/scenario.hpp"
#include "tests/fuzz/fuzz_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder("scenario");
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto scenario = sim::parseScenario(text, error, folder.path());
  if (!scenario && (error.rfind("line ", 0) != 0 || error.find('\n') != std::string::npos)) __builtin_trap();
  if (scenario && !error.empty()) __builtin_trap();
  return 0;
}
