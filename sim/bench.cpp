/*
 * Measures what frames cost once steady running is marked: wall time, heap allocations, CPU time
 * and memory growth. Until markSteady is called the frame hooks return at once, which keeps
 * start-up out of the samples. frameBegins leaves its readings in members that frameEnds subtracts
 * from, so the two must be called in pairs.
 */
#include "sim/bench.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <unistd.h>

namespace sim {
namespace {

std::int64_t steadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double percentile(std::vector<std::uint32_t> v, double p) {
  if (v.empty()) return 0;
  const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k] / 1000.0;
}

}  // namespace

long residentKb() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long pages = 0, resident = 0;
  const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  // The second field counts pages: 25 pages of 4096 bytes give 100.
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Bench::Bench(AllocationCounter allocations, std::size_t expectedFrames) : allocations_(std::move(allocations)) {
  nanos_.reserve(expectedFrames);
  runningNanos_.reserve(expectedFrames);
}

void Bench::markSteady() {
  // A repeated call must not move the CPU and memory baselines.
  if (steady_) return;
  steady_ = true;
  cpuStart_ = processCpuSeconds();
  steadyRssKb_ = residentKb();
}

void Bench::frameBegins() {
  if (!steady_) return;
  // Runs before the counter and clock are read, so the hook's own cost stays out of the frame.
  if (insideFrame) insideFrame(true);
  frameRunning_ = running && running();
  beginAllocations_ = allocations_ ? allocations_() : 0;
  beginNanos_ = steadyNanos();
}

void Bench::frameEnds() {
  if (!steady_) return;
  const std::int64_t spent = steadyNanos() - beginNanos_;
  if (allocations_) steadyAllocations_ += allocations_() - beginAllocations_;
  if (insideFrame) insideFrame(false);
  ++frames_;
  // Past the store's size the figures come from the frames recorded so far.
  const auto sample = static_cast<std::uint32_t>(std::min<std::int64_t>(spent, UINT32_MAX));
  // Stopping at capacity keeps push_back from reallocating.
  if (nanos_.size() < nanos_.capacity()) nanos_.push_back(sample);
  if (frameRunning_ && runningNanos_.size() < runningNanos_.capacity()) runningNanos_.push_back(sample);
}

nlohmann::json Bench::figures() const {
  const double cpu = steady_ ? processCpuSeconds() - cpuStart_ : 0;
  nlohmann::json out;
  out["frames"] = frames_;
  out["frame_us_median"] = percentile(nanos_, 0.5);
  out["frame_us_p99"] = percentile(nanos_, 0.99);
  out["running_frames"] = runningNanos_.size();
  out["running_frame_us_median"] = percentile(runningNanos_, 0.5);
  // The CPU time also covers work between frames and on other threads.
  out["frames_per_cpu_second"] = cpu > 0 ? static_cast<double>(frames_) / cpu : 0.0;
  out["allocs_per_frame"] = frames_ && allocations_ ? static_cast<double>(steadyAllocations_) / static_cast<double>(frames_) : 0.0;
  out["allocs_counted"] = static_cast<bool>(allocations_);
  out["peak_rss_kb"] = peakResidentKb();
  out["rss_growth_kb"] = steady_ ? residentKb() - steadyRssKb_ : 0;
  return out;
}

}  // namespace sim
