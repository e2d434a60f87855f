/*
 * Replaces the global new and delete operators so that allocations made through them are counted
 * and, while recording is on, tallied by call chain in a fixed table. A caller turns recording on,
 * runs the code of interest and then prints the busiest chains. Printing turns recording off and
 * uses up the counts it reports.
 */
#include "app/railrun-sim/alloc_counter.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>

#include <dlfcn.h>
#include <execinfo.h>

namespace railrun_sim {
namespace {

// Relaxed order is enough, as the number does not guard any other data.
std::atomic<std::uint64_t> counter{0};

// A fixed table, so recording a site never allocates: a chain of callers -> count.
constexpr int kDepth = 10;
// A count of 0 marks a free slot.
struct Site {
  void* callers[kDepth] = {};
  std::uint64_t count = 0;
};
constexpr std::size_t kSites = 4096;
Site sites[kSites];
bool recording = false;
// backtrace may allocate, which would enter record again through operator new. The flag is per
// thread, so one thread's recording does not silence another's.
thread_local bool inRecorder = false;

void record() {
  if (!recording || inRecorder) return;
  inRecorder = true;
  void* frames[kDepth + 3];
  const int n = backtrace(frames, kDepth + 3);
  Site key;
  for (int i = 0; i < kDepth && i + 3 < n; ++i) key.callers[i] = frames[i + 3];  // past the allocator's own frames
  std::uintptr_t hash = 0;
  // Multiplying at each step makes the order of callers count, so the same functions in another
  // order usually hash differently.
  for (void* c : key.callers) hash = hash * 31 + (reinterpret_cast<std::uintptr_t>(c) >> 4);
  // Probes onwards from the hashed slot, wrapping from 4095 to 0. A free slot takes the key and
  // then matches it at once, so a new chain starts at 1. When all slots hold other chains, this
  // one goes unrecorded.
  for (std::size_t i = 0; i < kSites; ++i) {
    Site& s = sites[(hash + i) % kSites];
    if (s.count == 0) s = key;
    if (std::equal(std::begin(s.callers), std::end(s.callers), std::begin(key.callers))) {
      ++s.count;
      break;
    }
  }
  inRecorder = false;
}

// "function at file:line" of a code address in this program, by addr2line.
std::string describe(void* address) {
  Dl_info info{};
  if (!address || !dladdr(address, &info)) return "?";
  // A return address points just past its call, so one is taken off to land inside it; otherwise
  // addr2line could name the following line. Subtracting the load base gives the offset within the
  // file.
  const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
  char command[512];
  std::snprintf(command, sizeof command, "addr2line -Cfpi -e '%s' 0x%llx 2>/dev/null", info.dli_fname,
                static_cast<unsigned long long>(offset));
  std::string text;
  if (std::FILE* p = popen(command, "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, p)) text += line;
    pclose(p);
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text.empty() ? "?" : text;
}

void* allocate(std::size_t size) {
  counter.fetch_add(1, std::memory_order_relaxed);
  record();
  // malloc(0) may return null, which would look like a failure, so at least one byte is asked for.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  counter.fetch_add(1, std::memory_order_relaxed);
  record();
  const auto a = static_cast<std::size_t>(align);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 100 bytes
  // aligned to 64 become (100 + 63) / 64 * 64 = 128.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

// A running total that frees never lower; the difference between two readings is the number of
// allocations between them. Failed attempts count too.
std::uint64_t allocations() { return counter.load(std::memory_order_relaxed); }

void recordAllocationSites(bool on) { recording = on; }

void printAllocationSites(std::FILE* out, int top) {
  // Turned off first, because describe builds strings and their allocations would change the table
  // while it is read.
  recording = false;
  for (int k = 0; k < top; ++k) {
    Site* best = nullptr;
    for (Site& s : sites)
      if (s.count && (!best || s.count > best->count)) best = &s;
    if (!best) break;
    std::fprintf(out, "%llu allocations from:\n", static_cast<unsigned long long>(best->count));
    int shown = 0;
    for (void* c : best->callers) {
      // At most four callers are printed for a chain; the rest are passed over.
      if (!c || shown == 4) continue;
      const std::string where = describe(c);
      // The standard library's containers are the how, not the where.
      if (where.find("std::") < 8 || where.find("__gnu_cxx::") < 8 || where.find(" std::") != std::string::npos) continue;
      std::fprintf(out, "    %s\n", where.c_str());
      ++shown;
    }
    // Takes this chain out of the running, so the next round finds the next largest.
    best->count = 0;
  }
}

}  // namespace railrun_sim

void* operator new(std::size_t size) { return railrun_sim::allocate(size); }
void* operator new[](std::size_t size) { return railrun_sim::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // The nothrow form reports failure as null, so the bad_alloc from allocate is caught here.
  try { return railrun_sim::allocate(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try { return railrun_sim::allocate(size); } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t a) { return railrun_sim::allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return railrun_sim::allocateAligned(size, a); }
// free suits memory from both malloc and aligned_alloc, so every form of delete can ignore size
// and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
