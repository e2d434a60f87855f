// The coin ring and the coin shapes, in a bare world with the real coin and item
// templates; a stand-in runner (never started) is moved by hand.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/settings.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "scenes/pickup_content.hpp"
#include "scenes/track_content.hpp"
#include "shell/managerdata.hpp"
#include "shell/uimanager.hpp"
#include "track/chekdestroi.hpp"
#include "sim/session.hpp"
#include "sim/staging.hpp"
#include "track/makesupway.hpp"

namespace {

using Shape = Makesupway::stylecreatecoin;
using Spot = Makesupway::stylecreatecoinposisition;

// Gives each test its own world with the real track and pickups, but without a full session, so
// the tests call the track's routines themselves and decide how many frames pass. The runner is
// only a position and a receiver for collectCoin.
class CoinWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests read and set class-wide values such as UImanager::coin and Manageritem::x2coin, which
    // outlive a world; a flag left on by one test would change the counts of the next.
    engine::resetClassState();
    world.parts().settings = store.get();
    store->setInt("hd", 1);
    world.beginBuild();
    world.createObject("managerdata").addComponent<managerdata>();
    track = &railrun::buildTrack(world);
    railrun::buildPickups(world, *track);
    world.endBuild();
    runnerObject = &world.createObject("runner");
    // Switched off before the component is added, so that frames do not start or move the runner.
    // Direct calls and changes to its transform still work.
    runnerObject->setActive(false);
    runner = &runnerObject->addComponent<Playermuving>();
    Playermuving::player = runner;
    frames(2);
    // The coins exist now; the start-up track would lay coins of its own later.
    track->stopAllRoutines();
  }

  // Steps of 1/60 s, whatever the real time: frames(120) is two seconds for routines that wait.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
  }
  engine::GameObject& coin(int i) { return *track->ManagerAllcoin[static_cast<std::size_t>(i)]; }
  // Lays one line and returns where its coins went, in order.
  std::vector<engine::Vec3> lay(int count, Shape shape, Spot spot, float z = 100) {
    // The coins laid are those between the counter's value before and after. This holds only while
    // the line does not pass the end of the ring: after a wrap the counter is below first and the
    // loop returns nothing. The single frame is enough because a line is laid whole within it.
    const int first = track->valuecoinintance;
    track->startRoutine(track->Createitem(count, z, shape, spot));
    frames(1);
    std::vector<engine::Vec3> at;
    for (int i = first; i < track->valuecoinintance; ++i) at.push_back(coin(i).transform().position());
    return at;
  }

  // Declared before the world, so it is destroyed after it: the world holds a plain pointer to
  // these settings.
  std::unique_ptr<engine::Settings> store = engine::Settings::inMemory();
  engine::World world{3};
  Makesupway* track = nullptr;
  engine::GameObject* runnerObject = nullptr;
  Playermuving* runner = nullptr;
};

TEST_F(CoinWorld, PoolIsTheRingAndTwoMarkersAllHidden) {
  ASSERT_EQ(track->ManagerAllcoin.size(), static_cast<std::size_t>(Makesupway::kPoolCoins));
  // The markers take the two places after the ring, so a ring index must stay below kRingCoins.
  EXPECT_EQ(coin(Makesupway::kRingCoins).name(), "coinend");
  EXPECT_EQ(coin(Makesupway::kRingCoins + 1).name(), "coinendtem2");
  for (engine::GameObject* c : track->ManagerAllcoin) {
    EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(c->compareTag("coin"));
  }
}

// The count is what is asked for, and the length of expected is what must be laid; the two differ
// for the diagonals.
struct LineCase {
  const char* name;
  int count;
  Shape shape;
  Spot spot;
  std::vector<engine::Vec3> expected;  // relative to (spot x, spot y, z)
};

