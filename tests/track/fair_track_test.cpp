// The track is fair: nothing appears on top of a running runner, and no part that
// crashes the runner is hidden from the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/physics/collider.hpp"
#include "platform/storage/settings.hpp"
#include "runner/playermuving.hpp"
#include "sim/bot.hpp"
#include "sim/session.hpp"
#include "track/makesupway.hpp"

namespace {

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

// Over many seeds of play, no obstacle appears (is shown, or moved in one jump) closer
// ahead of a running runner than kFairDistance.
TEST(FairTrackTest, NoObstacleAppearsCloseAheadOfARunningRunner) {
  engine::log().setEcho(false);
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    sim::SessionOptions options;
    options.seed = seed;
    sim::Session session(options);
    if (seed % 2 == 0) session.engine().settings().setInt("hd", 1);  // saved games and first runs
    session.begin();
    // An eager player presses play the moment it can be pressed; the bot plays on.
    for (int wait = 0; wait < 600 && !session.startRun(); ++wait) session.run(1);
    sim::Bot bot(session);
    session.beforeFrame = [&] { bot.beforeFrame(); };
    struct Seen {
      bool active;
      float z;
    };
    std::unordered_map<const engine::GameObject*, Seen> seen;
    float closest = 1e9f;
    for (int frame = 0; frame < 60 * 45; ++frame) {
      session.run(1);
      const Makesupway* track = Makesupway::makemap;
      const engine::GameObject* runner = session.runner();
      if (!track || !runner) continue;
      const float rz = runner->transform().position().z;
      auto watch = [&](const engine::GameObject* o) {
        const Seen now{o->activeInHierarchy(), o->transform().position().z};
        const auto before = seen.find(o);
        const bool appeared = now.active && (before == seen.end() || !before->second.active ||
                                             std::abs(now.z - before->second.z) > 2);
        if (appeared && Playermuving::isplay && now.z > rz) closest = std::min(closest, now.z - rz);
        seen[o] = now;
      };
      for (const engine::GameObject* o : track->allemty) {
        watch(o);
        if (const engine::GameObject* body = o->findChild("tauchetdi")) watch(body);
      }
    }
    EXPECT_GE(closest, kFairDistance) << "seed " << seed;
  }
}

}  // namespace
