#pragma once
// Runs the engine without a window at a fixed frame time, with scripted pointer input:
// the base of the scene tests and of the simulator.

#include <cstdint>

#include "platform/core/math.hpp"
#include "platform/scene/engine.hpp"

namespace engine {

class HeadlessHost {
 public:
  explicit HeadlessHost(const EngineOptions& options = {}, double frameSeconds = 1.0 / 60);

  Engine& engine() { return engine_; }
  World& world() { return engine_.world(); }
  double frameSeconds() const { return frameSeconds_; }
  void setFrameSeconds(double s) { frameSeconds_ = s; }

  // Runs frames of the fixed frame time.
  void run(int frames);
  // Runs as many whole frames as cover seconds of real time (at least one when > 0).
  void runSeconds(double seconds);

  // Queue gestures from the next frame on, each after the ones queued before it;
  // a swipe moves over `frames` frames.
  void swipe(Vec2 from, Vec2 to, int frames = 4);
  void tap(Vec2 at);
  Vec2 screenCentre();

 private:
  int nextGestureStart();

  Engine engine_;
  double frameSeconds_;
  std::uint64_t gesturesFreeAt_ = 0;  // the world frame from which no gesture is queued
};

}  // namespace engine
