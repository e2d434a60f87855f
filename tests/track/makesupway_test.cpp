// The generator in a bare world (no physics, no runner logic): a stand-in runner is
// moved by hand, so every random draw comes from the generator and can be predicted.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/class_state.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "scenes/track_content.hpp"
#include "track/makesupway.hpp"

namespace {

// The pattern each start-up draw places (0: none) and each run draw places.
constexpr int kStart[13] = {4, 2, 3, 1, 5, 0, 7, 8, 9, 10, 11, 12, 13};
constexpr int kRun[15] = {4, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

int drawOtherThan(engine::Random& rng, int last, int previous) {
  int r = previous;
  while (r == previous) r = rng.range(0, last + 1);
  return r;
}

class TrackWorld {
 public:
  TrackWorld(std::uint32_t seed, bool tutorial) : world(seed) {
    engine::resetClassState();
    world.parts().settings = store.get();
    if (!tutorial) store->setInt("hd", 1);
    world.beginBuild();
    generator = &railrun::buildTrack(world);
    world.endBuild();
    // Inactive: its own hooks never run, the generator only reads its position.
    runnerObject = &world.createObject("runner");
    runnerObject->setActive(false);
    Playermuving::player = &runnerObject->addComponent<Playermuving>();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
  }
  void moveRunner(float z) { runnerObject->transform().setPosition({0, 0.8f, z}); }
  float firstZ(int pattern) { return generator->mapemty[pattern - 1].front()->transform().position().z; }
  // Patterns with an obstacle on show.
  std::set<int> shownPatterns() {
    std::set<int> shown;
    for (int n = 1; n <= 20; ++n)
      for (engine::GameObject* o : generator->mapemty[n - 1])
        if (o->activeSelf()) shown.insert(n);
    return shown;
  }

  std::unique_ptr<engine::Settings> store = engine::Settings::inMemory();
  engine::World world;
  Makesupway* generator = nullptr;
  engine::GameObject* runnerObject = nullptr;
};

constexpr int kStartUpFrames = 300;  // 5 s: start-up stretches, pool and start patterns

TEST(MakesupwayPool, EveryPatternIsBuiltOnceFarBehind) {
  TrackWorld t(1, false);
  t.frames(kStartUpFrames);
  const std::size_t sizes[20] = {5, 14, 5, 7, 7, 10, 5, 3, 4, 7, 12, 8, 6, 10, 3, 0, 3, 0, 0, 0};
  std::size_t total = 0;
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(t.generator->mapemty[n - 1].size(), sizes[n - 1]) << "mapemty" << n;
    total += sizes[n - 1];
  }
  EXPECT_EQ(t.generator->allemty.size(), total);
  EXPECT_EQ(t.generator->map2.size() + t.generator->map21.size() + t.generator->map22.size(), 6u);
  EXPECT_FLOAT_EQ(t.generator->map22.back()->transform().position().z, 360.0f);
  EXPECT_FLOAT_EQ(t.generator->Map2->transform().position().z, 80.0f);
  EXPECT_FLOAT_EQ(t.generator->location.z, 400.0f);
  // Copies are named after their templates; the train variants alternate 1, 2, 2.
  std::vector<std::string> trains;
  for (int n : {4, 2})
    for (engine::GameObject* o : t.generator->mapemty[n - 1])
      if (o->name().rfind("tauchet", 0) == 0 && o->name() != "tauchetdi(Clone)") trains.push_back(o->name());
  ASSERT_GE(trains.size(), 6u);
  const char* expected[] = {"tauchet1(Clone)", "tauchet2(Clone)", "tauchet2(Clone)",
                            "tauchet1(Clone)", "tauchet2(Clone)", "tauchet2(Clone)"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(trains[i], expected[i]);
}

TEST(MakesupwayStart, StartPatternsLandWhereTheDrawsSay) {
  // Seeds chosen so that the draws cover a 5 first, a 5 second and two placements.
  bool sawFirstFive = false, sawSecondFive = false;
  for (std::uint32_t seed = 1; seed <= 60 && !(sawFirstFive && sawSecondFive); ++seed) {
    engine::Random rng(seed);
    const int r0 = drawOtherThan(rng, 12, 0);
    const int r1 = drawOtherThan(rng, 12, r0);
    const bool interesting = (r0 == 5 && !sawFirstFive) || (r1 == 5 && !sawSecondFive) || seed == 1;
    if (!interesting) continue;
    sawFirstFive |= r0 == 5;
    sawSecondFive |= r1 == 5;
    TrackWorld t(seed, false);
    t.frames(kStartUpFrames);
    std::set<int> expected;
    if (kStart[r0] != 0) {
      expected.insert(kStart[r0]);
      EXPECT_NEAR(t.firstZ(kStart[r0]), 30.0f, 0.1f) << "seed " << seed;
    }
    if (kStart[r1] != 0) {
      expected.insert(kStart[r1]);
      // A draw of 5 still pushes the next start pattern 80 further.
      EXPECT_NEAR(t.firstZ(kStart[r1]), 110.0f, 0.1f) << "seed " << seed;
    }
    EXPECT_EQ(t.shownPatterns(), expected) << "seed " << seed;
    EXPECT_EQ(t.generator->lasrandum, r1);
  }
  EXPECT_TRUE(sawFirstFive);
  EXPECT_TRUE(sawSecondFive);
}

TEST(MakesupwayStart, TutorialRunPlacesOnePatternAt95) {
  std::uint32_t seed = 1;
  for (;; ++seed) {
    engine::Random rng(seed);
    const int r0 = drawOtherThan(rng, 12, 0);
    if (drawOtherThan(rng, 12, r0) != 5) break;
  }
  TrackWorld t(seed, true);
  t.frames(kStartUpFrames);
  EXPECT_TRUE(Makesupway::isnewgame);
  EXPECT_TRUE(t.generator->MapHowToPlay->activeSelf());
  const std::set<int> shown = t.shownPatterns();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR(t.firstZ(*shown.begin()), 95.0f, 0.1f);
}

TEST(MakesupwayRun, PatternsArriveEveryStrideAboutNinetySixAhead) {
  TrackWorld t(7, false);
  // The coin layouts' item draws share the random numbers: keep the layouts from
  // reaching one, so that only the pattern draws are replayed here.
  t.generator->timedelay = 1e9f;
  t.frames(kStartUpFrames);
  engine::Random rng(7);
  const int r0 = drawOtherThan(rng, 12, 0);
  const int r1 = drawOtherThan(rng, 12, r0);
  ASSERT_EQ(t.generator->lasrandum, r1);

  std::set<int> seen;
  int previous = t.generator->lasrandum;
  float z = 0;
  for (int stride = 0; stride < 60; ++stride) {
    const float front = Makesupway::checkshowx;
    // Run up to the front at 40 units per second.
    while (z < front) {
      z = std::min(front, z + 40.0f / 60);
      t.moveRunner(z);
      t.frames(1);
    }
    ASSERT_FLOAT_EQ(Makesupway::checkshowx, front + 80) << "one stride per 80 units";
    t.frames(3);  // a stride of two segments places them a frame apart before the draw
    const int r = t.generator->lasrandum;
    EXPECT_NE(r, previous) << "the same pattern twice in a row";
    EXPECT_EQ(r, drawOtherThan(rng, 14, previous));
    previous = r;
    const int pattern = kRun[r];
    seen.insert(pattern);
    EXPECT_NEAR(t.firstZ(pattern) - z, 96.0f, 0.5f) << "pattern " << pattern;
    // The scenery front stays well ahead of the runner.
    EXPECT_GT(t.generator->location.z - z, 240.0f);
    t.frames(17);  // the pattern moves one object per frame
    for (engine::GameObject* o : t.generator->mapemty[pattern - 1]) {
      EXPECT_TRUE(o->activeSelf());
      EXPECT_GT(o->transform().position().z, z + 90);
    }
  }
  EXPECT_EQ(seen.size(), 15u) << "every run pattern came up";
  EXPECT_EQ(seen.count(16) + seen.count(17), 0u);
}

TEST(MakesupwayRun, LongFlightHoldsPatternsBackUntilNearTheMarker) {
  TrackWorld t(3, false);
  t.frames(kStartUpFrames);
  engine::GameObject& marker = t.world.createObject("coinendtem2");
  marker.transform().setPosition({0, 14.5f, 600});
  t.generator->coinend = &marker;
  Manageritem::baylongcoin = true;
  const int before = t.generator->lasrandum;
  t.moveRunner(470);
  t.generator->randumtheemty();
  EXPECT_EQ(t.generator->lasrandum, before);
  t.moveRunner(481);
  t.generator->randumtheemty();
  EXPECT_NE(t.generator->lasrandum, before);
}

}  // namespace
