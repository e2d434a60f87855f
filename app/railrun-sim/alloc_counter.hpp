#pragma once
// Counts heap allocations made through global operator new in this program. The
// replacement operators live in alloc_counter.cpp; only railrun-sim links them.

#include <cstdint>
#include <cstdio>

namespace railrun_sim {

// Allocations so far.
std::uint64_t allocations();
// While on, each allocation also records the code that asked for it (slow; debugging).
void recordAllocationSites(bool on);
// Prints the most frequent recorded sites, most frequent first.
void printAllocationSites(std::FILE* out, int top);

}  // namespace railrun_sim
