// The sounds as the game scene plays them: each move's own clip, and the coin's
// climbing pitch kept on the notes of the music's key.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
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

// The strongest MIDI note of samples [from, to) seconds, by Goertzel's filter at each note.
int strongestNote(const std::vector<float>& s, double from, double to) {
  int best = 0;
  double bestPower = -1;
  for (int midi = 48; midi <= 108; ++midi) {
    const double hz = 440 * std::exp2((midi - 69) / 12.0), k = 2 * std::cos(2 * std::numbers::pi * hz / 44100);
    double s1 = 0, s2 = 0;
    for (std::size_t i = std::size_t(from * 44100); i < std::size_t(to * 44100) && i < s.size(); ++i) {
      const double s0 = s[i] + k * s1 - s2;
      s2 = s1, s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    if (power > bestPower) bestPower = power, best = midi;
  }
  return best;
}

TEST_F(SceneSoundsTest, CoinsClimbOnTheNotesOfTheMusicsKey) {
  ASSERT_NE(Soundmanager::soundmanager, nullptr);
  ASSERT_NE(Soundmanager::soundmanager->coin, nullptr);
  const engine::ClipPtr& coin = Soundmanager::soundmanager->coin->clip();
  ASSERT_NE(coin, nullptr);
  // The ding's short note, then its long one.
  const int notes[] = {strongestNote(coin->samples(), 0.0, 0.04), strongestNote(coin->samples(), 0.1, 0.2)};
  auto inCMajor = [](int midi) {
    const int degree = ((midi % 12) + 12) % 12;
    return degree == 0 || degree == 2 || degree == 4 || degree == 5 || degree == 7 || degree == 9 || degree == 11;
  };
  float lowest = 10, highest = 0;
  // A run of coins longer than the climb: it wraps at least once.
  for (int c = 1; c <= 24; ++c) {
    Soundmanager::soundmanager->PlayCoinSound();
    const float pitch = Soundmanager::pitchsound;
    lowest = std::min(lowest, pitch);
    highest = std::max(highest, pitch);
    const double semitones = 12 * std::log2(pitch);
    EXPECT_NEAR(semitones, std::round(semitones), 0.05) << "coin " << c << " in tune, pitch " << pitch;
    for (int note : notes) {
      const int played = note + static_cast<int>(std::lround(semitones));
      EXPECT_TRUE(inCMajor(played)) << "coin " << c << " plays MIDI " << played << " at pitch " << pitch;
    }
    // Each coin emitter is stopped 0.5 s after it starts: the clip ends before.
    EXPECT_LE(coin->length() / pitch, 0.5) << "coin " << c << " at pitch " << pitch;
  }
  EXPECT_GE(highest / lowest, 1.9f) << "the coins climb about an octave";
  EXPECT_LE(highest / lowest, 2.1f) << "and start over";
}

}  // namespace
