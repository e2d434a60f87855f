// Seeds whose tracks once caught the bot out, played as scripts/sweep plays them: from a
// saved game (the tutorial run done), the bot on every screen, until past the old crash.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "sim/bot.hpp"
#include "sim/session.hpp"

namespace sim {
namespace {

TEST(BotSeedsTest, PlaysPastWhereItOnceCrashed) {
  engine::log().setEcho(false);
  const struct {
    std::uint32_t seed;
    double seconds;  // real time, a few seconds past the old crash
    const char* what;
  } cases[] = {
      {39, 272, "a roll swiped during another one is cut short by the first one's end"},
      {173, 170, "the sneakers end before tall barriers between poles: the body stays low"},
      {185, 100, "a roll begun on the sneakers ends after them and stands the body up"},
      {502, 85, "the sneakers end before tall barriers between poles: no lane change"},
      {847, 175, "the sneakers end before a low barrier beside a train: no lane change"},
      {385, 240, "a jump swiped as a lane change ends is stopped with it"},
      {23, 135, "a slow slide off the lane, left by an airborne roll, goes on"},
  };
  for (const auto& c : cases) {
    SessionOptions options;
    options.seed = c.seed;
    Session session(options);
    session.begin();
    session.world().settings().setInt("hd", 1);
    session.relaunch();
    Bot bot(session);
    session.beforeFrame = [&bot] { bot.beforeFrame(); };
    session.runSeconds(c.seconds);
    EXPECT_GE(bot.report().runs, 1) << "seed " << c.seed;
    EXPECT_TRUE(bot.report().crashes.empty()) << "seed " << c.seed << ": " << c.what << "\n" << bot.reportText();
  }
}

}  // namespace
}  // namespace sim
