#pragma once
// The SDL2 window with its OpenGL 3.3 core context (the subset GLES 3.0 shares).

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Rail Run";
  int width = 1280;   // pixels
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;  // adaptive when the driver offers it
  int samples = 0;    // in the browser: the canvas's antialiasing (the desktop's is FrameTarget's)
};

class Window {
 public:
  // Opens the window and makes its context current; nullptr with *error on failure.
  // Needs SDL's video subsystem initialised.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Desktop-sized borderless fullscreen and back.
  void toggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // Shows the frame drawn; waits for the display's refresh when opened with vsync.
  void swap();

  // The GL drawable in pixels (can differ from the window size on high-density screens).
  int drawableWidth() const;
  int drawableHeight() const;
  // The window in SDL's units (mouse coordinates).
  int width() const;
  int height() const;
  SDL_Window* handle() const { return window_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace engine
