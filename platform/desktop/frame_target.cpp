/*
 * Gives the scene a multisampled framebuffer between beginScene and endScene, then resolves it
 * into the window's by a blit. A framebuffer_ of 0 stands for no multisampling: beginScene then
 * binds the window's framebuffer and endScene has nothing to do. The size given to beginScene is
 * kept for the blit and for read, which sees the scene only after endScene.
 */
#include "platform/desktop/frame_target.hpp"

#include <algorithm>
#include <cstring>

#include "platform/core/log.hpp"

namespace engine {

FrameTarget::~FrameTarget() { release(); }

// Zeroing the names lets this run again without deleting anything twice, and makes beginScene fall
// back to the window's framebuffer.
void FrameTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
}

bool FrameTarget::allocate(int width, int height) {
  release();
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // With 8 wanted and a driver limit of 4, samples_ becomes 4. Below 2 nothing is created, and
  // framebuffer_ stays 0 from the release above.
  samples_ = std::min(wanted_, static_cast<int>(most));
  if (samples_ < 2) {
    samples_ = 0;
    return false;
  }
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log().warning("multisampling unavailable; drawing without it");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    release();
    // With wanted_ at 0, beginScene doesn't try to allocate again at the next change of size.
    wanted_ = samples_ = 0;
    return false;
  }
  return true;
}

void FrameTarget::beginScene(int width, int height) {
  if (wanted_ > 0 && (width != width_ || height != height_)) allocate(width, height);
  width_ = width;
  height_ = height;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);  // 0 without multisampling
}

void FrameTarget::endScene() {
  if (!framebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Resolving samples needs source and target rectangles of the same size. Only colour is copied,
  // so the scene's depth doesn't reach the window.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap FrameTarget::read() const {
  Bitmap image{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
  if (image.empty()) return image;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows start at the bottom.
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in; with a height of 5, y takes 0 and 1 and the middle row 2 stays
  // put.
  for (int y = 0; y < height_ / 2; ++y) {
    std::uint8_t* a = &image.rgba[static_cast<std::size_t>(y) * row];
    std::uint8_t* b = &image.rgba[static_cast<std::size_t>(height_ - 1 - y) * row];
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the window has no alpha to keep
  return image;
}

}  // namespace engine
