/*
 * add and work share queue_ under mutex_: add appends a clip and wakes the thread, which takes
 * clips oldest first until the destructor sets stopping_.
 */
#include "platform/audio/clip_warmer.hpp"

namespace engine {

ClipWarmer::~ClipWarmer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void ClipWarmer::add(ClipPtr clip) {
#ifdef __EMSCRIPTEN__
  // The page has one thread: a clip's samples are made at its first play.
  return;
#endif
  if (!clip) return;
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(clip));
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
}

void ClipWarmer::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const ClipPtr clip = std::move(queue_.front());
    queue_.pop_front();
    // Making samples can take long; with the lock released, add can queue more clips meanwhile.
    lock.unlock();
    clip->samples();
    lock.lock();
  }
}

}  // namespace engine
