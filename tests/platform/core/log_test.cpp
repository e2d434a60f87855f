#include "platform/core/log.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Past its size the log reuses its oldest lines' storage: each kept line must read as
// written, whatever was in that storage before (longer, shorter, on either channel).
TEST(LogTest, KeepsTheLatestLinesInOrderAsTheyWrap) {
  Log log;
  log.setEcho(false);
  log.setDebugEnabled(true);
  const auto line = [](std::size_t i) {
    return std::string(i % 3 == 0 ? 40 : i % 7, static_cast<char>('a' + i % 26)) + std::to_string(i);
  };
  const std::size_t written = 3 * Log::kKeptLines + 17;
  for (std::size_t i = 0; i < written; ++i) {
    log.info(line(i));
    log.debug(line(i + 1));
  }
  ASSERT_EQ(log.lines().size(), Log::kKeptLines);
  ASSERT_EQ(log.debugLines().size(), Log::kKeptLines);
  for (std::size_t k = 0; k < Log::kKeptLines; ++k) {
    const std::size_t i = written - Log::kKeptLines + k;
    EXPECT_EQ(log.lines()[k], line(i)) << k;
    EXPECT_EQ(log.debugLines()[k], line(i + 1)) << k;
  }
  EXPECT_TRUE(log.contains(line(written - 1)));
  EXPECT_FALSE(log.contains(line(written - Log::kKeptLines - 1)));
}

}  // namespace
}  // namespace engine
