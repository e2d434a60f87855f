// The sounds as the game scene plays them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/settings.hpp"
#include "runner/playermuving.hpp"
#include "scenes/build_list.hpp"
#include "shell/soundmanager.hpp"
#include "shell/uimanager.hpp"

namespace {

class SceneSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    railrun::registerBuildList(engine.scenes());
    engine.settings().setInt("hd", 1);
    engine.settings().setInt("setting", 1);
    engine.scenes().loadNow(4);
    frames(300);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
  }
  // A run in progress, on a ghost runner that nothing stops.
  Playermuving& running() {
    UImanager::uimanager->play();
    frames(150);
    Playermuving* runner = Playermuving::player;
    runner->capsule()->setEnabled(false);
    return *runner;
  }
  bool played(const std::string& clip) {
    for (const engine::PlayRecord& r : engine.audio().played())
      if (r.clip == clip) return true;
    return false;
  }

  engine::Engine engine;  // settings in memory
};

TEST_F(SceneSoundsTest, EachMovePlaysItsOwnClip) {
  struct Case {
    const char* move;
    std::function<void(Playermuving&)> start;
    const char* clip;
  };
  const std::vector<Case> cases{
      {"lane change", [](Playermuving& p) { p.startRoutine(p.Muvingleft()); }, "slide"},
      {"jump", [](Playermuving& p) { p.Jump(); }, "jump"},
      {"roll", [](Playermuving& p) { p.startRoutine(p.Muvingdow()); }, "roll"},
  };
  Playermuving& runner = running();
  ASSERT_TRUE(Playermuving::isplay);
  for (const Case& c : cases) {
    frames(60);
    runner.alowjupm = true;
    engine.audio().clearPlayed();
    c.start(runner);
    frames(2);
    EXPECT_TRUE(played(c.clip)) << c.move << " plays \"" << c.clip << "\"";
    for (const Case& other : cases) {
      if (other.clip != std::string(c.clip)) {
        EXPECT_FALSE(played(other.clip)) << c.move << " plays " << other.clip;
      }
    }
  }
}

}  // namespace
