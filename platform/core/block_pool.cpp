#include "platform/core/block_pool.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/sanitizer.hpp"

namespace engine {
namespace {

// Under AddressSanitizer every block goes back to the heap, so a use after the end of an
// object, a component or a routine is still caught.
constexpr bool kReuse = !kAddressSanitized;

// Free blocks by size class (multiples of kGrain up to kLargest); larger ones go to the
// heap each time. An empty class is refilled with a slab of blocks made at once, so a
// pool still warming up (a run whose item count keeps rising) seldom reaches the heap.
class BlockPool {
 public:
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kLargest = 4096;
  static constexpr std::size_t kSlabBytes = 16384;

  void* take(std::size_t size) {
    if (!kReuse || size > kLargest) return ::operator new(size);
    SizeClass& c = classes_[classOf(size)];
    if (c.free.empty()) refill(c, roundedUp(size));
    void* block = c.free.back();
    c.free.pop_back();
    return block;
  }
  void give(void* block, std::size_t size) noexcept {
    if (!kReuse || size > kLargest) {
      ::operator delete(block);
      return;
    }
    // Never grows: the list has room for every block of its class.
    classes_[classOf(size)].free.push_back(block);
  }

 private:
  struct SizeClass {
    std::vector<void*> free;
    std::size_t made = 0;
  };
  static std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
  static std::size_t roundedUp(std::size_t size) { return classOf(size) * kGrain; }
  static void refill(SizeClass& c, std::size_t blockSize) {
    const std::size_t count = std::max<std::size_t>(4, kSlabBytes / blockSize);
    c.free.reserve(c.made + count);
    auto* slab = static_cast<std::byte*>(::operator new(count * blockSize));
    c.made += count;
    for (std::size_t i = count; i-- > 0;) c.free.push_back(slab + i * blockSize);
  }
  std::array<SizeClass, kLargest / kGrain + 1> classes_;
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
