#pragma once
// Reused blocks of memory by size class, for what the world makes and ends all the time
// in steady play (routine frames, the objects and components of instantiated templates,
// their lists): once the pool has warmed up, that costs no heap allocation. Blocks are
// kept for reuse: the pool holds at most as many as were ever alive at once. Main thread
// only; never destroyed, since blocks may be given back during the program's teardown.

#include <cstddef>
#include <new>

namespace engine {

void* takeBlock(std::size_t size);
void giveBlock(void* block, std::size_t size) noexcept;

// An allocator over the pool, for the containers of objects.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(takeBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { giveBlock(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const { return true; }
};

}  // namespace engine
