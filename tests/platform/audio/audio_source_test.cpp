/*
 * Plays clips through AudioSource components in a World and checks both the state of the source
 * and the record of plays kept by the silent AudioSystem. Time moves only when a test calls
 * world.frame, and by kFrame each time, so clip lengths become exact frame counts. The frame after
 * a fresh play() begins the clip at 0 and writes its record; the frames after that move the
 * position on. A test therefore has to run a frame before it reads played(), whereas isPlaying()
 * answers at once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

// Eight frames make one second, so a clip of 0.25 s lasts two frames.
constexpr double kFrame = 0.125;  // exact in binary, so frame counts are exact too

// A clip of `seconds` at 44100 Hz.
ClipPtr clipOf(const char* name, double seconds) {
  // The cast drops any fraction of a sample: 0.25 s gives 11025 samples, 0.5 s gives 22050.
  return AudioClip::make(name, 44100, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.25f));
}

// Owns the audio system and lends it to the world, once as a plain pointer in parts() and once by
// reference through addSystem. A test that ends the system early has to clear the pointer itself.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    world.parts().audio = audio.get();
    world.addSystem(*audio);
  }

  // The source belongs to an object in the world, so the reference holds only until that object is
  // destroyed. The object's name is what a play record later reports as its source.
  AudioSource& makeSource(const char* name, ClipPtr clip) {
    AudioSource& s = world.createObject(name).addComponent<AudioSource>();
    s.setClip(std::move(clip));
    return s;
  }
  // Frames after the current one until the source stops playing (capped).
  int framesUntilStopped(AudioSource& s) {
    // After a fresh play this frame uses up no clip time and is left out of the count, so a 1 s
    // clip returns 8. For a source already under way it does use clip time, and such callers add 1
    // to the result.
    world.frame(kFrame);  // the frame in which play was called
    int frames = 0;
    // Without the cap, a source that never stopped would hang the test instead of failing it.
    while (s.isPlaying() && frames < 1000) {
      world.frame(kFrame);
      ++frames;
    }
    return frames;
  }

  // Members are destroyed in reverse order, so the world and its sources go first, while the
  // system they were played through still exists.
  std::unique_ptr<AudioSystem> audio = AudioSystem::create(AudioOutput::Silent);
  World world;
};

// The expected count is 1 s / pitch / 0.125 s: pitch 0.5 stretches the clip to 2 s, or 16 frames.
// The time scale has no part in the sum, so at scale 0, with game time standing still, the clip
// still ends after 8 frames.
TEST_F(AudioSourceTest, ClipPlaysForItsLengthOverPitchInRealTime) {
  struct Case {
    float pitch;
    float timeScale;
    int frames;
  };
  for (Case c : {Case{1, 1, 8}, Case{2, 1, 4}, Case{0.5f, 1, 16}, Case{1, 0, 8}, Case{2, 0.5f, 4}}) {
    world.time().timeScale = c.timeScale;
    AudioSource& s = makeSource("s", clipOf("one-second", 1.0));
    s.setPitch(c.pitch);
    s.play();
    EXPECT_EQ(framesUntilStopped(s), c.frames) << "pitch " << c.pitch << ", time scale " << c.timeScale;
    EXPECT_EQ(s.time(), 0.0) << "a finished source rewinds";
    world.destroy(s.gameObject());
  }
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayResumesIt) {
  AudioSource& s = makeSource("music", clipOf("song", 4.0));
  s.play();
  world.frame(kFrame);
  world.frame(kFrame);
  world.frame(kFrame);
  // Three frames ran, but the first only started the clip at 0: 2 x 0.125 = 0.25.
  EXPECT_DOUBLE_EQ(s.time(), 0.25);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  world.frame(kFrame);
  world.frame(kFrame);
  EXPECT_DOUBLE_EQ(s.time(), 0.25);
  s.play();  // resumes, not a new play
  world.frame(kFrame);
  EXPECT_TRUE(s.isPlaying());
  // A resumed source moves on in its very first frame, unlike a fresh play, which would read 0
  // here.
  EXPECT_DOUBLE_EQ(s.time(), 0.375);
  s.pause();
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  // Neither resuming with play() nor with unPause() adds a record; only a play from the beginning
  // does.
  EXPECT_EQ(audio->played().size(), 1u);

  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);
  s.unPause();  // nothing to resume
  EXPECT_FALSE(s.isPlaying());
  // Had this pause taken effect, the play() below would count as a resume and the record would
  // stay at one entry.
  s.pause();  // pausing a stopped source leaves it stopped
  s.play();
  world.frame(kFrame);
  EXPECT_EQ(audio->played().size(), 2u);
}

TEST_F(AudioSourceTest, PlayWhilePlayingStartsOver) {
  AudioSource& s = makeSource("s", clipOf("c", 1.0));
  s.play();
  for (int i = 0; i < 4; ++i) world.frame(kFrame);
  // The position drops to 0 before any frame runs, and the full 8 frames follow, so nothing of the
  // first play's progress carries over.
  s.play();
  EXPECT_EQ(s.time(), 0.0);
  EXPECT_EQ(framesUntilStopped(s), 8);
  EXPECT_EQ(audio->played().size(), 2u);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndPlaysOn) {
  AudioSource& s = makeSource("s", clipOf("c", 1.0));
  s.setLoop(true);
  s.play();
  for (int i = 0; i < 11; ++i) world.frame(kFrame);  // 10 frames of playing time
  EXPECT_TRUE(s.isPlaying());
  // 10 x 0.125 = 1.25 s of playing in a 1 s clip wraps to 0.25.
  EXPECT_DOUBLE_EQ(s.time(), 0.25);
  EXPECT_EQ(audio->played().size(), 1u) << "a loop is one play";
  s.setLoop(false);
  // With looping off the clip ends at its next end: 0.75 s remain, or 6 frames, of which the
  // helper leaves its first uncounted.
  EXPECT_EQ(framesUntilStopped(s) + 1, 6);
}

TEST_F(AudioSourceTest, SeekingMovesThePlayingPosition) {
  AudioSource& s = makeSource("s", clipOf("c", 2.0));
  s.play();
  world.frame(kFrame);
  s.setTime(1.5);
  world.frame(kFrame);
  EXPECT_DOUBLE_EQ(s.time(), 1.5) << "the frame of the seek starts at the new place";
  // From 1.5 to 2.0 is 0.5 s, or 4 frames; the helper counts 3 of them.
  EXPECT_EQ(framesUntilStopped(s) + 1, 4);
  s.setTime(99);
  EXPECT_DOUBLE_EQ(s.time(), 2.0) << "clamped to the clip";
}

TEST_F(AudioSourceTest, OnlyAnEnabledSourceOnAnActiveObjectPlays) {
  AudioSource& s = makeSource("s", clipOf("c", 1.0));
  s.setEnabled(false);
  // Refused, not put off: the source stays silent, and no record of this call turns up in the
  // count at the end.
  s.play();
  EXPECT_FALSE(s.isPlaying());

  s.setPlayOnAwake(true);
  s.setEnabled(true);
  EXPECT_TRUE(s.isPlaying()) << "play on awake plays each time the source is enabled";
  world.frame(kFrame);
  // Deactivating the object stops the source straight away, without waiting for a frame.
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.gameObject().setActive(true);
  EXPECT_TRUE(s.isPlaying());
  world.frame(kFrame);
  // One record for enabling the source and one for reactivating its object.
  EXPECT_EQ(audio->played().size(), 2u);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
  AudioSource& s = makeSource("s", clipOf("a", 1.0));
  s.play();
  world.frame(kFrame);
  // Setting a clip stops the source at once and does not start the new clip; that takes another
  // play().
  s.setClip(clipOf("b", 1.0));
  EXPECT_FALSE(s.isPlaying());
  s.play();
  world.frame(kFrame);
  ASSERT_EQ(audio->played().size(), 2u);
  EXPECT_EQ(audio->played().back().clip, "b");
}

TEST_F(AudioSourceTest, SilentOutputRecordsWhatPlayed) {
  EXPECT_EQ(audio->output(), AudioOutput::Silent);
  AudioSource& coin = makeSource("coin", clipOf("ding", 0.5));
  coin.setPitch(0.76f);
  coin.setVolume(0.5f);
  coin.play();
  coin.playOneShot(clipOf("sparkle", 0.25), 0.5f);
  world.frame(kFrame);
  // Made after the first frame has run, so its record falls one frame later than those of the
  // coin.
  AudioSource& muted = makeSource("quiet", clipOf("hush", 0.5));
  muted.setMute(true);
  muted.play();
  world.frame(kFrame);

  const auto& played = audio->played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, "ding");
  EXPECT_EQ(played[0].source, "coin");
  EXPECT_FLOAT_EQ(played[0].pitch, 0.76f);
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_EQ(played[1].clip, "sparkle");
  // A one-shot's volume is the source's volume times its own scale: 0.5 x 0.5 = 0.25.
  EXPECT_FLOAT_EQ(played[1].volume, 0.25f);
  EXPECT_EQ(played[2].clip, "hush");
  // Muting silences a play but does not keep it out of the record.
  EXPECT_EQ(played[2].volume, 0.0f);
  EXPECT_EQ(played[2].frame, played[0].frame + 1);
  EXPECT_EQ(audio->outputVoices(), 0);
}

TEST_F(AudioSourceTest, TheRecordKeepsTheLatestPlays) {
  AudioSource& s = makeSource("s", clipOf("c", 1.0));
  // One play per frame, five more than the record can hold, so the oldest entries have to give
  // way.
  for (std::size_t i = 0; i < AudioSystem::kKeptRecords + 5; ++i) {
    s.play();
    world.frame(kFrame);
  }
  EXPECT_EQ(audio->played().size(), AudioSystem::kKeptRecords);
  EXPECT_EQ(audio->played().back().frame, world.time().frameCount);
  for (std::size_t i = 0; i < 2 * AudioSystem::kKeptRecords; ++i) {
    s.play();
    world.frame(kFrame);
  }
  const auto played = audio->played();
  ASSERT_EQ(played.size(), AudioSystem::kKeptRecords);
  // Each frame made one play, so frame numbers that rise by exactly one prove both the order and
  // that no entry between the oldest and the newest is missing.
  for (std::size_t i = 1; i < played.size(); ++i)
    ASSERT_EQ(played[i].frame, played[i - 1].frame + 1) << "oldest first, none lost, at " << i;
  EXPECT_EQ(played.back().frame, world.time().frameCount);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheMainClipUntilStopped) {
  AudioSource& s = makeSource("s", clipOf("main", 1.0));
  s.playOneShot(clipOf("shot", 0.25));
  EXPECT_FALSE(s.isPlaying()) << "one-shots do not count as playing";
  s.play();
  world.frame(kFrame);
  s.stop();
  // Asked for and stopped within the same frame, so it never begins and leaves no record.
  s.playOneShot(clipOf("shot2", 0.25));
  s.stop();
  world.frame(kFrame);
  ASSERT_EQ(audio->played().size(), 2u);
  // The main clip is recorded ahead of the one-shot although the one-shot was asked for first.
  EXPECT_EQ(audio->played()[0].clip, "main");
  EXPECT_EQ(audio->played()[1].clip, "shot");
}

TEST_F(AudioSourceTest, CopiesTakeTheSettingsNotThePlayState) {
  AudioSource& s = makeSource("s", clipOf("c", 1.0));
  s.setPitch(1.5f);
  s.setVolume(0.3f);
  s.setLoop(true);
  s.play();
  world.frame(kFrame);
  GameObject& copy = world.instantiate(s.gameObject());
  auto* c = copy.getComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip(), s.clip());
  EXPECT_FLOAT_EQ(c->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(c->volume(), 0.3f);
  EXPECT_TRUE(c->loop());
  EXPECT_FALSE(c->isPlaying());
  // The original goes before the copy plays, which shows that the copy does not depend on it.
  world.destroy(s.gameObject());
  world.frame(kFrame);
  c->play();
  world.frame(kFrame);
  EXPECT_EQ(audio->played().back().source, "s(Clone)");
}

TEST_F(AudioSourceTest, SettingsAreClampedToTheirRanges) {
  AudioSource& s = makeSource("s", clipOf("c", 1.0));
  s.setVolume(3);
  EXPECT_EQ(s.volume(), 1.0f);
  s.setVolume(-1);
  EXPECT_EQ(s.volume(), 0.0f);
  s.setPitch(-2);
  EXPECT_EQ(s.pitch(), 0.0f);
  audio->setListenerVolume(7);
  EXPECT_EQ(audio->listenerVolume(), 1.0f);
}

TEST_F(AudioSourceTest, SourcesOutlivingTheirSystemAreLeftQuiet) {
  AudioSource& s = makeSource("s", clipOf("c", 1.0));
  s.play();
  world.frame(kFrame);
  // The fixture put this plain pointer there, so it is cleared before the system it points to is
  // freed. No frame is run after that.
  world.parts().audio = nullptr;
  audio.reset();  // a system that goes first forgets its sources
  EXPECT_TRUE(s.isPlaying()) << "the source still knows its state";
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  s.play();  // nothing to hand it to: it only keeps the state
  EXPECT_TRUE(s.isPlaying());
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.gameObject().activeSelf());
}

TEST(AudioClipTest, SamplesAreSanitisedAndBadRatesRefused) {
  // Samples are clamped to -1..1 and NaN becomes 0, so 2, -3, 0.5, NaN is kept as 1, -1, 0.5, 0.
  ClipPtr c = AudioClip::make("c", 22050, {2.0f, -3.0f, 0.5f, std::numeric_limits<float>::quiet_NaN()});
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->samples(), (std::vector<float>{1.0f, -1.0f, 0.5f, 0.0f}));
  EXPECT_DOUBLE_EQ(c->length(), 4.0 / 22050);
  log().setEcho(false);
  EXPECT_EQ(AudioClip::make("bad", 0, {0.0f}), nullptr);
  EXPECT_TRUE(log().contains("audio clip \"bad\" not made"));
}

// The silent output plays a deferred clip for its length without ever making it; the
// first read makes it once, at exactly the promised length.
TEST_F(AudioSourceTest, DeferredClipsPlayWithoutBeingMade) {
  int renders = 0;
  // The length comes from the promised numbers alone, 4000 / 8000 = 0.5 s, and is known before the
  // maker has run. The maker returns 6000 samples, 2000 more than promised.
  ClipPtr later = AudioClip::deferred("later", 8000, 4000, [&] {
    ++renders;
    return std::vector<float>(6000, 0.5f);
  });
  ASSERT_NE(later, nullptr);
  EXPECT_DOUBLE_EQ(later->length(), 0.5);
  AudioSource& s = makeSource("s", later);
  s.play();
  EXPECT_EQ(framesUntilStopped(s), 4);
  EXPECT_EQ(audio->played().back().clip, "later");
  EXPECT_EQ(renders, 0);

  EXPECT_EQ(later->samples(), std::vector<float>(4000, 0.5f)) << "cut to its length";
  EXPECT_EQ(later->samples().size(), 4000u);
  // samples() was called twice above, yet the maker ran once: its result is kept.
  EXPECT_EQ(renders, 1);
  // One sample where three were promised: 2.0 is clamped to 1.0 and two zeros follow.
  ClipPtr shortOne = AudioClip::deferred("short", 8000, 3, [] { return std::vector<float>{2.0f}; });
  EXPECT_EQ(shortOne->samples(), (std::vector<float>{1.0f, 0.0f, 0.0f})) << "padded with silence, clamped";
}

}  // namespace
}  // namespace engine
