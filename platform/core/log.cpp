/*
 * Each channel keeps its last 200 lines in its own deque, filled through keep and searched by
 * text; only write can echo to stderr.
 */
#include "platform/core/log.hpp"

#include <cstdio>

namespace engine {
namespace {

void keep(Log::Lines& lines, std::string_view line) {
  if (lines.size() < Log::kKeptLines) {
    lines.emplace_back(line);
    return;
  }
  // The oldest line's string takes the new one: its room is reused.
  std::string reused = std::move(lines.front());
  // The front string is already moved from; the count goes from 200 to 199 and back.
  lines.pop_front();
  reused.assign(line);
  lines.push_back(std::move(reused));
}

bool anyContains(const Log::Lines& lines, std::string_view text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
  // Kept before the echo test, so a muted log still records; the kept line has no prefix.
  keep(lines_, line);
  if (!echo_) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a null byte, hence the explicit length.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Log::debug(std::string_view line) {
  if (debugEnabled_) keep(debugLines_, line);
}

bool Log::contains(std::string_view text) const { return anyContains(lines_, text); }
bool Log::debugContains(std::string_view text) const { return anyContains(debugLines_, text); }

void Log::clear() {
  lines_.clear();
  debugLines_.clear();
}

Log& log() {
  static Log instance;
  return instance;
}

}  // namespace engine
