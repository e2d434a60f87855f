// The track is fair: nothing appears on top of a running runner, and no part that
// crashes the runner is hidden from the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/sanitizer.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/physics/collider.hpp"
#include "platform/storage/settings.hpp"
#include "runner/playermuving.hpp"
#include "sim/bot.hpp"
#include "sim/session.hpp"

namespace sim {

void PrintTo(const Appearance& a, std::ostream* out) {
  *out << a.name << " " << a.ahead << " ahead at " << a.gameTime << " s of game time, speed " << a.speed;
}

}  // namespace sim

namespace {

using sim::Appearance;

// docs/track.md gives the reason for this distance.
constexpr float kFairDistance = 20;

bool crashes(const engine::GameObject& o) {
  for (const char* tag : {"ship", "shipnotdie", "thanhchan", "cau", "mai", "die", "die2"})
    if (o.compareTag(tag)) return true;
  return false;
}

void visitTree(const engine::GameObject& o, const std::function<void(const engine::GameObject&)>& f) {
  f(o);
  for (const engine::Transform* child : o.transform().children()) visitTree(child->gameObject(), f);
}

// Every obstacle part that crashes the runner is drawn, so a player can see what to avoid.
TEST(FairTrackTest, EveryCrashingPartIsDrawn) {
  engine::log().setEcho(false);
  sim::Session session({});
  session.begin();
  session.run(2);
  for (const char* name : {"tauchet1", "tauchet2", "tauchetdi", "toa", "thanhchanthap", "thanhchancao",
                           "thanhchancaolon", "pCylinder14", "makeembridge", "makeembridgeleft", "makeembridgerigh"}) {
    const engine::GameObject* root = session.world().findTemplate(name);
    ASSERT_NE(root, nullptr) << name;
    visitTree(*root, [&](const engine::GameObject& part) {
      const auto* collider = part.getComponent<engine::Collider>();
      if (!collider || collider->isTrigger() || !crashes(part)) return;
      const auto* mesh = part.getComponent<engine::MeshRenderer>();
      EXPECT_TRUE(mesh && mesh->enabled()) << name << "/" << part.name() << " crashes the runner unseen";
    });
  }
}

// A runner coming down off a wagon's top falls about 0.4 a physics step: the ramp it
// lands on must be thicker than that, or the runner sinks through it.
TEST(FairTrackTest, RampSlabHoldsAFallingRunner) {
  engine::log().setEcho(false);
  sim::Session session({});
  session.begin();
  session.run(2);
  const engine::GameObject* ramp = session.world().findTemplate("toa");
  ASSERT_NE(ramp, nullptr);
  const engine::GameObject* slab = ramp->findChild("ramp");
  ASSERT_NE(slab, nullptr);
  EXPECT_TRUE(slab->compareTag("taucat"));
  EXPECT_GE(slab->transform().localScale().y, 1.0f);
}

// One seed played by the bot for `seconds` of real time, pressing play the moment it
// can be pressed and playing again after every run (even seeds keep a saved game).
sim::Appearance closestAppearance(std::uint32_t seed, double seconds) {
  sim::SessionOptions options;
  options.seed = seed;
  sim::Session session(options);
  if (seed % 2 == 0) session.engine().settings().setInt("hd", 1);
  session.begin();
  for (int wait = 0; wait < 600 && !session.startRun(); ++wait) session.run(1);
  sim::Bot bot(session);
  session.beforeFrame = [&] { bot.beforeFrame(); };
  session.runSeconds(seconds);
  return bot.report().closest;
}


// Under the sanitizers a frame costs some twenty times as much: that build samples two
// seeds of the start; the others play them all.
constexpr bool kSanitized = engine::kAddressSanitized;

struct Play {
  std::uint32_t seed;
  double seconds;
};

// Over many seeds of play, nothing appears closer ahead of a running runner than
// kFairDistance: twelve starts, and a long run that meets oncoming trains used again.
TEST(FairTrackTest, NoObstacleAppearsCloseAheadOfARunningRunner) {
  engine::log().setEcho(false);
  std::vector<Play> plays;
  for (std::uint32_t seed = 1; seed <= (kSanitized ? 2 : 12); ++seed) plays.push_back({seed, 45});
  if (!kSanitized) plays.push_back({2, 330});
  for (const Play& play : plays) {
    const Appearance closest = closestAppearance(play.seed, play.seconds);
    EXPECT_GE(closest.ahead, kFairDistance)
        << "seed " << play.seed << ", " << play.seconds << " s: " << ::testing::PrintToString(closest);
  }
}

// The full check, twenty seeds of half an hour, run by hand one seed a process
// (docs/track.md).
class LongRunFairTrackTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LongRunFairTrackTest, NothingAppearsCloseInHalfAnHour) {
  engine::log().setEcho(false);
  const Appearance closest = closestAppearance(GetParam(), 1800);
  EXPECT_GE(closest.ahead, kFairDistance) << ::testing::PrintToString(closest);
  std::cout << "seed " << GetParam() << ": closest " << ::testing::PrintToString(closest) << "\n";
}

INSTANTIATE_TEST_SUITE_P(DISABLED_Seeds, LongRunFairTrackTest, ::testing::Range<std::uint32_t>(1, 21));

}  // namespace
