/*
 * Drives the engine from SDL: open() brings up the video system, the window and the GL renderers
 * in that order, then run() repeats events, engine step, drawing and pacing until something ends
 * the loop. Live events pass through pressKey(), pushPointer(), updateScreen() and setPaused(),
 * which also hand them to the recorder when one is set. With a replay player attached those paths
 * are cut off, and the player supplies both the input and the frame length. The browser build runs
 * browserFrame() in place of the loop. Renderers need the window's GL context, so teardown
 * reverses the order of open().
 */
#include "platform/desktop/desktop_host.hpp"

#include <SDL.h>
#include <epoxy/gl.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/frame_target.hpp"
#include "platform/desktop/replay_file.hpp"
#include "platform/desktop/scene_renderer.hpp"
#include "platform/desktop/sdl_events.hpp"
#include "platform/desktop/ui_renderer.hpp"
#include "platform/input/input.hpp"
#include "platform/media/bitmap.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/services.hpp"

namespace engine {
namespace {

[[maybe_unused]] constexpr double kScreenshotFrameSeconds = 1.0 / 60;  // unused in the browser
constexpr const char* kNoDisplay =
    "no display found ($DISPLAY and $WAYLAND_DISPLAY are unset); --screenshot and --bench work without one";

// The counters are unsigned, so from must not be later than to or the difference wraps. With from
// = 0 the result is the time since the counter's own zero, which handleEvents() uses to stamp
// keys.
double secondsBetween(std::uint64_t from, std::uint64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Samples of the scene's multisampled target: as asked, else none on a software renderer.
int frameTargetSamples(int asked) {
#ifdef __EMSCRIPTEN__
  (void)asked;
  return 0;  // WebGL cannot blit one into the canvas, which antialiases itself (Window)
#endif
  // An explicit request wins, even 0. Only a negative value asks the driver for its name, which
  // needs a current GL context, hence the call after Window::open().
  if (asked >= 0) return asked;
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
    if (renderer.find(software) != std::string::npos) return 0;
  return 4;
}

}  // namespace

struct DesktopHost::Renderers {
  explicit Renderers(int samples) : target(samples) {}
  FrameTarget target;
  SceneRenderer scene;
  UiRenderer ui;
  PointerTranslator pointer;
};

// The initializer of keyboard_ reads options_, not the moved-from parameter; this works because
// options_ is declared before keyboard_ in the class.
DesktopHost::DesktopHost(Engine& engine, DesktopOptions options)
    : engine_(engine), options_(std::move(options)), keyboard_(options_.keys) {}

DesktopHost::~DesktopHost() {
  // The engine outlives the host, so the callback that calls into SDL must be taken back before
  // SDL goes down.
  engine_.services().setClipboard({});
  renderers_.reset();  // GL objects go while the context lives
  window_.reset();
  // Stays false when SDL_Init failed, so a host given up that early does not quit SDL.
  if (sdlStarted_) SDL_Quit();
}

std::string DesktopHost::checkDisplay(const DesktopOptions& options) {
#ifdef __EMSCRIPTEN__
  (void)options;
  return {};  // the page's canvas
#endif
  // Being set is enough here, even to an empty value. An empty return string means that a window
  // can be tried.
  if (std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return {};
  if (options.screenshot.empty() && options.benchSeconds <= 0) return kNoDisplay;
  // SDL reads this hint while it initializes video, so checkDisplay() has to run before open() for
  // it to count.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  return {};
}

std::unique_ptr<DesktopHost> DesktopHost::open(Engine& engine, const DesktopOptions& options, std::string* error) {
  std::unique_ptr<DesktopHost> host(new DesktopHost(engine, options));
  // Returning nullptr also drops host, whose destructor undoes whatever had been started by then;
  // error may be null.
  const auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("cannot start the video system: ") + SDL_GetError());
  host->sdlStarted_ = true;
  // Controllers are optional: a failure here is logged and the start goes on.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log().warning(std::string("no game controllers: ") + SDL_GetError());
  // SDL falls back to drawing nowhere when no display is found; a player would see nothing.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy";
  // An invisible driver is accepted for screenshots and benches, or when SDL_VIDEODRIVER shows
  // that it was chosen on purpose.
  if (invisible && options.screenshot.empty() && options.benchSeconds <= 0 && !std::getenv("SDL_VIDEODRIVER"))
    return fail(kNoDisplay);
  WindowOptions windowOptions = options.window;
  if (!options.screenshot.empty() || options.benchSeconds > 0) windowOptions.vsync = false;  // as fast as it renders
#ifdef __EMSCRIPTEN__
  windowOptions.samples = options.samples >= 0 ? options.samples : 4;
#endif
  host->window_ = Window::open(windowOptions, error);
  // Window::open() was handed error directly, so fail() is not used here.
  if (!host->window_) return nullptr;
  host->renderers_ = std::make_unique<Renderers>(frameTargetSamples(options.samples));
  if (!host->renderers_->scene.init()) return fail(host->renderers_->scene.error());
  if (!host->renderers_->ui.init(options.font, options.boldFont)) return fail(host->renderers_->ui.error());
  log().info(fmt::format("OpenGL {} on {} ({} video)", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                         reinterpret_cast<const char*>(glGetString(GL_RENDERER)), driver));
  // A window of a desktop session has the desktop's clipboard; SDL's own stand-in
  // (offscreen, dummy) reaches no other program.
  if (!invisible)
    engine.services().setClipboard([](std::string_view text) { return SDL_SetClipboardText(std::string(text).c_str()) == 0; });
  // Gives the engine's Input a screen size and density before the first frame.
  host->updateScreen();
  return host;
}

bool DesktopHost::timed() const {
  return !options_.screenshot.empty() || options_.benchSeconds > 0 || frameTimeDisplay_;
}

#ifdef __EMSCRIPTEN__
// The browser calls one frame per display refresh and shows it itself (no swap, no pacing).
int DesktopHost::run() {
  // A rate of 0 follows the browser's animation frames, and the final true makes the call unwind
  // the stack instead of returning. The host must therefore stay alive after run() has been left.
  emscripten_set_main_loop_arg([](void* host) { static_cast<DesktopHost*>(host)->browserFrame(); }, this, 0, true);
  return 0;
}

void DesktopHost::browserFrame() {
  if (!handleEvents() || engine_.services().quitRequested()) {
    // No code after the loop gets to run in the browser, so the shutdown that run() does at its
    // end on the desktop happens here.
    emscripten_cancel_main_loop();
    engine_.shutdown();
    return;
  }
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // The first frame has no predecessor and is given 1/60 s, so loading time does not reach the
  // game as one huge step.
  const double realSeconds = lastFrame_ == 0 ? 1.0 / 60 : secondsBetween(lastFrame_, now);
  if (lastFrame_ != 0) report_.worstFrame = std::max(report_.worstFrame, realSeconds);
  lastFrame_ = now;
  times_.frameBegins();
  if (options_.beforeFrame) options_.beforeFrame();
  engine_.frame(realSeconds);
  if (recorder_) recorder_->frame(realSeconds);
  keyboard_.frameDone();
  renderFrame();
  ++report_.frames;
}
#else
int DesktopHost::run() {
  const bool screenshot = !options_.screenshot.empty();
  const bool bench = options_.benchSeconds > 0;
  std::uint64_t last = SDL_GetPerformanceCounter();
  const std::uint64_t started = last;
  int frame = 0;
  for (;;) {
    // frame counts finished frames, so frame + 1 is the number, from 1, of the one about to run.
    // Scripted steps are pushed before handleEvents() for that frame.
    if (screenshot && !player_) pushMouseSteps(options_.mouse, frame + 1, *window_);
    if (!handleEvents() || engine_.services().quitRequested()) break;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    double realSeconds = screenshot ? kScreenshotFrameSeconds : (frame == 0 ? 1.0 / 60 : secondsBetween(last, now));
    // Wall time, even in screenshot mode, where the engine is told a fixed 1/60 s.
    if (frame > 0) report_.worstFrame = std::max(report_.worstFrame, secondsBetween(last, now));
    last = now;
    if (player_) {
      // Comes after handleEvents(), so closing the window still ends a replay. An empty result
      // means the recording is over; otherwise its frame length replaces the measured one.
      const std::optional<double> replayed = player_->nextFrame(engine_.world(), engine_.input(), keyboard_);
      if (!replayed) break;
      realSeconds = *replayed;
    }
    times_.frameBegins();
    if (options_.beforeFrame) options_.beforeFrame();
    // A press for frame 3 is applied when frame is 2 and stamped 2/60 s, about 0.033, keeping key
    // times on the same fixed clock as the frames.
    for (const KeyPress& press : options_.presses)
      if (screenshot && !player_ && press.frame == frame + 1) pressKey(press.key, frame * kScreenshotFrameSeconds);
    engine_.frame(realSeconds);
    // Recorded after the events of this frame, so they precede its frame time in the order the
    // recorder receives them.
    if (recorder_) recorder_->frame(realSeconds);
    keyboard_.frameDone();
    renderFrame();
    ++frame;
    ++report_.frames;
    const bool lastFrame = (screenshot && frame >= options_.frames) ||
                           (bench && secondsBetween(started, SDL_GetPerformanceCounter()) >= options_.benchSeconds);
    // The last screenshot frame is left unswapped, because the contents of the back buffer are
    // undefined after a swap and target.read() still needs them.
    if (!(screenshot && lastFrame)) window_->swap();
    if (timed()) {
      // GL only queues work; waiting for the GPU makes the measured time include the drawing
      // itself.
      glFinish();
      times_.frameEnds();
    }
    if (lastFrame) break;
    if (!screenshot && !bench) pace(now, player_ ? realSeconds : 0);  // a replay keeps its recorded pace
  }
  report_.seconds = secondsBetween(started, SDL_GetPerformanceCounter());
  // Must be taken before measureOnePass(), which clears times_ and refills it with its own frames.
  report_.timed = times_.summary();
  if (bench) measureOnePass();
  int status = 0;
  std::string error;
  if (screenshot && !writePng(options_.screenshot, renderers_->target.read(), &error)) {
    log().error(error);
    status = 1;
  }
  engine_.shutdown();
  return status;
}
#endif

// The floor a frame of this size cannot go below: a clear, one full-screen pass, the swap.
void DesktopHost::measureOnePass() {
  times_.clear();
  const int w = window_->drawableWidth(), h = window_->drawableHeight();
  const std::uint64_t started = SDL_GetPerformanceCounter();
  // Lasts as long as the bench but at most five seconds: a 2 s bench adds 2 s, a 60 s bench adds
  // 5.
  while (secondsBetween(started, SDL_GetPerformanceCounter()) < std::min(options_.benchSeconds, 5.0)) {
    times_.frameBegins();
    renderers_->scene.renderOnePass(w, h);
    window_->swap();
    glFinish();
    times_.frameEnds();
  }
  report_.onePass = times_.summary();
}

bool DesktopHost::handleEvents() {
  SDL_Event e;
  const bool screenshot = !options_.screenshot.empty();
  // Empties the whole queue each frame. Pointer, controller plugging and controller keys get an
  // event in that order, and the first to take it ends its handling; the switch sees the rest.
  while (SDL_PollEvent(&e)) {
    if (player_) {
      if (!watchDuringReplay(e)) return false;
      continue;
    }
    if (renderers_->pointer.translate(e, *window_, [this](const PointerEvent& p) { pushPointer(p); })) continue;
    if (gamepads_.plug(e)) continue;
    if (const auto key = gamepads_.map(e, engine_.world())) {
      pressKey(*key, secondsBetween(0, SDL_GetPerformanceCounter()));
      continue;
    }
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_KEYDOWN:
        // A held key counts once; the system's auto-repeat is dropped.
        if (e.key.repeat) break;
        // F11 and F3 are taken before mappedKey(), so they reach neither the game nor a recording.
        if (e.key.keysym.sym == SDLK_F11) {
          window_->toggleFullscreen();
        } else if (e.key.keysym.sym == SDLK_F3) {
          if (frameTimeDisplay_) frameTimeDisplay_.reset();
          else frameTimeDisplay_ = std::make_unique<FrameTimeDisplay>(engine_.input());
        } else if (const auto key = mappedKey(e.key)) {
          pressKey(*key, secondsBetween(0, SDL_GetPerformanceCounter()));
        }
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            updateScreen();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
#ifdef __EMSCRIPTEN__
          case SDL_WINDOWEVENT_HIDDEN:  // the tab or the phone's browser went to the background
#endif
            // Screenshot runs ignore focus, so that their outcome does not depend on what else the
            // desktop is doing.
            if (!screenshot) setPaused(true);
            break;
#ifdef __EMSCRIPTEN__
          case SDL_WINDOWEVENT_SHOWN:
#endif
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!screenshot) setPaused(false);
            break;
          default: break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
      default: break;
    }
  }
  return true;
}

