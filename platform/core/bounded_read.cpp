/*
 * Reads a descriptor in pieces of up to 64 KiB until read() returns 0, giving up once the total
 * would pass the limit; the file version checks the type, then opens and closes around that loop.
 */
#include "platform/core/bounded_read.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace engine {

std::optional<std::string> readBounded(int fd, std::size_t limit, std::string& error) {
  std::string out;
  char buffer[64 * 1024];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return out;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno == EISDIR ? "is a directory" : "cannot be read: " + std::generic_category().message(errno);
      return std::nullopt;
    }
    // Tested before appending, so out never grows past limit: with a limit of 10, 10 bytes pass
    // and an 11th fails.
    if (out.size() + static_cast<std::size_t>(got) > limit) {
      error = fmt::format("is more than {} bytes", limit);
      return std::nullopt;
    }
    out.append(buffer, static_cast<std::size_t>(got));
  }
}

std::optional<std::string> readFileBounded(const std::filesystem::path& file, std::size_t limit, std::string& error) {
  std::error_code ec;
  // Comes before open(), which would block on a FIFO that has no writer.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = std::filesystem::exists(file, ec) ? "is not a regular file" : "does not exist";
    return std::nullopt;
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot be opened: " + std::generic_category().message(errno);
    return std::nullopt;
  }
  auto text = readBounded(fd, limit, error);
  ::close(fd);
  return text;
}

}  // namespace engine
