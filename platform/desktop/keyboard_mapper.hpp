#pragma once
// Keyboard play. While a screen that takes the keyboard is shown (one with a main
// button, platform/ui/key_navigation.hpp), keys work its buttons; otherwise they become
// the pointer gestures a finger would make, queued on the engine's Input like any
// pointer events, so game logic sees swipes and taps and never the keyboard.
//
//   key                  on a screen                    in a run
//   Left/A Right/D       focus to the next button       a swipe that way across ~30%
//   Up/W Down/S            that way                       of the screen
//   Space                press the focused button,      a swipe up
//   Enter                  else the main one            the run's action button
//   Esc                  the back button, when there is one (a run's: pause)
//   Shift twice quickly  nothing                        a double tap at the centre
//
// Swipes run from near the middle of the screen (clear of the top eighth, where touch
// input is ignored) over a few frames, each step longer than 1/15 of the screen's
// width, so a swipe registers on its first or second moving frame.

#include "platform/ui/key_navigation.hpp"

namespace engine {

class Input;
class World;

enum class MappedKey { Left, Right, Up, Down, Space, Enter, Escape, Shift };

// A key pressed by a script (screenshot mode) just before frame `frame` (1 = the first).
struct KeyPress {
  int frame;
  MappedKey key;
};

struct KeyboardMapping {
  double doublePressSeconds = 0.4;  // most real time between the two Shift presses
  int swipeFrames = 4;              // frames from press to release
  float swipeLength = 0.3f;         // fraction of the screen's width (or height)
};

class KeyboardMapper {
 public:
  explicit KeyboardMapper(KeyboardMapping mapping = {}) : mapping_(mapping) {}

  // A key went down (not an auto-repeat) at `seconds` of real time. Gestures are queued
  // on input from the next frame on, behind gestures still playing; buttons are
  // clicked at once.
  void keyDown(MappedKey key, double seconds, World& world, Input& input);
  // Call once after each frame: queued gestures move on by a frame.
  void frameDone();

  const KeyboardMapping& mapping() const { return mapping_; }
  KeyboardMapping& mapping() { return mapping_; }

 private:
  void onScreen(MappedKey key);
  void inRun(MappedKey key, double seconds, Input& input);
  void swipe(Input& input, float dx, float dy);

  KeyboardMapping mapping_;
  KeyNavigation navigation_;
  int busyFrames_ = 0;  // frames until the gestures queued so far have played
  double lastShift_ = -1e9;
};

}  // namespace engine
