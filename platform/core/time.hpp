#pragma once
// Frame time. Game time is real time x timeScale; timeScale 0 stops game time, fixed
// steps and scaled waits while real time goes on.

#include <cstdint>

namespace engine {

struct Time {
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;        // game seconds per physics step
  float maximumDeltaTime = 1.0f / 3;   // real frame time is capped here before scaling

  float deltaTime = 0;            // this frame's game seconds (fixedDeltaTime inside a physics step)
  float unscaledDeltaTime = 0;    // this frame's real seconds, uncapped
  double time = 0;                // game seconds since start
  double unscaledTime = 0;        // real seconds since start
  std::uint64_t frameCount = 0;   // frames begun so far
  bool inFixedStep = false;
};

}  // namespace engine
