// The bot's planner on hand-made tracks: it picks the move a person would.

#include <gtest/gtest.h>

#include "sim/bot_planner.hpp"

namespace sim {
namespace {

// A solid box across lane (0..2) from z0 to z1, between heights y0 and y1.
Seen solid(int lane, float z0, float z1, float y0, float y1) {
  const float x = (static_cast<float>(lane) - 1) * 2.5f;
  return {.box = {{x - 1.15f, y0, z0}, {x + 1.15f, y1, z1}}};
}

PlanRequest ahead(std::vector<Seen> seen, float x = 0) {
  PlanRequest r;
  r.runner.x = x;
  r.runSpeed = 16;
  r.stepSeconds = 0.8f / 60;
  r.seen = std::move(seen);
  return r;
}

// The first move the planner makes as the runner comes nearer, frame by frame.
Move firstMove(PlanRequest r) {
  for (int frame = 0; frame < 200; ++frame, r.runnerZ += r.runSpeed * r.stepSeconds) {
    const Plan p = plan(r);
    EXPECT_TRUE(p.safe) << "frame " << frame;
    if (p.first != Move::Wait) return p.first;
  }
  return Move::Wait;
}

TEST(BotPlannerTest, AnswersEachObstacleKindWithItsWayPast) {
  const struct {
    const char* what;
    std::vector<Seen> seen;
    float x;
    Move expected;
  } cases[] = {
      {"a low barrier is jumped", {solid(1, 20, 20.3f, -0.16f, 1.0f), solid(0, 0, 60, -1, 9), solid(2, 0, 60, -1, 9)}, 0,
       Move::Jump},
      {"a high barrier is rolled under", {solid(1, 20, 20.3f, 1.15f, 3.6f), solid(0, 0, 60, -1, 9), solid(2, 0, 60, -1, 9)},
       0, Move::Roll},
      {"a train is passed in the free lane", {solid(1, 20, 28, -0.16f, 3.4f), solid(0, 0, 60, -1, 9)}, 0, Move::Right},
      {"from the left lane the only way is right", {solid(0, 20, 28, -0.16f, 3.4f)}, -2.5f, Move::Right},
  };
  for (const auto& c : cases) EXPECT_EQ(firstMove(ahead(c.seen, c.x)), c.expected) << c.what;
}

TEST(BotPlannerTest, MovesFromTheRunnersOwnState) {
  RunnerState airborne;  // past a jump's top, about a metre up
  airborne.bottom = 0.9f;
  airborne.vy = -2;
  airborne.grounded = false;
  RunnerState changing;  // on its way from the left lane to the middle one
  changing.x = -1.0f;
  changing.vx = 20;
  changing.toX = 0;
  const Seen leftWall = solid(0, 0, 60, -1, 9), rightWall = solid(2, 0, 60, -1, 9);
  const struct {
    const char* what;
    RunnerState runner;
    std::vector<Seen> seen;
    Move expected;
  } cases[] = {
      {"in the air, a lane change passes a train the landing would meet", airborne,
       {solid(1, 6, 14, -0.16f, 3.4f), leftWall}, Move::Right},
      {"in the air, a roll drops the runner under a high barrier", airborne,
       {solid(1, 4.5f, 4.8f, 1.15f, 3.6f), leftWall, rightWall}, Move::Roll},
      {"mid lane change, a second swipe is queued past a train", changing,
       {solid(1, 4, 30, -0.16f, 3.4f), solid(0, 4, 60, -1, 9)}, Move::Right},
      {"mid lane change, no swipe when the lane it goes to is clear", changing, {solid(2, 6, 20, -0.16f, 3.4f)},
       Move::Wait},
  };
  for (const auto& c : cases) {
    PlanRequest r = ahead(c.seen);
    r.runner = c.runner;
    const Plan p = plan(r);
    EXPECT_TRUE(p.safe) << c.what;
    EXPECT_EQ(p.first, c.expected) << c.what;
  }
}

TEST(BotPlannerTest, NoLaneChangeAcrossAPole) {
  // A train ahead in the middle lane, a pole between middle and left beside it, the
  // right lane walled off: the way is left, past the pole's end.
  PlanRequest r = ahead({solid(1, 18, 40, -0.16f, 3.4f), solid(2, 0, 60, -1, 9),
                         {.box = {{-1.4f, -0.16f, 4}, {-1.1f, 4.84f, 12}}}});
  for (int frame = 0; frame < 200; ++frame, r.runnerZ += r.runSpeed * r.stepSeconds) {
    const Plan p = plan(r);
    ASSERT_TRUE(p.safe);
    if (p.first == Move::Left) {
      EXPECT_GT(r.runnerZ, 11.0f) << "the lane change waits until the pole is passed";
      return;
    }
  }
  FAIL() << "no lane change";
}

TEST(BotPlannerTest, TakesCoinsWhenItCostsNothing) {
  std::vector<Seen> coins;
  for (float z = 20; z < 50; z += 3) coins.push_back({.box = {{-2.8f, 0.2f, z}, {-2.2f, 0.8f, z + 0.6f}}, .solid = false, .value = 1});
  EXPECT_EQ(firstMove(ahead(coins)), Move::Left);
}

TEST(BotPlannerTest, ReportsWhenEveryWayIsShut) {
  const Plan p = plan(ahead({solid(0, 5, 9, -1, 9), solid(1, 5, 9, -1, 9), solid(2, 5, 9, -1, 9)}));
  EXPECT_FALSE(p.safe);
}

}  // namespace
}  // namespace sim
