#pragma once
// A part of the engine that the frame loop drives (physics, input, UI events, HTTP,
// audio, scene loads). The order of one frame is written down once, in world.hpp;
// each system is called at its points, in the order systems were added.

namespace engine {

class World;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // Step 1: before anything else of the frame (input snapshot, HTTP polling, UI events).
  virtual void beginFrame(World&) {}
  // Step 2: one fixed step of game time, then its events (physics).
  virtual void fixedStep(World&, float /*dt*/) {}
  // Step 6: after lateUpdate and the frame's destructions (scene loads, audio).
  virtual void endFrame(World&) {}
};

}  // namespace engine
