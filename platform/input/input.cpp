/*
 * Turns raw pointer events into one stable snapshot per frame. push validates an event, then puts
 * it in queue_ or, for a later frame, in scheduled_. beginFrame moves what has fallen due into
 * queue_ and feeds events to apply until one changes a button. The query methods only read the
 * state that leaves behind.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace engine {
namespace {

bool validButton(int button) { return button >= 0 && button < Input::kButtonCount; }

}  // namespace

void Input::push(const PointerEvent& event, int afterFrames) {
  const bool hasPosition = event.kind != PointerEvent::Kind::Leave;
  const bool hasButton = event.kind == PointerEvent::Kind::Press || event.kind == PointerEvent::Kind::Release;
  // Checked here because apply indexes the button arrays without a check.
  if (hasButton && !validButton(event.button)) {
    log().error(fmt::format("pointer event dropped: button {} is not 0 to {}", event.button, kButtonCount - 1));
    return;
  }
  if (hasPosition && !(std::isfinite(event.position.x) && std::isfinite(event.position.y))) {
    log().error("pointer event dropped: its position is not a finite number");
    return;
  }
  if (afterFrames <= 0) {
    queue_.push_back(event);
    return;
  }
  // With no snapshot taken yet, afterFrames 2 gives due 2, which the third beginFrame takes.
  const std::uint64_t due = snapshots_ + static_cast<std::uint64_t>(afterFrames);
  // upper_bound inserts after entries with the same due snapshot, keeping their push order.
  const auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), due,
                                   [](std::uint64_t d, const Scheduled& s) { return d < s.snapshot; });
  scheduled_.insert(at, {due, event});
}

void Input::setScreen(int width, int height, float dpi) {
  screen_.width = std::max(width, 1);
  screen_.height = std::max(height, 1);
  screen_.dpi = dpi > 0 ? dpi : 96;
}

bool Input::apply(const PointerEvent& e) {
  switch (e.kind) {
    case PointerEvent::Kind::Move:
      position_ = e.position;
      present_ = true;
      return false;
    case PointerEvent::Kind::Leave:
      present_ = false;
      return false;
    case PointerEvent::Kind::Press:
      position_ = e.position;
      present_ = true;
      if (down_[e.button]) return false;  // a repeated press of a held button is only a move
      down_[e.button] = pressed_[e.button] = true;
      if (e.button == 0) pressPosition_ = e.position;
      return true;
    case PointerEvent::Kind::Release:
      position_ = e.position;
      // A release of a button that isn't held only moves the position, and the snapshot goes on to
      // the next event.
      if (!down_[e.button]) return false;
      down_[e.button] = false;
      released_[e.button] = true;
      return true;
  }
  return false;
}

void Input::beginFrame(World&) {
  // Due events join behind those held over from earlier frames, so older input is applied first.
  auto due = scheduled_.begin();
  while (due != scheduled_.end() && due->snapshot <= snapshots_) queue_.push_back((due++)->event);
  scheduled_.erase(scheduled_.begin(), due);

  const Vec2 before = position_;
  // The edge flags last one frame; down_ carries over until a release.
  std::fill(std::begin(pressed_), std::end(pressed_), false);
  std::fill(std::begin(released_), std::end(released_), false);
  std::size_t taken = 0;
  while (taken < queue_.size())
    if (apply(queue_[taken++])) break;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
  delta_ = position_ - before;
  ++snapshots_;
}

bool Input::pointerDown(int button) const { return validButton(button) && down_[button]; }
bool Input::pointerPressedThisFrame(int button) const { return validButton(button) && pressed_[button]; }
bool Input::pointerReleasedThisFrame(int button) const { return validButton(button) && released_[button]; }

TouchPhase Input::touchPhase() const {
  if (pressed_[0]) return TouchPhase::Began;
  // Tested before down_, which is already false in the frame of the release.
  if (released_[0]) return TouchPhase::Ended;
  if (!down_[0]) return TouchPhase::None;
  return delta_ == Vec2{0.0f} ? TouchPhase::Stationary : TouchPhase::Moved;
}

}  // namespace engine
