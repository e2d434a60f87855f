#pragma once
// Makes clips' samples on a thread of its own, so that a sound output's first play of a
// long deferred clip (the music) does not stall a frame. A clip read while it is being
// made waits for it: AudioClip makes its samples once, whoever asks first.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/audio/audio_clip.hpp"

namespace engine {

class ClipWarmer {
 public:
  ClipWarmer() = default;
  ~ClipWarmer();  // finishes the clip in hand and drops the rest
  ClipWarmer(const ClipWarmer&) = delete;
  ClipWarmer& operator=(const ClipWarmer&) = delete;

  void add(ClipPtr clip);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<ClipPtr> queue_;
  bool stopping_ = false;
  std::thread thread_;  // started with the first clip
};

}  // namespace engine