TEST_F(CoinWorld, LinesTakeTheirShapes) {
  // A diagonal moves 1.25 sideways a coin, so three coins cross exactly one lane of 2.5, whatever
  // the count. In both arcs the rise takes count / 2 - 1 steps in whole numbers, then one step is
  // level and the rest fall: 8 gives 3 up, 1 level and 3 down, back at the start height; 5 gives 1
  // up, 1 level and 2 down, which ends at -1.
  const std::vector<LineCase> cases{
      {"line", 3, Shape::line, Spot::right, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}},
      {"diagonal left, always 3", 7, Shape::backtolef, Spot::bettwen, {{0, 0, 0}, {-1.25f, 0, 2}, {-2.5f, 0, 4}}},
      {"diagonal right, always 3", 1, Shape::backtoright, Spot::left, {{0, 0, 0}, {1.25f, 0, 2}, {2.5f, 0, 4}}},
      {"arc of 8 peaks 3 up, ends level", 8, Shape::up, Spot::leftup,
       {{0, 0, 0}, {0, 1, 1.6f}, {0, 2, 3.2f}, {0, 3, 4.8f}, {0, 3, 6.4f}, {0, 2, 8}, {0, 1, 9.6f}, {0, 0, 11.2f}}},
      {"arc of 5 ends 1 below", 5, Shape::up, Spot::betwenup,
       {{0, 0, 0}, {0, 1, 1.6f}, {0, 1, 3.2f}, {0, 0, 4.8f}, {0, -1, 6.4f}}},
  };
  // Lanes are 2.5 apart, the low row is at 0.5 and the high one at 3.6. The z of 100 must match
  // the default of lay, and the middle lane's low row falls under default.
  const auto origin = [](Spot s) {
    switch (s) {
      case Spot::left: return engine::Vec3{-2.5f, 0.5f, 100};
      case Spot::right: return engine::Vec3{2.5f, 0.5f, 100};
      case Spot::leftup: return engine::Vec3{-2.5f, 3.6f, 100};
      case Spot::betwenup: return engine::Vec3{0, 3.6f, 100};
      default: return engine::Vec3{0, 0.5f, 100};
    }
  };
  for (const LineCase& c : cases) {
    const std::vector<engine::Vec3> at = lay(c.count, c.shape, c.spot);
    // The loop below indexes expected by the number of coins laid, so a longer line must stop the
    // test here.
    ASSERT_EQ(at.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < at.size(); ++i) {
      const engine::Vec3 want = origin(c.spot) + c.expected[i];
      EXPECT_NEAR(at[i].x, want.x, 1e-4f) << c.name << " coin " << i;
      EXPECT_NEAR(at[i].y, want.y, 1e-4f) << c.name << " coin " << i;
      EXPECT_NEAR(at[i].z, want.z, 1e-4f) << c.name << " coin " << i;
    }
  }
}

TEST_F(CoinWorld, RingSkipsTheMarkersAndHandsOutCollectedCoinsWhole) {
  // Coin 0 was collected by the runner: hidden, behaviour off, look hidden.
  track->tranformcoin = {0, 0.5f, 50};
  track->GetPositioncoin();
  runner->collectCoin(coin(0));
  EXPECT_FALSE(coin(0).activeSelf());
  EXPECT_FALSE(coin(0).getComponent<Chekdestroi>()->enabled());
  EXPECT_EQ(UImanager::coin, 1);

  // The counter is put on the last ring coin. The first call takes it, and the second must wrap to
  // coin 0 instead of going on to the marker, which leaves the counter at 1.
  track->valuecoinintance = Makesupway::kRingCoins - 1;
  track->GetPositioncoin();
  track->GetPositioncoin();
  EXPECT_TRUE(coin(Makesupway::kRingCoins - 1).activeSelf());
  EXPECT_FALSE(coin(Makesupway::kRingCoins).activeSelf()) << "a marker is never a ring coin";
  EXPECT_EQ(track->valuecoinintance, 1);
  // Coin 0 comes round again after being collected, so laying it has to undo all three things that
  // collecting switched off; any one left off would give a coin that is unseen or does not work.
  EXPECT_TRUE(coin(0).activeSelf());
  EXPECT_TRUE(coin(0).getComponent<Chekdestroi>()->enabled());
  EXPECT_TRUE(coin(0).findChild("Coincon")->activeSelf()) << "the coin is laid with its look";
}

TEST_F(CoinWorld, DoubleCoinsCountTwice) {
  // The flag is read when the coin is collected, not when it is laid, as far as the total goes:
  // collectCoin is called directly, so where the coin lies does not matter.
  Manageritem::x2coin = true;
  track->GetPositioncoin();
  runner->collectCoin(coin(0));
  EXPECT_EQ(UImanager::coin, 2);
}

