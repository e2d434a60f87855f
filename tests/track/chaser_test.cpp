// The chaser in the real game scene: the chase window, the count and the catch; and
// the track after a run is over and after a continue.

#include <set>

#include "../runner/crash_fixture.hpp"
#include "platform/core/time.hpp"
#include "runner/followers.hpp"
#include "runner/manageritem.hpp"
#include "shell/managerdata.hpp"

namespace {

using ChaserScene = CrashScene;

// Ends the runUntil waits on a crash: each test that uses it drops a train in the runner's path
// and waits for isplay to go false.
bool stopped() { return !Playermuving::isplay; }

TEST_F(ChaserScene, FirstWindowRunsAboutThreeSecondsThenTheCountDropsToZero) {
  EXPECT_EQ(emty::die, 1) << "the run start counts one";
  EXPECT_TRUE(emty::isfolowplayer);
  EXPECT_TRUE(emty::emtyplayer->con->activeSelf());
  EXPECT_TRUE(chaserAnimator().getBool("play"));
  EXPECT_LE(folow::distance, 2.0f) << "close behind";
  // Nothing on the track to stumble over.
  auto clearTrack = [] { Makesupway::makemap->Enable(); };
  const double started = world().time().time;
  // The track is cleared inside the condition, so it happens again at each check and a pattern
  // placed during the wait can't cause a stumble. The limit works out at 5 s, wider than the 3.6 s
  // the next check accepts, so a window that closes a little late fails there with its measured
  // time.
  ASSERT_TRUE(runUntil([&] { clearTrack(); return emty::die == 0; }, 4.0 / 0.8));
  EXPECT_NEAR(world().time().time - started, 3.2, 0.4) << "the window closes about 3.2 s after it opened";
  EXPECT_TRUE(Playermuving::isplay);
  EXPECT_FALSE(emty::isfolowplayer);
  // The condition never holds, so this is a one-second wait that keeps clearing the track; its
  // result is ignored on purpose.
  runUntil([&] { clearTrack(); return false; }, 1.0);
  EXPECT_GE(folow::distance, 10.0f) << "fallen back";
  EXPECT_FALSE(emty::emtyplayer->con->activeSelf()) << "gone while the run goes on";
}

TEST_F(ChaserScene, SecondStumbleWhileTheBoardProtectsPosesTheCatchButTheRunGoesOn) {
  Manageritem::van = true;
  // Sets by hand the state in which one more stumble brings the count to 0, so startatact can be
  // called directly, without waiting for an obstacle.
  emty::die = 1;
  emty::emtyplayer->startatact();
  EXPECT_EQ(emty::die, 0);
  EXPECT_TRUE(chaserAnimator().getBool("cut"));
  EXPECT_TRUE(Playermuving::isplay);
}

TEST_F(ChaserScene, StumblesWithinATenthOfASecondCountOnce) {
  emty::die = 0;
  Manageritem::van = true;  // so the stumble alone decides, not a crash
  emty& chaser = *emty::emtyplayer;
  // No frame runs before the next check, so the routine has to lower alowcallhere as soon as it is
  // started. Three frames later the flag must still be down, and after a further 0.2 s the tenth
  // of a second is over and it must be up again.
  chaser.startRoutine(chaser.alowcalltheactact());
  EXPECT_FALSE(emty::alowcallhere);
  host->run(3);
  EXPECT_FALSE(emty::alowcallhere);
  host->runSeconds(0.2);
  EXPECT_TRUE(emty::alowcallhere);
}

// Every pool obstacle that is on show, with its pattern.
std::vector<std::pair<int, engine::GameObject*>> shownObstacles() {
  std::vector<std::pair<int, engine::GameObject*>> shown;
  Makesupway& g = *Makesupway::makemap;
  // Pattern numbers count from 1 while mapemty counts from 0, hence n - 1 here and wherever a
  // pattern number is used as an index.
  for (int n = 1; n <= 20; ++n)
    for (engine::GameObject* o : g.mapemty[n - 1])
      if (o->activeSelf()) shown.push_back({n, o});
  return shown;
}

TEST_F(ChaserScene, AfterARunThePlacedPatternLandsWholeAheadOfTheRunner) {
  engine::GameObject& train = world().instantiate(*Makesupway::makemap->makeemtyshipdie1);
  train.transform().setPosition({position().x, 1.6f, position().z + 8});
  ASSERT_TRUE(runUntil(stopped));
  ASSERT_GT(Makesupway::checkshowx, position().z + 30) << "the case that asks for a pattern";
  // The pool's layout before, pattern by pattern.
  Makesupway& g = *Makesupway::makemap;
  // Pool objects are moved rather than made anew, so these positions must be read before the
  // reset. Entry [n - 1][i] stays paired with mapemty[n - 1][i] for the comparison at the end.
  std::vector<std::vector<float>> before;
  for (int n = 1; n <= 20; ++n) {
    std::vector<float> zs;
    for (engine::GameObject* o : g.mapemty[n - 1]) zs.push_back(o->transform().position().z);
    before.push_back(zs);
  }

  // savekey takes a change, not a new total: with 3 keys held, this passes -3 and leaves none.
  managerdata::manager->savekey(-managerdata::manager->getkey());  // no keys: the offer runs out
  // The offer runs out and the run is reset; then the reset's fresh pattern moves out.
  ASSERT_TRUE(runUntil([] { return !Makesupway::makemap->callback; }, 5.0)) << "the death reset started";
  EXPECT_FLOAT_EQ(Makesupway::backtobehigh, 1.0f) << "back to 1 in the same frame";
  // A pattern moves one object per frame, so a check made too early would find it only partly in
  // place.
  host->runSeconds(1.0);

  const auto shown = shownObstacles();
  ASSERT_FALSE(shown.empty()) << "a fresh pattern is out";
  std::set<int> patterns;
  for (const auto& [n, o] : shown) patterns.insert(n);
  ASSERT_EQ(patterns.size(), 1u);
  const int n = *patterns.begin();
  const auto& list = g.mapemty[n - 1];
  EXPECT_EQ(shown.size(), list.size()) << "every obstacle of pattern " << n << " is on show";
  // The first obstacle's travel is the measure for the rest. If it went from -200 to 100, the
  // shift is 300, and one that stood at -190 must now be at 110, within 0.01.
  const float shift = list.front()->transform().position().z - before[n - 1].front();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const float z = list[i]->transform().position().z;
    EXPECT_GT(z, position().z + 30) << "obstacle " << i << " ahead of the runner";
    EXPECT_NEAR(z - before[n - 1][i], shift, 0.01f) << "obstacle " << i << " moved with the pattern";
  }
}

