/*
 * Steps the engine by a fixed frame time and chains scripted swipes and taps one after another by
 * world frame number.
 */
#include "platform/scene/headless_host.hpp"

#include <cmath>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_script.hpp"

namespace engine {

HeadlessHost::HeadlessHost(const EngineOptions& options, double frameSeconds)
    : engine_(options), frameSeconds_(frameSeconds) {}

void HeadlessHost::run(int frames) {
  for (int i = 0; i < frames; ++i) engine_.frame(frameSeconds_);
}

// A part frame counts as a whole one: 0.02 s at 1/60 is 1.2 frames, so 2 run.
void HeadlessHost::runSeconds(double seconds) {
  if (seconds <= 0) return;
  // A hair of slack so that 1.0 s at 1/60 is 60 frames, not 61.
  run(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9)));
}

// Free at frame 12 and now at 10 gives a delay of 2; comparing first keeps the unsigned
// subtraction from wrapping once that frame has passed.
int HeadlessHost::nextGestureStart() {
  const std::uint64_t now = world().time().frameCount;
  return gesturesFreeAt_ > now ? static_cast<int>(gesturesFreeAt_ - now) : 0;
}

// The queued end is relative to the current frame, so frameCount is added to store an absolute
// one.
void HeadlessHost::swipe(Vec2 from, Vec2 to, int frames) {
  gesturesFreeAt_ = world().time().frameCount + queueSwipe(engine_.input(), from, to, frames, nextGestureStart());
}

void HeadlessHost::tap(Vec2 at) {
  gesturesFreeAt_ = world().time().frameCount + queueTap(engine_.input(), at, nextGestureStart());
}

Vec2 HeadlessHost::screenCentre() {
  const Screen& s = engine_.input().screen();
  return {s.width / 2.0f, s.height / 2.0f};
}

}  // namespace engine
