#include "platform/core/block_pool.hpp"

#include <array>
#include <vector>

namespace engine {
namespace {

// Free blocks by size class (multiples of kGrain up to kLargest); larger ones go to the
// heap each time.
class BlockPool {
 public:
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kLargest = 4096;

  void* take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    std::vector<void*>& list = free_[classOf(size)];
    if (list.empty()) return ::operator new(roundedUp(size));
    void* block = list.back();
    list.pop_back();
    return block;
  }
  void give(void* block, std::size_t size) noexcept {
    if (size > kLargest) {
      ::operator delete(block);
      return;
    }
    std::vector<void*>& list = free_[classOf(size)];
    // A full vector grows once; should that fail the block goes back to the heap.
    try {
      list.push_back(block);
    } catch (...) {
      ::operator delete(block);
    }
  }

 private:
  static std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
  static std::size_t roundedUp(std::size_t size) { return classOf(size) * kGrain; }
  std::array<std::vector<void*>, kLargest / kGrain + 1> free_;
};

BlockPool& pool() {
  static BlockPool& p = *new BlockPool;
  return p;
}

}  // namespace

void* takeBlock(std::size_t size) { return pool().take(size); }

void giveBlock(void* block, std::size_t size) noexcept {
  if (block) pool().give(block, size);
}

}  // namespace engine