TEST_F(ChaserScene, AContinueLiftsTheRunnerBackOntoAClearedTrack) {
  engine::GameObject& train = world().instantiate(*Makesupway::makemap->makeemtyshipdie1);
  train.transform().setPosition({position().x, 1.6f, position().z + 8});
  ASSERT_TRUE(runUntil(stopped));
  const engine::Vec3 crashed = position();

  // The keys must be there before the offer is answered, because the continue is taken with a key.
  managerdata::manager->savekey(5);
  host->runSeconds(0.5);  // the offer opens 0.25 s after the crash
  UImanager::uimanager->ontheseleckey();
  ASSERT_TRUE(runUntil([] { return static_cast<bool>(Playermuving::isplay); }, 2.0)) << "the continue resumes the run";
  // Height is checked on the very frame the run resumes, while the runner is still in the air; a
  // second later the test expects it back below 1.5.
  EXPECT_GT(position().y, crashed.y + 1) << "lifted";
  EXPECT_FALSE(runner().animationPlayer->getBool("die"));
  host->runSeconds(0.3);
  for (const auto& [n, o] : shownObstacles())
    EXPECT_GT(o->transform().position().z, position().z + 20) << "pattern " << n << " is ahead, the rest cleared";
  const float z = position().z;
  host->runSeconds(1.0);
  EXPECT_TRUE(Playermuving::isplay);
  EXPECT_GT(position().z, z + 5) << "running again";
  EXPECT_LT(position().y, 1.5f) << "landed on the track";
  EXPECT_FLOAT_EQ(folow::distance, 10.0f);
}

}  // namespace
