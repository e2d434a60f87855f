#pragma once
// Writing a whole file through a temporary beside it and a rename, so that a process
// killed mid-write leaves the old file or none, never half a file.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// false with a reason in *error; the temporary is removed on failure.
bool writeFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace engine
