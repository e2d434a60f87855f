#pragma once
// The single pointer (a mouse, or the first finger on a touch screen) and the screen.
// Positions are in screen pixels with the origin at the bottom left, y growing upward.
//
// A host pushes raw pointer events as they arrive; at the start of each frame
// (world.hpp, step 1) beginFrame takes a snapshot that game code reads all frame.
// A snapshot takes queued events up to and including the first press or release and
// leaves the rest for the next frame, so no press or release is ever lost and a frame
// never shows a press and a release together: a press and release that arrive within
// one frame show as pressed this frame and released the next. Moves coalesce: the
// snapshot's position is the last one taken, and a press or release frame shows the
// position of that press or release.
//
// Add Input to the world before any system that reads it (the UI system).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/math.hpp"

namespace engine {

struct PointerEvent {
  enum class Kind { Press, Move, Release, Leave };
  Kind kind = Kind::Move;
  Vec2 position{0.0f};  // pixels; unused by Leave
  int button = 0;       // Press and Release only
};

// Per-frame view of the primary button, touch style.
enum class TouchPhase { None, Began, Moved, Stationary, Ended };

struct Screen {
  int width = 1280;   // pixels
  int height = 720;   // pixels
  float dpi = 96;
};

class Input : public FrameSystem {
 public:
  // 0 the primary button (the finger), 1 the secondary, 2 the middle one.
  static constexpr int kButtonCount = 3;

  // ---- host side: queue raw events; they take effect at the next snapshots ----

  // Queues an event for the snapshot `afterFrames` frames from now (0: the next one).
  // An unknown button or a position that is not finite is logged and dropped.
  void push(const PointerEvent& event, int afterFrames = 0);
  void pushPress(Vec2 at, int button = 0) { push({PointerEvent::Kind::Press, at, button}); }
  void pushMove(Vec2 to) { push({PointerEvent::Kind::Move, to, 0}); }
  void pushRelease(Vec2 at, int button = 0) { push({PointerEvent::Kind::Release, at, button}); }
  // The pointer left the window, or a finger was lifted: nothing hovers any more.
  void pushLeave() { push({PointerEvent::Kind::Leave, {}, 0}); }
  // Events queued and not yet taken by a snapshot (scheduled ones included).
  std::size_t pendingEvents() const { return queue_.size() + scheduled_.size(); }

  // Sets the screen size, e.g. when the window is resized. Sizes below 1 become 1.
  void setScreen(int width, int height, float dpi = 96);

  // Takes this frame's snapshot (frame step 1).
  void beginFrame(World&) override;

  // ---- game side: this frame's snapshot ----

  // The button is held now.
  bool pointerDown(int button = 0) const;
  // The button went down / up in this frame.
  bool pointerPressedThisFrame(int button = 0) const;
  bool pointerReleasedThisFrame(int button = 0) const;
  Vec2 pointerPosition() const { return position_; }
  // Movement since the previous frame, pixels.
  Vec2 pointerDelta() const { return delta_; }
  // Where the primary button last went down.
  Vec2 pressPosition() const { return pressPosition_; }
  TouchPhase touchPhase() const;
  // The pointer is over the window: after a press or move, until a Leave.
  bool pointerPresent() const { return present_; }

  const Screen& screen() const { return screen_; }
  int screenWidth() const { return screen_.width; }
  int screenHeight() const { return screen_.height; }
  float dpi() const { return screen_.dpi; }

 private:
  struct Scheduled {
    std::uint64_t snapshot;
    PointerEvent event;
  };
  // Applies one event; true when it was a press or release (the snapshot ends there).
  bool apply(const PointerEvent& e);

  Screen screen_;
  std::vector<PointerEvent> queue_;  // a vector keeps its room; a deque frees and takes blocks as it moves on
  std::vector<Scheduled> scheduled_;  // by snapshot, then by the order they were pushed
  std::uint64_t snapshots_ = 0;       // snapshots taken so far
  bool down_[kButtonCount] = {};
  bool pressed_[kButtonCount] = {};
  bool released_[kButtonCount] = {};
  Vec2 position_{0.0f};
  Vec2 delta_{0.0f};
  Vec2 pressPosition_{0.0f};
  bool present_ = false;
};

}  // namespace engine