// A replay's input comes from the file; the window can only end it, or go fullscreen.
bool DesktopHost::watchDuringReplay(const SDL_Event& e) {
  if (e.type == SDL_QUIT) return false;
  if (e.type != SDL_KEYDOWN || e.key.repeat) return true;
  if (e.key.keysym.sym == SDLK_F11) window_->toggleFullscreen();
  // Escape stops the replay; any other key leaves it running.
  return e.key.keysym.sym != SDLK_ESCAPE;
}

void DesktopHost::pressKey(MappedKey key, double seconds) {
  if (recorder_) recorder_->record(ReplayEvent::ofKey(key, seconds));
  keyboard_.keyDown(key, seconds, engine_.world(), engine_.input());
}

void DesktopHost::pushPointer(const PointerEvent& event) {
  if (recorder_) recorder_->record(ReplayEvent::ofPointer(event));
  engine_.input().push(event);
}

void DesktopHost::updateScreen() {
  if (player_) return;  // the replay sets the screen the recording had
  float dpi = 0;
  // SDL answers with a negative index on failure; display 0 is used then.
  const int display = std::max(SDL_GetWindowDisplayIndex(window_->handle()), 0);
  // Written as !(dpi > 0) so that NaN falls back to 96 as well as zero and negative values.
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) dpi = 96;
  engine_.input().setScreen(window_->drawableWidth(), window_->drawableHeight(), dpi);
  if (recorder_) recorder_->record(ReplayEvent::ofScreen(engine_.input().screen()));
}

