// Every pattern of the generator's catalogue, alone ahead of the runner, can be passed
// by the bot at the run's start speed and at the top of the difficulty ramp.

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
constexpr Pace kStart{"start", 16.0f, 0.8f};
constexpr Pace kTop{"top", 26.5f, 1.15f};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }

// The patterns a run draws (16 has no builder; 17 is never drawn but is in the pool too).
constexpr int kPatterns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};

class PlayabilityTest : public ::testing::TestWithParam<std::tuple<int, Pace>> {
 protected:
  void SetUp() override { engine::log().setEcho(false); }
};

float lastZ(const Makesupway::ObjectList& pattern) {
  float z = -1e9f;
  for (const engine::GameObject* o : pattern) z = std::max(z, o->transform().position().z);
  return z;
}

TEST_P(PlayabilityTest, BotPassesPatternAlone) {
  const auto [pattern, pace] = GetParam();
  Session session({});
  session.begin();
  Bot bot(session);
  bot.playsMenus = false;
  session.beforeFrame = [&] { bot.beforeFrame(); };

  // Start-up: the pool is built and the start patterns are placed a few seconds in.
  session.runSeconds(7);
  Makesupway* track = Makesupway::makemap;
  ASSERT_TRUE(track && !track->allemty.empty()) << "the obstacle pool was not built";
  ASSERT_TRUE(session.startRun());
  for (int i = 0; i < 600 && !(Playermuving::isplay && session.runner()->transform().position().z > 12); ++i) session.run(1);
  ASSERT_TRUE(Playermuving::isplay) << "the run did not start";

  // Only this pattern ahead, at this pace, and no more strides of the generator.
  Playermuving::speedmuving = pace.speed;
  session.world().time().timeScale = pace.timeScale;
  UImanager::coinforuplv = INT_MAX;
  track->Enable();
  const float startZ = session.runner()->transform().position().z;
  Makesupway::checkshowx = startZ + 40;
  Makesupway::ObjectList& list = track->mapemty[static_cast<std::size_t>(pattern - 1)];
  track->startRoutine(track->Randummap(list, pattern));
  Makesupway::checkshowx = 1e9f;
  session.run(static_cast<int>(list.size()) + 1);
  const float endZ = lastZ(list) + 12;
  ASSERT_GT(endZ, startZ + 60) << "the pattern did not come ahead of the runner";

  for (int i = 0; i < 3000 && Playermuving::isplay && session.runner()->transform().position().z < endZ; ++i) session.run(1);
  EXPECT_TRUE(Playermuving::isplay) << bot.reportText();
  EXPECT_GE(session.runner()->transform().position().z, endZ);
  EXPECT_TRUE(bot.report().crashes.empty()) << bot.reportText();
  EXPECT_TRUE(bot.report().touches.empty()) << bot.reportText();
}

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
                         ::testing::Combine(::testing::ValuesIn(kPatterns), ::testing::Values(kStart, kTop)),
                         [](const auto& info) {
                           return fmt::format("pattern{}_{}", std::get<0>(info.param), std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace sim
