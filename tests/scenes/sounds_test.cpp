#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>
#include <vector>

#include "scenes/sounds.hpp"

namespace railrun {
namespace {

const GameSounds& sounds() {
  static const GameSounds made = makeGameSounds();
  return made;
}

const std::vector<const char*> kClips{"backgroud", "police", "slide",     "jump",         "roll",     "coin", "rung",
                                     "Getitem",   "Uiclick", "PlayAgian", "newhighscore", "maxspeed", "xe",   "boostball"};

double dB(double ratio) { return 20 * std::log10(ratio); }

// The loudest RMS over windows of `seconds`.
double loudestWindowRms(const std::vector<float>& s, double seconds, float volume) {
  const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(seconds * 44100));
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += double(s[i]) * s[i];
    if (i >= window) sum -= double(s[i - window]) * s[i - window];
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(std::max(loudest, 0.0) / double(std::min(window, s.size()))) * volume;
}

TEST(GameSoundsTest, EverySoundIsMadeAudibleAndClean) {
  for (const char* name : kClips) {
    engine::ClipPtr clip = sounds().find(name);
    ASSERT_NE(clip, nullptr) << name;
    ASSERT_FALSE(clip->samples().empty()) << name;
    double sum = 0;
    for (float x : clip->samples()) {
      ASSERT_TRUE(std::isfinite(x)) << name;
      ASSERT_LE(std::abs(x), 1.0f) << name;
      sum += double(x) * x;
    }
    EXPECT_GT(std::sqrt(sum / clip->samples().size()), 0.02) << name;
  }
  EXPECT_EQ(sounds().clips.size(), kClips.size());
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

TEST(GameSoundsTest, OneShotsStartAndEndInSilence) {
  // A tone cut off by the clip's end, or begun without an attack, clicks.
  for (const char* name : kClips) {
    const engine::ClipPtr clip = sounds().find(name);
    if (clip->name() == "backgroud" || clip->name() == "boostball") continue;  // loops
    const auto& s = clip->samples();
    float peak = 0, tail = 0;
    for (float x : s) peak = std::max(peak, std::abs(x));
    for (std::size_t i = s.size() - 44; i < s.size(); ++i) tail = std::max(tail, std::abs(s[i]));
    EXPECT_LT(std::abs(s.front()), 1e-3f * peak) << name;
    EXPECT_LT(dB(tail / peak), -60.0) << name << ": its last millisecond";
  }
}

// The moves' sounds answer the swipe: short, and at their level within a few ms.
TEST(GameSoundsTest, MoveSoundsAreShortAndCrisp) {
  for (const char* name : {"slide", "jump", "roll"}) {
    ASSERT_NE(sounds().find(name), nullptr) << name;
    const auto& s = sounds().find(name)->samples();
    EXPECT_LE(sounds().find(name)->length(), 0.25) << name;
    const std::size_t window = 88;  // 2 ms
    std::vector<double> rms;
    for (std::size_t at = 0; at + window <= s.size(); at += window / 4) {
      std::vector<float> part(s.begin() + at, s.begin() + at + window);
      rms.push_back(loudestWindowRms(part, 0.002, 1));
    }
    const double loudest = *std::max_element(rms.begin(), rms.end());
    const auto reached = std::find_if(rms.begin(), rms.end(), [&](double r) { return r >= loudest / 2; });
    const double attackMs = double(reached - rms.begin()) * 0.5;
    std::printf("%-6s reaches half its level at %.1f ms\n", name, attackMs);
    EXPECT_LE(attackMs, 5.0) << name;
  }
  EXPECT_NE(sounds().find("slide")->samples(), sounds().find("jump")->samples());
  EXPECT_NE(sounds().find("slide")->samples(), sounds().find("roll")->samples());
  EXPECT_NE(sounds().find("jump")->samples(), sounds().find("roll")->samples());
}

// ---- the mix ---------------------------------------------------------------

// Each clip at its scene volume: the table the mix is tuned by. No effect is buried
// under the music: its loudest 50 ms sit a few dB over the music's RMS.
TEST(GameSoundsTest, EachClipsLevelAtItsSceneVolume) {
  const auto& music = sounds().find("backgroud")->samples();
  const double musicRms = loudestWindowRms(music, double(music.size()) / 44100, GameSounds::volume("backgroud"));
  std::printf("%-13s %10s %10s %14s\n", "clip", "peak dBFS", "RMS dBFS", "50 ms max dBFS");
  for (const char* name : kClips) {
    const auto& s = sounds().find(name)->samples();
    const float volume = GameSounds::volume(name);
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::abs(x) * volume);
    const double rms = loudestWindowRms(s, double(s.size()) / 44100, volume);
    const double loudest = loudestWindowRms(s, 0.05, volume);
    std::printf("%-13s %+10.1f %+10.1f %+14.1f\n", name, dB(peak), dB(rms), dB(loudest));
    if (std::string_view(name) != "backgroud") {
      EXPECT_GT(dB(loudest), dB(musicRms) + 3) << name;
    }
  }
}

struct Layer {
  const char* clip;
  double at;  // seconds after the first layer starts
  float pitch = 1;
};

// A run of coins `gap` seconds apart, climbing through the coin's pitches.
std::vector<Layer> coinRun(int coins, double gap) {
  const std::vector<float> pitches = GameSounds::coinPitches();
  std::vector<Layer> run;
  for (int i = 0; i < coins; ++i) run.push_back({"coin", i * gap, pitches[std::size_t(i) % pitches.size()]});
  return run;
}

// The loudest sample of the layers, at their scene volumes, summed over the music
// wherever in its loop they start (every sixteenth of a beat at 144 bpm).
float loudestOverMusic(const std::vector<Layer>& layers) {
  const auto& music = sounds().find("backgroud")->samples();
  const float musicVolume = GameSounds::volume("backgroud");
  std::vector<float> effects;
  for (const Layer& l : layers) {
    const auto& s = sounds().find(l.clip)->samples();
    const std::size_t start = static_cast<std::size_t>(l.at * 44100);
    const std::size_t length = static_cast<std::size_t>(double(s.size() - 1) / l.pitch);
    effects.resize(std::max(effects.size(), start + length));
    for (std::size_t i = 0; i < length; ++i) {  // resampled as the output plays it
      const double at = double(i) * l.pitch;
      const std::size_t k = static_cast<std::size_t>(at);
      const double x = s[k] + (at - double(k)) * (s[k + 1] - s[k]);
      effects[start + i] += static_cast<float>(x) * GameSounds::volume(l.clip);
    }
  }
  const std::size_t step = static_cast<std::size_t>(44100 * 60.0 / 144 / 16);
  float loudest = 0;
  for (std::size_t offset = 0; offset < music.size(); offset += step)
    for (std::size_t i = 0; i < effects.size(); ++i)
      loudest = std::max(loudest, std::abs(effects[i] + musicVolume * music[(offset + i) % music.size()]));
  return loudest;
}

TEST(GameSoundsTest, TheLoudestSumsKeepHeadroom) {
  struct Case {
    const char* what;
    std::vector<Layer> layers;
  };
  std::vector<Case> cases{{"a stumble with its siren", {{"rung", 0}, {"police", 0}}}};
  // A lane's coins are 2 m apart: gaps from a fast run to a slow one.
  for (double gap : {0.07, 0.1, 0.15}) {
    std::vector<Layer> coins = coinRun(5, gap);
    cases.push_back({"five coins", coins});
    coins.push_back({"maxspeed", 0});
    coins.push_back({"boostball", 0});
    cases.push_back({"a boost with coins", coins});
  }
  // A move at each coin of a run, the moves in quick succession.
  for (const char* move : {"slide", "jump", "roll"}) {
    std::vector<Layer> layers = coinRun(5, 0.07);
    layers.push_back({move, 0});
    cases.push_back({move, layers});
  }
  cases.push_back({"three moves", {{"slide", 0}, {"jump", 0.1}, {"roll", 0.2}, {"coin", 0.05, 1.5f}, {"coin", 0.12, 0.75f}}});
  for (const Case& c : cases) {
    const float peak = loudestOverMusic(c.layers);
    std::printf("%-20s over the music: peak %+.1f dBFS\n", c.what, dB(peak));
    EXPECT_LT(dB(peak), -1.0) << c.what << " over the music";
  }
}

// The energy lost (dB) through a 300 Hz high-pass, the bottom of a phone's speaker.
double lossThroughPhone(const std::vector<float>& s) {
  // Second-order Butterworth high-pass (the audio EQ cookbook's).
  const double w = 2 * std::numbers::pi * 300 / 44100, alpha = std::sin(w) / (2 * std::sqrt(0.5)), c = std::cos(w);
  const double a0 = 1 + alpha, b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, in = 0, out = 0;
  for (float x : s) {
    const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    in += double(x) * x;
    out += y * y;
  }
  return 10 * std::log10(in / out);
}

TEST(GameSoundsTest, LowSoundsCarryOnAPhoneSpeaker) {
  for (const char* name : {"rung", "backgroud", "boostball", "roll"}) {
    const double loss = lossThroughPhone(sounds().find(name)->samples());
    std::printf("%-10s loses %.1f dB through a 300 Hz high-pass\n", name, loss);
    EXPECT_LT(loss, 12.0) << name;
  }
}

}  // namespace
}  // namespace railrun
