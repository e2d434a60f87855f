#pragma once
// Where a frame is drawn: a multisampled framebuffer for the 3D scene, resolved into
// the window's own framebuffer, where the UI is drawn on top. With no samples (or when
// the driver refuses them) the scene goes straight into the window's framebuffer.

#include <epoxy/gl.h>

#include "platform/media/bitmap.hpp"

namespace engine {

class FrameTarget {
 public:
  // samples: anti-aliasing samples per pixel wanted (clamped to what the driver offers).
  explicit FrameTarget(int samples) : wanted_(samples) {}
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds the scene's framebuffer of width x height pixels (resized as needed).
  void beginScene(int width, int height);
  // Resolves the scene into the window's framebuffer and leaves that bound.
  void endScene();
  // The window's framebuffer as it is now, rows from the top.
  Bitmap read() const;

 private:
  void release();
  bool allocate(int width, int height);

  int wanted_;
  int samples_ = 0;
  int width_ = 0, height_ = 0;
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
