/*
 * Reads files and a descriptor under a byte limit, and expects either the whole content or no
 * value together with an exact error text.
 */
#include "platform/core/bounded_read.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(BoundedReadTest, ReadsUpToTheLimitAndRefusesMoreOrWhatIsNoFile) {
  // The process id keeps test runs that share a temporary directory out of each other's files.
  const fs::path dir = fs::path(::testing::TempDir()) / ("bounded-read-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "fits.txt") << std::string(1000, 'a');
  std::ofstream(dir / "over.txt") << std::string(1001, 'a');
  std::string error;
  // The limit is inclusive: 1000 bytes pass at a limit of 1000, and 1001 are refused.
  EXPECT_EQ(readFileBounded(dir / "fits.txt", 1000, error).value_or(""), std::string(1000, 'a'));
  const struct { fs::path file; const char* says; } refused[] = {
      {dir / "over.txt", "is more than 1000 bytes"},
      {dir, "is not a regular file"},
      {dir / "missing.txt", "does not exist"},
      {"/dev/zero", "is not a regular file"}};  // endless: never read at all
  for (const auto& c : refused) {
    // Cleared so that the message of the previous case cannot pass for this one.
    error.clear();
    EXPECT_FALSE(readFileBounded(c.file, 1000, error)) << c.file;
    EXPECT_EQ(error, c.says) << c.file;
  }
  // A descriptor of a directory (standard input redirected from one) says so.
  const int fd = ::open(dir.c_str(), O_RDONLY);
  // Opening a directory read-only succeeds, so the refusal has to come from the read itself.
  EXPECT_FALSE(readBounded(fd, 1000, error));
  EXPECT_EQ(error, "is a directory");
  ::close(fd);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
