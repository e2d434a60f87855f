// A finger on a phone-shaped window plays the real game scene: SDL's touch events go
// through the same translation as the window's, and the game's swipe and tap rules read
// them as the pointer.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/anim/animator.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/sdl_events.hpp"
#include "platform/desktop/window.hpp"
#include "tests/desktop/offscreen_window.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/headless_host.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/rect_transform.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "scenes/build_list.hpp"
#include "shell/managerdata.hpp"
#include "shell/uimanager.hpp"

namespace engine {
namespace {

constexpr int kWidth = 390, kHeight = 844;

class TouchGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window = offscreenWindow(kWidth, kHeight); }

  void SetUp() override {
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->drawableWidth(), kWidth);
    resetClassState();
    log().setEcho(false);
    EngineOptions options;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    host = std::make_unique<HeadlessHost>(options, 1.0 / 60);
    railrun::registerBuildList(host->engine().scenes());
    host->engine().settings().setInt("hd", 1);
    host->engine().scenes().loadNow(4);
  }

  World& world() { return host->world(); }
  void run(int frames) { host->run(frames); }
  bool runUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) run(1);
    return done();
  }

  // A finger event at a fraction of the window (x right, y down, as SDL gives them).
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    pointer.translate(e, *window, world().input());
  }
  // Down, moved over four frames, up: a flick of the first finger.
  void swipe(float dx, float dy) {
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.6f);
    for (int i = 1; i <= 4; ++i) {
      run(1);
      finger(SDL_FINGERMOTION, 1, 0.5f + dx * i / 4, 0.6f + dy * i / 4);
    }
    run(1);
    finger(SDL_FINGERUP, 1, 0.5f + dx, 0.6f + dy);
    run(1);
  }
  void tapAt(float x, float y, SDL_FingerID id = 1) {
    finger(SDL_FINGERDOWN, id, x, y);
    run(1);
    finger(SDL_FINGERUP, id, x, y);
    run(1);
  }
  // Taps the centre of a shown button, in window fractions.
  bool tapButton(const char* name) {
    GameObject* o = world().find(name);
    auto* rect = o ? o->getComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    const Vec2 centre = rect->screenRect().centre();  // pixels, origin bottom left
    tapAt(centre.x / kWidth, 1 - centre.y / kHeight);
    return true;
  }
  // Taps PLAY and waits for the run; the runner is then a ghost, so only the test's
  // gestures change what it does.
  void startRun() {
    ASSERT_TRUE(runUntil([this] { return world().find("startbutton") != nullptr; }, 600));
    ASSERT_TRUE(tapButton("startbutton"));
    ASSERT_TRUE(runUntil([] { return Playermuving::isplay.get(); }, 300)) << "a tap on PLAY starts a run";
    ASSERT_TRUE(runUntil([] { return Playermuving::speedmuving > 15; }, 300));
    Playermuving& runner = *Playermuving::player;
    runner.capsule()->setEnabled(false);
    runner.rb->setUseGravity(false);
    run(30);
  }
  float runnerX() { return Playermuving::player->transform().position().x; }
  bool animBool(const char* name) { return Playermuving::player->animationPlayer->getBool(name); }

  static inline Window* window = nullptr;
  std::unique_ptr<HeadlessHost> host;
  PointerTranslator pointer;
};

TEST_F(TouchGame, SwipesInEveryDirectionMoveTheRunner) {
  startRun();
  const float x = runnerX();
  swipe(0.3f, 0);  // toward the screen's right
  run(30);
  EXPECT_NEAR(runnerX(), x + 2.5f, 0.05f);
  swipe(-0.3f, 0);
  run(30);
  EXPECT_NEAR(runnerX(), x, 0.05f);
  swipe(0, -0.15f);  // up the screen
  EXPECT_TRUE(runUntil([this] { return animBool("jump"); }, 10)) << "a swipe up jumps";
  run(60);
  swipe(0, 0.15f);
  EXPECT_TRUE(runUntil([this] { return animBool("nam"); }, 10)) << "a swipe down rolls";
}

TEST_F(TouchGame, ADoubleTapTakesAHoverboard) {
  startRun();
  managerdata::manager->savevan(1);
  UImanager::getvan = true;
  const int boards = managerdata::manager->getvan();
  tapAt(0.5f, 0.6f);
  run(4);
  tapAt(0.5f, 0.6f);
  run(10);
  EXPECT_TRUE(Manageritem::van);
  EXPECT_EQ(managerdata::manager->getvan(), boards - 1);
}

TEST_F(TouchGame, ASecondFingerDuringASwipeIsIgnored) {
  startRun();
  const float x = runnerX();
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.6f);
  run(1);
  finger(SDL_FINGERDOWN, 2, 0.2f, 0.3f);  // a thumb lands, and slides the other way
  finger(SDL_FINGERMOTION, 2, 0.0f, 0.3f);
  run(1);
  for (int i = 1; i <= 4; ++i) {
    finger(SDL_FINGERMOTION, 1, 0.5f + 0.3f * i / 4, 0.6f);
    run(1);
  }
  finger(SDL_FINGERUP, 2, 0.0f, 0.3f);
  finger(SDL_FINGERUP, 1, 0.8f, 0.6f);
  run(40);
  EXPECT_NEAR(runnerX(), x + 2.5f, 0.05f) << "one lane to the right, as the first finger swiped";
}

}  // namespace
}  // namespace engine