void DesktopHost::setPaused(bool paused) {
  // Minimizing can raise both a minimized and a focus-lost event; only the first gets past this
  // line.
  if (paused == paused_) return;
  paused_ = paused;
  if (recorder_) recorder_->record(ReplayEvent::ofPause(paused));
  if (onApplicationPause) onApplicationPause(paused);
}

void DesktopHost::renderFrame() {
  const int w = window_->drawableWidth(), h = window_->drawableHeight();
  // A window without drawable area is skipped, and the report keeps the counts of the last frame
  // drawn.
  if (w <= 0 || h <= 0) return;
  Renderers& r = *renderers_;
  // Has to precede the scene, whose dimming is read from the UI just prepared.
  r.ui.prepare(engine_.world(), w, h);
  r.scene.setDim(r.ui.sceneDim());
  r.target.beginScene(w, h);
  r.scene.render(engine_.world(), w, h);
  // Leaves the window's framebuffer bound, which the UI then draws into.
  r.target.endScene();
  r.ui.draw(w, h);
  if (frameTimeDisplay_) {
    frameTimeDisplay_->show(times_.recentLine());
    r.ui.render(frameTimeDisplay_->world(), w, h);
  }
  report_.drawCalls = r.scene.stats().drawCalls + r.ui.drawCalls();
  report_.instances = r.scene.stats().instances;
}

// Vsync paces the frames; this holds them to the game's target frame rate when that is
// below the display's, and to just above the display's rate where vsync does not block
// (virtual displays), so that an idle game never spins a core.
void DesktopHost::pace(std::uint64_t frameStart, double atLeast) {
  SDL_DisplayMode mode;
  const int display = std::max(SDL_GetWindowDisplayIndex(window_->handle()), 0);
  const int refresh = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  const int target = engine_.services().targetFrameRate();
  // On a 60 Hz display a target of 30 gives a budget of 33.3 ms. With no target, or one of 60 and
  // above, the rate is 63 and the budget 15.9 ms, shorter than a refresh, so vsync stays in
  // charge.
  const double rate = target > 0 && target < refresh ? target : refresh * 1.05;
  const double budget = std::max(1.0 / rate, atLeast);
  for (;;) {
    const double left = budget - secondsBetween(frameStart, SDL_GetPerformanceCounter());
    if (left <= 0) break;
    // Sleeps until about 1 ms before the deadline, since a delay may overrun: 10 ms left sleeps 9.
    // Within the last 2 ms it only yields and checks again.
    SDL_Delay(left > 0.002 ? static_cast<Uint32>((left - 0.001) * 1000) : 0);
  }
}

}  // namespace engine