// Every jetpack trail the shop can reach is whole: its own coins, in place, also after
// the lines that may be laid while it is ahead (a pattern's layout, the tunnel's coins).
TEST_F(CoinWorld, LongestJetpackTrailUsesDistinctCoins) {
  // The last value is above the top level and must give the same trail as the top one, which is
  // why the expected length is clamped below.
  for (int level : {0, 5, Makesupway::kTopFlyLevel, Makesupway::kTopFlyLevel + 3}) {
    store->setInt("itemfly", level);
    track->valuecoinintance = 7;
    track->startRoutine(track->createcoinforitemflylong(200));
    frames(2);
    std::vector<std::pair<const engine::GameObject*, engine::Vec3>> trail;
    // Only shown coins with the template's own name count; the markers are shown at times too, but
    // carry other names.
    for (engine::GameObject* c : track->ManagerAllcoin)
      if (c->activeSelf() && c->name() == "coin(Clone)") trail.emplace_back(c, c->transform().position());
    const int laid = Makesupway::longTrailCoins(std::min(level, Makesupway::kTopFlyLevel));
    // If the ring were too short, a coin would be moved to a second place in the same trail and
    // the number of shown coins would fall below the number laid.
    EXPECT_EQ(trail.size(), static_cast<std::size_t>(laid)) << "level " << level << ": every trail coin is its own";
    float lastZ = 0;
    for (const auto& [c, at] : trail) lastZ = std::max(lastZ, at.z);
    // Coins are 2 apart and the first is at 200, so a trail of 30 would end at 200 + 2 * 29 = 258.
    EXPECT_NEAR(lastZ, 200 + 2.0f * static_cast<float>(laid - 1), 1e-3f) << "level " << level;
    ASSERT_EQ(track->coinend, &coin(Makesupway::kRingCoins + 1));
    EXPECT_TRUE(track->coinend->activeSelf());
    EXPECT_TRUE(track->AlowlcreatecoinforFly);

    // These lines draw from the same ring while the trail is still ahead, and two seconds give
    // their routines time to lay coins.
    track->startRoutine(track->Createcoinformap(5, 150));
    track->startRoutine(track->CreaTeCoinInmap5());
    frames(120);
    // An exact compare is right here: a coin that was left alone has not been moved at all, as
    // spinning turns only its child.
    for (const auto& [c, at] : trail)
      ASSERT_TRUE(c->transform().position() == at) << "level " << level << ": the trail's coin at z " << at.z
                                                   << " was taken for another line";
    // The next level counts shown coins, so none of this trail may stay visible.
    for (engine::GameObject* c : track->ManagerAllcoin) c->setActive(false);
  }
}

TEST_F(CoinWorld, SpinningTurnsTheLookNotTheTrigger) {
  track->tranformcoin = {0, 0.5f, 50};
  track->GetPositioncoin();
  frames(70);  // past the random start delay (up to 1 s)
  // The look is a child object, so its turning leaves the root's version as it was; a change would
  // mean that the trigger was being moved each frame.
  const std::uint32_t rootVersion = coin(0).transform().version();
  const engine::Quat before = coin(0).findChild("Coincon")->transform().localRotation();
  frames(5);
  EXPECT_EQ(coin(0).transform().version(), rootVersion) << "the trigger's object never moves";
  EXPECT_NE(coin(0).findChild("Coincon")->transform().localRotation(), before);
}

// Coins are turned from one place: hiding a coin or turning its behaviour off stops it,
// and showing it again with its behaviour on starts it again, in any order.
TEST_F(CoinWorld, OnlyAShownCoinWithItsBehaviourOnTurns) {
  track->tranformcoin = {0, 0.5f, 50};
  track->GetPositioncoin();
  frames(70);  // past the random start delay (up to 1 s)
  auto* behaviour = coin(0).getComponent<Chekdestroi>();
  const engine::Transform& look = coin(0).findChild("Coincon")->transform();
  struct Case {
    bool shown;
    bool enabled;
    bool turns;
  };
  // The list begins and ends with both on. The last case follows one with both off, so it proves
  // that turning starts again and does not only carry on.
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                       Case{false, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "shown " << c.shown << ", enabled " << c.enabled);
    coin(0).setActive(c.shown);
    behaviour->setEnabled(c.enabled);
    // Read after the switches are set, so only the three frames that follow can make a difference.
    const engine::Quat before = look.localRotation();
    frames(3);
    EXPECT_EQ(look.localRotation() != before, c.turns);
  }
}

TEST_F(CoinWorld, MagnetPullsCoinsBehindAndNearButNotFarAhead) {
  runnerObject->transform().setPosition({0, 0.8f, 100});
  // With the runner at 100, the two coins are equally far away, 8 ahead and 8 behind, so the test
  // fails if the reach is made the same in both directions.
  track->tranformcoin = {0, 0.8f, 108};  // 8 ahead: out of reach
  track->GetPositioncoin();
  track->tranformcoin = {0, 0.8f, 92};  // 8 behind, within 9
  track->GetPositioncoin();
  Manageritem::hutcoin = true;
  frames(3);
  EXPECT_FLOAT_EQ(coin(0).transform().position().z, 108);
  // Three frames are 0.05 s, so moving more than 0.5 in that time takes an average of over 10
  // units a second.
  EXPECT_GT(coin(1).transform().position().z, 92.5f);
}

