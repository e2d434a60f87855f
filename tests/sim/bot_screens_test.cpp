// The bot passes every screen between one run and the next, so long plays never stall.

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "shell/uimanager.hpp"
#include "sim/bot.hpp"
#include "sim/session.hpp"

namespace sim {
namespace {

TEST(BotScreens, ANewBestWithAMysteryBoxAndNoKeysLeadsToTheNextRun) {
  engine::log().setEcho(false);
  Session session({});
  session.begin();
  Bot bot(session);
  session.beforeFrame = [&] { bot.beforeFrame(); };
  for (int i = 0; i < 60 * 30 && bot.report().runs == 0; ++i) session.run(1);
  ASSERT_EQ(bot.report().runs, 1) << "the bot starts the first run from the menu";

  session.world().settings().setInt("key", 0);  // no continue
  UImanager::coinmuving = 5000;                  // past the stored best
  Manageritem::box = true;                       // a box was picked up
  Playermuving::player->enterthedie();
  for (int i = 0; i < 60 * 60 && bot.report().runs == 1; ++i) session.run(1);
  EXPECT_EQ(bot.report().runs, 2) << (session.world().find("panelbox") ? "stalled on the mystery box" : "stalled");
  EXPECT_TRUE(Playermuving::isplay);
}

TEST(BotScreens, AFreshLaunchGoesFromTheConsentToARun) {
  engine::log().setEcho(false);
  Session session({});
  session.setStartScene(0);  // the whole launch: consent, boot, game
  session.begin();
  Bot bot(session);
  session.beforeFrame = [&] { bot.beforeFrame(); };
  for (int i = 0; i < 60 * 60 && bot.report().runs == 0; ++i) session.run(1);
  EXPECT_EQ(bot.report().runs, 1);
}

}  // namespace
}  // namespace sim
