/*
 * Checks the synthesised game sounds as plain sample data, without playing them. One set is made
 * on first use and shared, since the tests only read it, while the determinism test builds a
 * second set to compare against it. The other tests look clips up by name and measure their range,
 * loudness, length or loop seam.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/sounds.hpp"

namespace railrun {
namespace {

const GameSounds& sounds() {
  static const GameSounds made = makeGameSounds();
  return made;
}

TEST(GameSoundsTest, EverySoundIsMadeAudibleAndClean) {
  for (const char* name : {"backgroud", "police", "slide", "coin", "rung", "Getitem", "Uiclick", "PlayAgian",
                           "newhighscore", "maxspeed", "xe", "boostball"}) {
    engine::ClipPtr clip = sounds().find(name);
    ASSERT_NE(clip, nullptr) << name;
    ASSERT_FALSE(clip->samples().empty()) << name;
    double sum = 0;
    for (float x : clip->samples()) {
      ASSERT_TRUE(std::isfinite(x)) << name;
      ASSERT_LE(std::abs(x), 1.0f) << name;
      sum += double(x) * x;
    }
    // This is the root mean square of the clip. Pure silence gives 0, so the floor rejects a clip
    // that has samples but can hardly be heard.
    EXPECT_GT(std::sqrt(sum / clip->samples().size()), 0.02) << name;
  }
  EXPECT_EQ(sounds().clips.size(), 12u);
  EXPECT_EQ(sounds().find("nothing"), nullptr);
}

TEST(GameSoundsTest, SynthesisIsDeterministic) {
  const GameSounds again = makeGameSounds();
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(again.clips.size(), sounds().clips.size());
  for (std::size_t i = 0; i < again.clips.size(); ++i)
    EXPECT_EQ(again.clips[i]->samples(), sounds().clips[i]->samples()) << again.clips[i]->name();
}

TEST(GameSoundsTest, LoopsJoinWithoutASeam) {
  for (const char* name : {"backgroud", "boostball"}) {
    const auto& s = sounds().find(name)->samples();
    // The jump across the seam is no bigger than an ordinary step between samples.
    float largestStep = 0;
    // The step from the last sample to the first is left out here, as it is the one being judged.
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LT(std::abs(s.front() - s.back()), 0.05f) << name;
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 1.05f) << name;
  }
  EXPECT_GT(sounds().find("backgroud")->length(), 8.0) << "a few bars, not a jingle";
}

TEST(GameSoundsTest, CoinFitsItsEmitterSlot) {
  // Each coin emitter is stopped 0.5 s after it starts.
  EXPECT_LE(sounds().find("coin")->length(), 0.5);
}

}  // namespace
}  // namespace railrun
