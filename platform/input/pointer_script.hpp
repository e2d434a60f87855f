#pragma once
// Scripted gestures for headless hosts and tests: they queue ordinary pointer events
// on an Input for future snapshots, so the game sees them exactly as a finger's.
// Frames count snapshots from now: frame 0 is the next one.

#include "platform/core/math.hpp"

namespace engine {

class Input;

// A tap at `at`: pressed on startFrame, released on the frame after.
// Returns the first frame after the gesture (where the next one may start).
int queueTap(Input& input, Vec2 at, int startFrame = 0);

// A swipe: pressed at `from` on startFrame, then moved in even steps over `frames`
// frames (at least 1), the last of which releases at `to`.
// Returns the first frame after the gesture.
int queueSwipe(Input& input, Vec2 from, Vec2 to, int frames, int startFrame = 0);

}  // namespace engine
