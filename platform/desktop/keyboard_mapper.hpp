#pragma once
// Keyboard play: keys become the pointer gestures a finger would make, queued on the
// engine's Input like any pointer events, so game logic sees swipes and taps and
// never the keyboard. Two keys press UI buttons found by object name instead.
//
//   Left/A, Right/D, Up/W/Space, Down/S   a swipe that way across ~30% of the screen
//   Shift pressed twice quickly            a double tap at the screen's centre
//   Esc                                    clicks the pause button, when it is shown
//   Enter                                  clicks the start button, when it is shown
//
// Swipes run from near the middle of the screen (clear of the top eighth, where touch
// input is ignored) over a few frames, each step longer than 1/15 of the screen's
// width, so a swipe registers on its first or second moving frame.

#include <string>

namespace engine {

class Input;
class World;

enum class MappedKey { Left, Right, Up, Down, Shift, Pause, Start };

struct KeyboardMapping {
  std::string pauseButton = "pause";        // object name of the pause button
  std::string startButton = "startbutton";  // object name of the start button
  double doublePressSeconds = 0.4;          // most real time between the two Shift presses
  int swipeFrames = 4;                      // frames from press to release
  float swipeLength = 0.3f;                 // fraction of the screen's width (or height)
};

class KeyboardMapper {
 public:
  explicit KeyboardMapper(KeyboardMapping mapping = {}) : mapping_(std::move(mapping)) {}

  // A key went down (not an auto-repeat) at `seconds` of real time. Gestures are queued
  // on input from the next frame on, behind gestures still playing; buttons are
  // clicked at once through world.
  void keyDown(MappedKey key, double seconds, World& world, Input& input);
  // Call once after each frame: queued gestures move on by a frame.
  void frameDone();

  const KeyboardMapping& mapping() const { return mapping_; }
  KeyboardMapping& mapping() { return mapping_; }

 private:
  void swipe(Input& input, float dx, float dy);
  bool clickButton(World& world, const std::string& name);

  KeyboardMapping mapping_;
  int busyFrames_ = 0;  // frames until the gestures queued so far have played
  double lastShift_ = -1e9;
};

}  // namespace engine
