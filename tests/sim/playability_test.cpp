// Every pattern of the generator's catalogue, alone ahead of the runner, can be passed
// by the bot from each lane at every pace of the difficulty ramp.

#include <gtest/gtest.h>

#include <climits>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "runner/playermuving.hpp"
#include "shell/uimanager.hpp"
#include "sim/bot.hpp"
#include "sim/session.hpp"
#include "track/makesupway.hpp"
#include "track/shipmuving.hpp"

namespace sim {
namespace {

struct Pace {
  const char* name;
  float speed;      // Playermuving.speedmuving
  float timeScale;
};
// The run settles at 16 with time scale 0.8; seven ramp steps of +1.5 and +0.05 end it.
constexpr Pace kPaces[] = {{"start", 16.0f, 0.8f},  {"ramp1", 17.5f, 0.85f}, {"ramp2", 19.0f, 0.9f},
                           {"ramp3", 20.5f, 0.95f}, {"ramp4", 22.0f, 1.0f},  {"ramp5", 23.5f, 1.05f},
                           {"ramp6", 25.0f, 1.1f},  {"top", 26.5f, 1.15f}};

struct StartLane {
  const char* name;
  float x;
};
constexpr StartLane kLanes[] = {{"left", -Playermuving::kLaneWidth}, {"middle", 0.0f}, {"right", Playermuving::kLaneWidth}};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }
void PrintTo(const StartLane& lane, std::ostream* out) { *out << lane.name; }
struct Inside;
void PrintTo(const Inside& inside, std::ostream* out);

// The patterns a run draws (16 has no builder; 17 is never drawn but is in the pool too).
constexpr int kPatterns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};

class PlayabilityTest : public ::testing::TestWithParam<std::tuple<int, Pace, StartLane>> {
 protected:
  void SetUp() override { engine::log().setEcho(false); }
};

float lastZ(const Makesupway::ObjectList& pattern) {
  float z = -1e9f;
  for (const engine::GameObject* o : pattern) z = std::max(z, o->transform().position().z);
  return z;
}

// The run started with the bot playing, the runner in lane x, only this pattern ahead at
// this pace, and no more strides of the generator; the end to reach.
struct Alone {
  Session session{{}};
  Bot bot{session};
  Makesupway::ObjectList* list = nullptr;
  float endZ = 0;

  void place(int pattern, const Pace& pace, float x) {
    session.begin();
    bot.playsMenus = false;
    session.beforeFrame = [this] { bot.beforeFrame(); };
    // Start-up: the pool is built and the start patterns are placed a few seconds in.
    session.runSeconds(7);
    Makesupway* track = Makesupway::makemap;
    ASSERT_TRUE(track && !track->allemty.empty()) << "the obstacle pool was not built";
    ASSERT_TRUE(session.startRun());
    for (int i = 0; i < 600 && !(Playermuving::isplay && session.runner()->transform().position().z > 12); ++i)
      session.run(1);
    ASSERT_TRUE(Playermuving::isplay) << "the run did not start";

    moveRunner(x, session.runner()->transform().position().z);
    Playermuving::speedmuving = pace.speed;
    session.world().time().timeScale = pace.timeScale;
    UImanager::coinforuplv = INT_MAX;
    track->Enable();
    const float startZ = session.runner()->transform().position().z;
    Makesupway::checkshowx = startZ + 40;
    list = &track->mapemty[static_cast<std::size_t>(pattern - 1)];
    track->startRoutine(track->Randummap(*list, pattern));
    Makesupway::checkshowx = 1e9f;
    session.run(static_cast<int>(list->size()) + 1);
    endZ = lastZ(*list) + 12;
    ASSERT_GT(endZ, startZ + 60) << "the pattern did not come ahead of the runner";
  }

  void moveRunner(float x, float z) {
    engine::Transform& body = session.runner()->transform();
    body.setPosition({x, body.position().y, z});
    session.runner()->getComponent<Playermuving>()->poinstart = x;
  }

