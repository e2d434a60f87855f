/*
 * Collects one wall and CPU sample for each frameBegins and frameEnds pair. Every sample goes both
 * into samples_, which grows until clear and feeds summary, and into running sums that rewrite the
 * display line.
 */
#include "platform/desktop/frame_times.hpp"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {

double clockSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr double kDisplayWindowSeconds = 0.5;

// Takes a copy because nth_element reorders it. An even count gives the upper middle value: 1, 2,
// 3, 4 gives 3.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  const auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), middle, v.end());
  return *middle;
}

}  // namespace

void FrameTimes::frameBegins() {
  wallStart_ = clockSeconds(CLOCK_MONOTONIC);
  cpuStart_ = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
  open_ = true;
}

void FrameTimes::frameEnds() {
  if (!open_) return;
  open_ = false;
  const Sample s{clockSeconds(CLOCK_MONOTONIC) - wallStart_, clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_};
  samples_.push_back(s);
  windowWall_ += s.wall;
  windowCpu_ += s.cpu;
  ++windowFrames_;
  // Frames of 40 ms pass the half second at the 13th (0.52 s), and the line then says 40.0 ms and
  // 25 fps.
  if (windowWall_ >= kDisplayWindowSeconds) {
    const double ms = windowWall_ * 1000 / windowFrames_;
    recentLine_ = fmt::format("{:.1f} ms a frame ({:.0f} fps), CPU {:.1f} ms", ms, 1000 / ms,
                              windowCpu_ * 1000 / windowFrames_);
    windowWall_ = windowCpu_ = 0;
    windowFrames_ = 0;
  }
}

FrameTimes::Summary FrameTimes::summary() const {
  Summary out;
  out.frames = samples_.size();
  if (samples_.empty()) return out;
  std::vector<double> wall, cpu;
  double cpuSum = 0;
  for (const Sample& s : samples_) {
    wall.push_back(s.wall);
    cpu.push_back(s.cpu);
    cpuSum += s.cpu;
  }
  out.wallMsMedian = median(wall) * 1000;
  out.cpuMsMedian = median(cpu) * 1000;
  out.cpuMsMean = cpuSum * 1000 / static_cast<double>(samples_.size());
  out.fpsMedian = out.wallMsMedian > 0 ? 1000 / out.wallMsMedian : 0;
  // The 1% low: the rate at the 99th percentile of frame times.
  std::sort(wall.begin(), wall.end());
  // With 200 samples the index is 198, the second slowest; with 50 it is 49, the slowest.
  const double slow = wall[std::min(wall.size() - 1, wall.size() * 99 / 100)];
  out.fpsOnePercentLow = slow > 0 ? 1 / slow : 0;
  return out;
}

// A frame still open is dropped: frameEnds records nothing until the next frameBegins. The
// display's sums and line are kept.
void FrameTimes::clear() {
  samples_.clear();
  open_ = false;
}

}  // namespace engine
