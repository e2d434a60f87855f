#pragma once
// Frame-cost figures of a simulator run: the wall time of each engine frame (logic and
// physics, measured with a steady clock), the CPU time of the whole run, heap
// allocations counted inside frames, and resident memory.

#include <cstdint>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim {

// Returns the process's heap allocations so far; the program that counts them wires it.
using AllocationCounter = std::function<std::uint64_t()>;

class Bench {
 public:
  // expectedFrames sizes the sample store up front, so recording allocates nothing.
  Bench(AllocationCounter allocations, std::size_t expectedFrames);

  // Frames from this one on count as steady running (after start-up and the first run start).
  void markSteady();
  // Wraps one engine frame: call before and after it.
  void frameBegins();
  void frameEnds();

  // The figures: frame_us_median, frame_us_p99, running_frame_us_median (frames that began
  // with a run in play: idle frames on a panel are cheap), frames_per_cpu_second,
  // allocs_per_frame, peak_rss_kb, and the counts they come from.
  nlohmann::json figures() const;

  // Called with true as a steady frame begins and false as it ends (allocation-site debugging).
  std::function<void(bool)> insideFrame;
  // Whether a run is in play as a frame begins; without it no frame counts as running.
  std::function<bool()> running;

 private:
  AllocationCounter allocations_;
  std::vector<std::uint32_t> nanos_;  // steady frames only
  std::vector<std::uint32_t> runningNanos_;  // those of them that began with a run in play
  bool frameRunning_ = false;
  std::uint64_t steadyAllocations_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t beginAllocations_ = 0;
  std::int64_t beginNanos_ = 0;
  double cpuStart_ = 0;
  long steadyRssKb_ = 0;
  bool steady_ = false;
};

// Current resident size of this process, kilobytes (0 where unknown).
long residentKb();
// Peak resident size of this process, kilobytes.
long peakResidentKb();
// CPU time of this process, seconds.
double processCpuSeconds();

}  // namespace sim
