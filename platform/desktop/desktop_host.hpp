#pragma once
// Runs an Engine in a desktop window: SDL events to the engine's Input (pointer,
// touch, keyboard gestures), one engine frame per displayed frame, then the 3D scene
// and the UI drawn, paced by vsync and the game's target frame rate. F11 toggles
// fullscreen. Losing the window's focus reports an application pause, regaining it
// the return. At quit the engine saves the stored settings.
//
// Screenshot mode runs a fixed number of frames of exactly 1/60 s, optionally pressing
// scripted keys on the way, writes the last one as a PNG and stops: deterministic
// pictures of any screen for tests and docs. Bench mode runs unpaced frames for a
// while, then as many one-pass frames, for their cost. Both, and the frame-time display
// (F3), time each frame with the GPU finished (frame_times.hpp).
//
// Game controllers play through the keyboard mapper's keys (gamepad_mapper.hpp). A
// replay writer, when given, records everything that enters the engine; a replay
// player, when given, takes the place of the player's input and the clock.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/font_atlas.hpp"
#include "platform/desktop/frame_time_display.hpp"
#include "platform/desktop/frame_times.hpp"
#include "platform/desktop/gamepad_mapper.hpp"
#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/desktop/scripted_mouse.hpp"
#include "platform/desktop/window.hpp"

namespace engine {

class Engine;
class ReplayPlayer;
class ReplayWriter;
struct PointerEvent;

struct DesktopOptions {
  WindowOptions window;
  // Anti-aliasing samples per pixel; 0 for none; -1: 4 on a graphics card, none on a
  // software renderer, where they cost more than the rest of the frame (the browser
  // hides which it is: there -1 is 4, done by the canvas).
  int samples = -1;
  std::filesystem::path font = kDefaultFont;
  std::filesystem::path boldFont = kDefaultBoldFont;
  KeyboardMapping keys;
  std::filesystem::path screenshot;  // screenshot mode when set
  int frames = 1;                    // frames before the screenshot
  std::vector<KeyPress> presses;     // screenshot mode: keys pressed on the way
  double benchSeconds = 0;           // bench mode when above 0
  // Called before every engine frame (a bench's autoplay bot plays here).
  std::function<void()> beforeFrame;
  std::vector<MouseStep> mouse;      // screenshot mode: mouse steps on the way
};

class DesktopHost {
 public:
  // Opens the window and the renderers over engine (which must outlive the host);
  // nullptr with a one-line reason in *error.
  static std::unique_ptr<DesktopHost> open(Engine& engine, const DesktopOptions& options, std::string* error);
  // Before anything else opens (sound, files): why no window can be shown, or empty.
  // Screenshots and benches without a display draw offscreen, without probing for one.
  static std::string checkDisplay(const DesktopOptions& options);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Runs until the window is closed or the game quits; returns the exit status
  // (non-zero when a screenshot could not be written). In the browser it hands the
  // loop to the page's animation frames and never returns: what the caller made stays.
  int run();

  // Called with true when the window loses focus (or the app goes to the background)
  // and false when it comes back; only on a change. Set by the program's wiring.
  std::function<void(bool paused)> onApplicationPause;
  KeyboardMapper& keyboard() { return keyboard_; }
  // Records every later input, screen change, pause and frame time to writer (not owned;
  // null stops recording).
  void recordTo(ReplayWriter* writer) { recorder_ = writer; }
  // Plays player's frames instead of the player's input and the clock; the program then
  // ends with the replay, and the window's input can only stop it (close, Esc).
  void playFrom(ReplayPlayer* player) { player_ = player; }

  // What the run cost, for reports and benchmarks.
  struct Report {
    long frames = 0;
    double seconds = 0;     // wall time of those frames
    double worstFrame = 0;  // longest frame, seconds
    int drawCalls = 0;      // of the last frame, scene and UI
    int instances = 0;      // objects drawn in the last frame, shadow blobs included
    FrameTimes::Summary timed;    // the timed frames (screenshot and bench modes)
    FrameTimes::Summary onePass;  // bench mode: a clear and one full-screen pass a frame
  };
  const Report& report() const { return report_; }

 private:
  struct Renderers;
  DesktopHost(Engine& engine, DesktopOptions options);
  bool handleEvents();  // false: quit
  bool watchDuringReplay(const SDL_Event& e);  // false: stop
  void pressKey(MappedKey key, double seconds);
  void pushPointer(const PointerEvent& event);
  void renderFrame();
  void setPaused(bool paused);
  void updateScreen();  // the window's drawable size and density to the engine's Input
  void pace(std::uint64_t frameStart, double atLeast);  // atLeast: seconds the frame should last
  bool timed() const;  // frames end with glFinish and are measured
  void measureOnePass();
#ifdef __EMSCRIPTEN__
  void browserFrame();
  std::uint64_t lastFrame_ = 0;
#endif

  Engine& engine_;
  DesktopOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderers> renderers_;
  KeyboardMapper keyboard_;
  FrameTimes times_;
  std::unique_ptr<FrameTimeDisplay> frameTimeDisplay_;  // while F3 shows it
  GamepadMapper gamepads_;
  ReplayWriter* recorder_ = nullptr;
  ReplayPlayer* player_ = nullptr;
  bool paused_ = false;
  bool sdlStarted_ = false;
  Report report_;
};

}  // namespace engine
