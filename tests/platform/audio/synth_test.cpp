/*
 * Builds short sounds in a Mix and measures the samples, either straight from samples() or from
 * the clip that render() makes of them. Rising zero crossings stand for frequency, and the root
 * mean square stands for loudness. Sample positions assume 44100 samples a second, so 4410 is a
 * tenth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/synth.hpp"

namespace engine::synth {
namespace {

// Rising zero crossings in samples [from, to): the frequency of a clean tone x seconds.
int risingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int n = 0;
  // Starts one past the first sample because each step looks back at the one before it; a range of
  // fewer than two samples counts 0.
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++n;
  return n;
}

float rms(const std::vector<float>& s) {
  // Summed in double, since a float total over tens of thousands of small squares would lose
  // precision.
  double sum = 0;
  for (float x : s) sum += double(x) * x;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

TEST(SynthTest, EveryWaveIsAudibleFiniteAndInRange) {
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw, Wave::Noise}) {
    Mix mix(0.5);
    mix.add({.wave = w, .frequency = 3000, .endFrequency = 200, .seconds = 0.4f, .volume = 2.0f,
             .vibratoHz = 6, .vibratoSemitones = 1, .lowPassHz = 8000, .lowPassEndHz = 500, .highPassHz = 50},
            0.0);
    // Rendering takes the mix as an rvalue, so it is used up here. The second argument is the peak
    // the clip must reach: the loudest sample is 0.8 although the tone was added at volume 2.
    ClipPtr clip = std::move(mix).render("w", 0.8f);
    ASSERT_NE(clip, nullptr);
    float peak = 0;
    for (float x : clip->samples()) {
      ASSERT_TRUE(std::isfinite(x));
      peak = std::max(peak, std::abs(x));
    }
    EXPECT_NEAR(peak, 0.8f, 1e-5f) << "wave " << static_cast<int>(w);
    EXPECT_GT(rms(clip->samples()), 0.05f) << "wave " << static_cast<int>(w);
  }
}

TEST(SynthTest, TonesHaveTheirFrequencyAndSweepToTheEnd) {
  Mix steady(1.0);
  steady.add({.frequency = 441, .seconds = 1.0f, .envelope = {0, 0, 1, 0}}, 0.0);
  // One second at 441 Hz is 441 cycles of 100 samples; one may go missing at the edge, where a
  // sample has no predecessor.
  EXPECT_NEAR(risingCrossings(steady.samples(), 0, 44100), 441, 1);

  Mix swept(1.0);
  swept.add({.wave = Wave::Triangle, .frequency = 200, .endFrequency = 800, .seconds = 0.9f,
             .envelope = {0, 0, 1, 0.1f}},
            0.0);
  // The last tenth of a second is past the sweep: 800 Hz, 80 rising crossings.
  EXPECT_NEAR(risingCrossings(swept.samples(), 39690, 44100), 80, 2);
  // The first tenth is still close to 200 Hz, about 20 crossings. A sweep by equal ratios gives
  // about 21.6 cycles here and fits the tolerance, while a straight line in Hz would give about
  // 23.
  EXPECT_NEAR(risingCrossings(swept.samples(), 0, 4410), 20, 2);
  EXPECT_NEAR(noteHz(69), 440.0f, 1e-3f);
  // Twelve semitones above note 69 is one octave, which doubles 440 Hz.
  EXPECT_NEAR(noteHz(81), 880.0f, 1e-2f);
}

TEST(SynthTest, EnvelopeRisesHoldsAndReleases) {
  const Envelope e{0.1f, 0.2f, 0.5f, 0.4f};
  struct Case {
    float t, held, gain;
  };
  // At 0.2 s the decay from 1 to 0.5 is half done, giving 0.75. At 1.2 s the release has run 0.2
  // of its 0.4 s, giving 0.25. In the last case the note is let go at 0.05 s, in mid-attack at
  // gain 0.5, so the release falls from there: 0.5 * (1 - 0.1 / 0.4) = 0.375.
  for (Case c : {Case{0, 1, 0}, Case{0.05f, 1, 0.5f}, Case{0.2f, 1, 0.75f}, Case{0.5f, 1, 0.5f}, Case{1.2f, 1, 0.25f},
                 Case{1.4f, 1, 0}, Case{0.15f, 0.05f, 0.375f}})
    EXPECT_NEAR(e.gainAt(c.t, c.held), c.gain, 1e-5f) << "t " << c.t << " held " << c.held;
}

TEST(SynthTest, RenderingIsDeterministicAndSeeded) {
  auto render = [](std::uint32_t seed) {
    Mix mix(0.2, false, seed);
    mix.add({.wave = Wave::Noise, .seconds = 0.1f, .lowPassHz = 2000}, 0.05);
    mix.add({.wave = Wave::Saw, .frequency = 300, .seconds = 0.1f}, 0.0);
    return std::move(mix).render("n", 0.5f)->samples();
  };
  EXPECT_EQ(render(7), render(7));
  EXPECT_NE(render(7), render(8));
}

TEST(SynthTest, ALoopingMixCarriesTailsOverToTheStart) {
  const Tone late{.frequency = 500, .seconds = 0.3f, .envelope = {0, 0, 1, 0}};
  Mix plain(1.0);
  plain.add(late, 0.9);
  Mix looped(1.0, true);
  looped.add(late, 0.9);
  // The tone runs from 0.9 s to 1.2 s in a mix of 1 s. The plain mix drops the last 0.2 s; the
  // looping one puts it at samples 0 to 8820, which covers this head of 4410.
  const std::vector<float> head(plain.samples().begin(), plain.samples().begin() + 4410);
  const std::vector<float> loopHead(looped.samples().begin(), looped.samples().begin() + 4410);
  EXPECT_EQ(rms(head), 0.0f);
  EXPECT_GT(rms(loopHead), 0.3f);
  // Samples 22050 to 39690 lie between the end of the wrapped tail and the start of the tone, so
  // nothing may sound there.
  EXPECT_EQ(rms(std::vector<float>(looped.samples().begin() + 22050, looped.samples().end() - 4410)), 0.0f);
}

TEST(SynthTest, SilenceRendersAsSilence) {
  ClipPtr clip = Mix(0.1).render("quiet", 0.9f);
  ASSERT_NE(clip, nullptr);
  // Silence has no peak to scale up to 0.9; the samples must stay zero and not turn into NaN,
  // which would fail this comparison.
  EXPECT_EQ(rms(clip->samples()), 0.0f);
  EXPECT_EQ(clip->sampleRate(), kSampleRate);
  EXPECT_EQ(clip->samples().size(), 4410u);
}

}  // namespace
}  // namespace engine::synth
