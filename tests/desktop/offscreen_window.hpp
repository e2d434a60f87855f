#pragma once
// An offscreen window of a given size for the tests that turn SDL events into the
// engine's input. The window and SDL stay until the process ends: closing them unloads
// the GL driver, whose allocations the leak checker would then take for ours.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "platform/desktop/window.hpp"

namespace engine {

// The window of that size, opened at the first call; nullptr (and a test failure) when it cannot be.
inline Window* offscreenWindow(int width, int height) {
  // Never destroyed either: a map freed at exit would leave its windows unreachable.
  static auto& windows = *new std::map<std::pair<int, int>, Window*>;
  Window*& window = windows[{width, height}];
  if (window) return window;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Software GL draws on this thread: its rasteriser threads would live until exit, where
  // the leak checker's stop-the-world tracer can crash on them.
  setenv("LP_NUM_THREADS", "0", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    ADD_FAILURE() << SDL_GetError();
    return nullptr;
  }
  std::string error;
  window = Window::open({"test", width, height, false, false}, &error).release();
  if (!window) ADD_FAILURE() << error;
  return window;
}

}  // namespace engine
