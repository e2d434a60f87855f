#pragma once
// The on-screen frame-time line (F3): a canvas of its own in a private world, drawn
// over the game's UI by the same renderer, so the game's scene never sees it.

#include "platform/core/world.hpp"

namespace engine {

class Input;
class Text;

class FrameTimeDisplay {
 public:
  // Sized by the game's screen.
  explicit FrameTimeDisplay(Input& screen);
  void show(const std::string& line);
  const World& world() const { return world_; }

 private:
  World world_;
  Text* text_ = nullptr;
};

}  // namespace engine