TEST_F(CoinWorld, LayoutsWithoutCoinsLayNone) {
  for (int layout : {4, 6, 7, 14}) {
    track->startRoutine(track->Createcoinformap(layout, 100));
    frames(120);
    EXPECT_EQ(track->valuecoinintance, 0) << "layout " << layout;
  }
  // Shows that the zeros above mean something: the same call with a layout that has coins moves
  // the counter by 15. It comes last because the loop needs the counter at 0.
  track->startRoutine(track->Createcoinformap(3, 100));
  frames(30);
  EXPECT_EQ(track->valuecoinintance, 15);
}

TEST_F(CoinWorld, ClearingHidesCoinsAndDestroysDrawnItems) {
  Playermuving::isplay = true;  // items go away by themselves when no run is on
  // Forty draws, from z 60 to 216, make it very unlikely that all or none place an item, which the
  // two checks below rely on.
  for (int i = 0; i < 40; ++i) track->startRoutine(track->createallitem(60 + 4.0f * i, Makesupway::createitemposition::lef));
  track->tranformcoin = {0, 0.5f, 50};
  track->GetPositioncoin();
  frames(1);
  ASSERT_FALSE(track->ManagerAllitem.empty()) << "about half of the draws place an item";
  EXPECT_LT(track->ManagerAllitem.size(), 40u) << "draws of 8 to 15 place nothing";
  // The names are copied while the items still exist; after Deletecoin the pointers may no longer
  // be followed.
  std::vector<std::string> names;
  for (engine::GameObject* item : track->ManagerAllitem) names.push_back(item->name());
  track->Deletecoin();
  frames(3);
  EXPECT_TRUE(track->ManagerAllitem.empty());
  EXPECT_FALSE(coin(0).activeSelf());
  for (const std::string& name : names) EXPECT_EQ(world.find(name), nullptr) << name;
}

}  // namespace

namespace {

struct FirstBlock {
  int level = 0;  // the jetpack's level when it was taken
  int coins = 0;  // collected from the trail's start to the end of its first block
};

// The jetpack bought up from a stored level and then flown straight on: the trail's
// first block is in the runner's lane.
FirstBlock flyThroughTheFirstBlock(int storedLevel, int purchases) {
  engine::log().setEcho(false);
  sim::Session session({});
  engine::Settings& store = session.engine().settings();
  // Stored before begin, so that start-up already sees the level and the coins that pay for the
  // purchases.
  store.setInt("hd", 1);
  store.setInt("itemfly", storedLevel);
  store.setInt("coin", 1000000);
  session.begin();
  session.runSeconds(6);
  for (int i = 0; i < purchases; ++i) UImanager::uimanager->BuyitemJetpack();
  // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(session.startRun());
  session.runSeconds(3);
  sim::clearTrack(session);
  // Taken before the jetpack is given: the trail begins 50 ahead of where the runner is at that
  // moment.
  const float trailStart = session.runner()->transform().position().z + 50;
  EXPECT_EQ(sim::give(session, "jetpack"), "");
  const int before = UImanager::coin;
  // Coins 2 apart put ten of them, at 0 to 18, within the first 19 units, and the test asks for at
  // least 9. The limit of 600 frames ends the loop if the runner stops short.
  for (int i = 0; i < 600 && session.runner()->transform().position().z < trailStart + 19; ++i) session.run(1);
  // The level is read back from the settings, so it shows what the purchases did and not what was
  // passed in.
  return {store.getInt("itemfly"), UImanager::coin - before};
}

TEST(JetpackTrail, FlyingThroughTheFirstBlockCollectsIt) {
  const FirstBlock stored = flyThroughTheFirstBlock(5, 0);
  EXPECT_EQ(stored.level, 5);
  EXPECT_GE(stored.coins, 9) << "level 5";
  // The run must also succeed at the top level, where a refused purchase must not store a level
  // above kTopFlyLevel.
  const FirstBlock top = flyThroughTheFirstBlock(5, 3);  // the last purchase is refused
  EXPECT_EQ(top.level, Makesupway::kTopFlyLevel) << "the shop's top level";
  EXPECT_GE(top.coins, 9) << "level " << top.level;
}

}  // namespace
