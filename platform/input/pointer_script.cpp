/*
 * Spells out gestures as single press, move and release events, each pushed to the Input with its
 * own frame offset.
 */
#include "platform/input/pointer_script.hpp"

#include <algorithm>

#include "platform/input/input.hpp"

namespace engine {

int queueTap(Input& input, Vec2 at, int startFrame) {
  startFrame = std::max(startFrame, 0);
  input.push({PointerEvent::Kind::Press, at, 0}, startFrame);
  input.push({PointerEvent::Kind::Release, at, 0}, startFrame + 1);
  return startFrame + 2;
}

int queueSwipe(Input& input, Vec2 from, Vec2 to, int frames, int startFrame) {
  startFrame = std::max(startFrame, 0);
  frames = std::max(frames, 1);
  input.push({PointerEvent::Kind::Press, from, 0}, startFrame);
  for (int i = 1; i < frames; ++i) {
    // From x 0 to 100 in 4 frames, the moves are at 25, 50 and 75 on frames 1 to 3, and frame 4
    // releases at 100.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    input.push({PointerEvent::Kind::Move, from + (to - from) * t, 0}, startFrame + i);
  }
  input.push({PointerEvent::Kind::Release, to, 0}, startFrame + frames);
  return startFrame + frames + 1;
}

}  // namespace engine
