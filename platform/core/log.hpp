#pragma once
// The two log channels: the engine log (always written) and the ad layer's debug
// channel (written only while enabled). Both keep their recent lines for tests and
// the simulator's snapshots; the engine log also goes to stderr unless muted.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/core/block_pool.hpp"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static constexpr std::size_t kKeptLines = 200;
  // Game code logs in steady play: the kept lines reuse their storage.
  using Lines = std::deque<std::string, PoolAllocator<std::string>>;

  void info(std::string_view line) { write(LogLevel::Info, line); }
  void warning(std::string_view line) { write(LogLevel::Warning, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }
  void write(LogLevel level, std::string_view line);

  // The debug channel; a line written while disabled is dropped.
  void debug(std::string_view line);
  void setDebugEnabled(bool on) { debugEnabled_ = on; }
  bool debugEnabled() const { return debugEnabled_; }

  // Echo engine lines to stderr (on by default; tests and the simulator turn it off).
  void setEcho(bool on) { echo_ = on; }

  const Lines& lines() const { return lines_; }
  const Lines& debugLines() const { return debugLines_; }
  bool contains(std::string_view text) const;  // any kept engine line contains text
  bool debugContains(std::string_view text) const;
  void clear();

 private:
  Lines lines_;
  Lines debugLines_;
  bool debugEnabled_ = false;
  bool echo_ = true;
};

// The process's log: the ad layer's records outlive every scene, and so does their log.
Log& log();

}  // namespace engine
