// The trailing cleanup volume on the real game scene, across the end of a run.

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "runner/playermuving.hpp"
#include "shell/uimanager.hpp"
#include "sim/session.hpp"
#include "sim/staging.hpp"
#include "track/makesupway.hpp"

namespace {

bool press(sim::Session& session, const char* name) {
  engine::GameObject* o = session.world().find(name);
  auto* button = o ? o->getComponent<engine::Button>() : nullptr;
  return button && engine::click(*button);
}

// The end of a run switches the volume off; after play again it hides a passed coin and
// a passed obstacle, and destroys a passed item, again.
TEST(TrailingCleanup, ClearsBehindTheRunnerAfterPlayAgain) {
  engine::log().setEcho(false);
  sim::Session session({});
  session.engine().settings().setInt("hd", 1);
  session.begin();
  bool started = false;
  for (int i = 0; i < 600 && !started; ++i) started = session.startRun() || (session.run(1), false);
  ASSERT_TRUE(started);
  session.runSeconds(3.5);
  sim::clearTrack(session);
  ASSERT_EQ(sim::placeTemplate(session, "tauchet1", 0, 16, std::nullopt), "");  // caught in the first window
  bool again = false;
  for (int i = 0; i < 60 * 20 && !again; ++i) {
    session.run(1);
    press(session, "tabtabcontinued");  // a first run's score is a new best
    again = press(session, "Playagainshowhide");
  }
  ASSERT_TRUE(again) << "no results screen after the crash";
  session.runSeconds(2);
  ASSERT_TRUE(Playermuving::isplay);

  sim::clearTrack(session);
  Makesupway::checkshowx = 1e9f;
  Makesupway& track = *Makesupway::makemap;
  const float z = session.runner()->transform().position().z;
  track.tranformcoin = {2.5f, 0.5f, z + 12};
  const int index = track.valuecoinintance % Makesupway::kRingCoins;
  track.GetPositioncoin();
  const engine::GameObject& coin = *track.ManagerAllcoin[static_cast<std::size_t>(index)];
  ASSERT_EQ(sim::placeTemplate(session, "itemkey", -2.5f, 14, 0.7f), "");
  ASSERT_EQ(sim::placeTemplate(session, "thanhchanthap", 2.5f, 20, std::nullopt), "");
  const engine::GameObject* barrier = session.world().find("thanhchanthap(Clone)");
  ASSERT_NE(barrier, nullptr);
  const int coins = UImanager::coin;
  session.runSeconds(3.5);
  ASSERT_GT(session.runner()->transform().position().z, z + 40);
  EXPECT_FALSE(coin.activeSelf()) << "a passed coin is hidden";
  EXPECT_EQ(session.world().find("itemkey(Clone)"), nullptr) << "a passed item is destroyed";
  EXPECT_FALSE(barrier->activeSelf()) << "a passed obstacle is hidden";
  EXPECT_EQ(UImanager::coin, coins) << "neither was taken";
}

}  // namespace