  void expectPassed() {
    for (int i = 0; i < 3000 && Playermuving::isplay && session.runner()->transform().position().z < endZ; ++i)
      session.run(1);
    EXPECT_TRUE(Playermuving::isplay) << bot.reportText();
    EXPECT_GE(session.runner()->transform().position().z, endZ);
    EXPECT_TRUE(bot.report().crashes.empty()) << bot.reportText();
    EXPECT_TRUE(bot.report().touches.empty()) << bot.reportText();
  }
};

TEST_P(PlayabilityTest, BotPassesPatternAlone) {
  const auto [pattern, pace, lane] = GetParam();
  Alone alone;
  ASSERT_NO_FATAL_FAILURE(alone.place(pattern, pace, lane.x));
  alone.expectPassed();
}

// A lane that is open to run on through a step must lead on: the runner there, just past
// the step's obstacle, still has a way past the rest of the pattern.
struct Inside {
  const char* name;
  int pattern;
  std::size_t passed;  // index in the pattern's list of the obstacle just behind the runner
  StartLane lane;
};
// Pattern 14: under the right lane's tall barrier at step 6, poles beside the step after it.
// Pattern 13: under the right lane's tall barrier at step 1, a standing train further on.
constexpr Inside kInside[] = {{"pattern14_after_step6_right", 14, 5, kLanes[2]},
                              {"pattern13_after_step1_right", 13, 1, kLanes[2]}};

void PrintTo(const Inside& inside, std::ostream* out) { *out << inside.name; }

class InsidePatternTest : public ::testing::TestWithParam<std::tuple<Inside, Pace>> {
 protected:
  void SetUp() override { engine::log().setEcho(false); }
};

TEST_P(InsidePatternTest, BotFindsAWayOnFromThere) {
  const auto [inside, pace] = GetParam();
  Alone alone;
  ASSERT_NO_FATAL_FAILURE(alone.place(inside.pattern, pace, inside.lane.x));
  const engine::GameObject* behind = alone.list->at(inside.passed);
  ASSERT_NEAR(behind->transform().position().x, inside.lane.x, 0.01f) << "the obstacle is not in that lane";
  alone.moveRunner(inside.lane.x, behind->transform().position().z + 1.0f);
  alone.expectPassed();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, InsidePatternTest,
                         ::testing::Combine(::testing::ValuesIn(kInside), ::testing::ValuesIn(kPaces)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param).name);
                         });

TEST_F(PlayabilityTest, APatternUsedAgainBringsItsOncomingTrainsHome) {
  Session session({});
  session.begin();
  session.runSeconds(7);
  Makesupway* track = Makesupway::makemap;
  ASSERT_TRUE(track && !track->allemty.empty()) << "the obstacle pool was not built";
  // Pattern 2's middle lane has four oncoming trains; a run left them part-way out.
  Makesupway::ObjectList& list = track->mapemty[1];
  std::vector<const Shipmuving*> trains;
  for (engine::GameObject* o : list)
    if (const auto* train = o->getComponent<Shipmuving>(); train && train->con) {
      train->con->transform().translate({0.0f, 0.0f, -20.0f});
      trains.push_back(train);
    }
  ASSERT_EQ(trains.size(), 4u);
  track->startRoutine(track->Randummap(list, 2));
  session.run(static_cast<int>(list.size()) + 1);
  for (const Shipmuving* train : trains)
    EXPECT_FLOAT_EQ(train->con->transform().position().z, train->transform().position().z);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PlayabilityTest,
                         ::testing::Combine(::testing::ValuesIn(kPatterns), ::testing::ValuesIn(kPaces),
                                            ::testing::ValuesIn(kLanes)),
                         [](const auto& info) {
                           return fmt::format("pattern{}_{}_{}", std::get<0>(info.param), std::get<1>(info.param).name,
                                              std::get<2>(info.param).name);
                         });

}  // namespace
}  // namespace sim
