/*
 * Plays clips through OpenAlOutput on OpenAL's null driver, first by handling voices directly and
 * then through an AudioSystem that maps its sources to voices. The fixture opens an output for
 * each test and skips the test if that fails. Tests of the whole system first release that output
 * and let the system open its own through the opener. The final test needs no driver, as it only
 * checks when the system falls back to silence.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/openal/openal_output.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

// A square wave that flips sign every 50 samples, so one period is 100 samples and the tone is 441
// Hz. Two seconds give 88200 samples.
ClipPtr toneClip(const char* name, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 0.3f : -0.3f;
  return AudioClip::make(name, 44100, std::move(samples));
}

// OpenAL through its null driver: real AL sources and buffers, no sound card.
class OpenAlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a value already in the environment, so a developer can run these tests on
    // another driver.
    setenv("ALSOFT_DRIVERS", "null", 0);  // before the process's first AL call
    log().setEcho(false);
    std::string error;
    output = OpenAlOutput::open(error);
    if (!output) GTEST_SKIP() << "OpenAL's null driver is not available: " << error;
  }
  std::unique_ptr<OpenAlOutput> output;
};

TEST_F(OpenAlTest, VoicesPlayPauseAndStop) {
  ClipPtr clip = toneClip("tone", 2.0);
  int voice = output->start(clip, 0.5, {0.8f, 1.5f, false, false});
  ASSERT_NE(voice, OpenAlOutput::kNoVoice);
  EXPECT_TRUE(output->voicePlaying(voice));
  // Only the last flag differs from the start call, and it pauses the voice. The voice stays held,
  // so the next update can resume it with new settings.
  output->update(voice, {0.8f, 1.5f, false, true});
  EXPECT_FALSE(output->voicePlaying(voice));
  output->update(voice, {0.4f, 2.0f, true, false});
  EXPECT_TRUE(output->voicePlaying(voice));
  output->seek(voice, 99.0);  // past the end: clamped
  output->setListenerGain(0.5f);
  output->stop(voice);
  EXPECT_FALSE(output->voicePlaying(voice));
  EXPECT_EQ(output->busyVoices(), 0);
  EXPECT_EQ(output->errorCount(), 0);
}

TEST_F(OpenAlTest, TheMixIsLimited) { EXPECT_TRUE(output->limited()); }

TEST_F(OpenAlTest, ThePoolIsBoundedAndReused) {
  ClipPtr clip = toneClip("tone", 1.0);
  std::vector<int> voices;
  for (int i = 0; i < OpenAlOutput::kVoices; ++i) voices.push_back(output->start(clip, 0, {}));
  EXPECT_EQ(output->busyVoices(), OpenAlOutput::kVoices);
  // A full pool is an ordinary answer, not an OpenAL error, which the error count at the end
  // confirms. Stopping a voice frees its number for the next start.
  EXPECT_EQ(output->start(clip, 0, {}), OpenAlOutput::kNoVoice);
  output->stop(voices[3]);
  EXPECT_EQ(output->start(clip, 0, {}), voices[3]);
  EXPECT_EQ(output->start(AudioClip::make("empty", 44100, {}), 0, {}), OpenAlOutput::kNoVoice);
  EXPECT_EQ(output->errorCount(), 0);
}

TEST_F(OpenAlTest, TheSystemDrivesVoicesFromItsSources) {
  // Releases the fixture's output first, so the system's own is the only one open. SetUp has
  // already shown that the driver works.
  output.reset();
  auto audio = AudioSystem::create(AudioOutput::OpenAL, &OpenAlOutput::opener);
  ASSERT_EQ(audio->output(), AudioOutput::OpenAL);
  // Declared after the audio system and so destroyed before it, which keeps the pointer in parts()
  // valid for the world's whole life.
  World world;
  world.parts().audio = audio.get();
  world.addSystem(*audio);
  AudioSource& s = world.createObject("horn").addComponent<AudioSource>();
  s.setClip(toneClip("xe", 1.0));
  s.setPitch(2);
  s.play();
  world.frame(0.125);
  EXPECT_EQ(audio->outputVoices(), 1);
  s.pause();
  world.frame(0.125);
  s.unPause();
  // Each frame of 0.125 s at pitch 2 uses up 0.25 s of the clip.
  for (int i = 0; i < 3; ++i) world.frame(0.125);
  EXPECT_TRUE(s.isPlaying());
  world.frame(0.125);  // a second of clip at pitch 2 plays in four frames
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio->outputVoices(), 0);

  s.play();
  world.frame(0.125);
  world.destroy(s.gameObject());
  // The voice is checked after one more frame, which gives the system a chance to notice that the
  // source is gone.
  world.frame(0.125);
  EXPECT_EQ(audio->outputVoices(), 0) << "a destroyed source gives its voice back";
  EXPECT_FALSE(log().contains("OpenAL error"));
}

// With a sound output a source's deferred clip is made ahead of its first play, on the
// warm-up thread or by the play itself, whichever comes first: once either way.
TEST_F(OpenAlTest, ASourcesDeferredClipIsMadeOnceForTheOutput) {
  output.reset();
  auto audio = AudioSystem::create(AudioOutput::OpenAL, &OpenAlOutput::opener);
  World world;
  world.parts().audio = audio.get();
  world.addSystem(*audio);
  // Atomic because the render may run on the warm-up thread while the test reads the count.
  std::atomic<int> renders{0};
  world.beginBuild();
  AudioSource& s = world.createObject("music").addComponent<AudioSource>();
  s.setClip(AudioClip::deferred("music", 44100, 44100, [&] {
    ++renders;
    return std::vector<float>(44100, 0.25f);
  }));
  world.endBuild();
  s.play();
  world.frame(0.125);
  EXPECT_EQ(audio->outputVoices(), 1);
  EXPECT_EQ(renders.load(), 1);
  EXPECT_EQ(s.clip()->samples().size(), 44100u);
}

// Silent asked for, or no output to open: the system records but plays nothing.
TEST(AudioOutputChoiceTest, SilentOrNoOpenerIsSilent) {
  // An opener is supplied here, so the silence comes from the request itself. The next line has
  // the opposite case, with sound wanted but nothing to open it.
  EXPECT_EQ(AudioSystem::create(AudioOutput::Silent, &OpenAlOutput::opener)->output(), AudioOutput::Silent);
  EXPECT_EQ(AudioSystem::create(AudioOutput::OpenAL)->output(), AudioOutput::Silent);
}

}  // namespace
}  // namespace engine
