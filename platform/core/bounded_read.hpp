#pragma once
// Reading whole files and streams that come from outside (a document, a scenario) with
// a size limit, so that a huge or endless input fails instead of filling memory.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

constexpr std::size_t kDefaultReadLimit = 4u << 20;  // 4 MiB

// The bytes of an open file descriptor up to its end (standard input is 0); nothing,
// with a short reason in error ("is a directory", "is more than N bytes"), when it
// cannot be read or holds more than limit bytes.
std::optional<std::string> readBounded(int fd, std::size_t limit, std::string& error);
// The same for a regular file (a directory, a device or a missing file is an error).
std::optional<std::string> readFileBounded(const std::filesystem::path& file, std::size_t limit, std::string& error);

}  // namespace engine
