// The two flights' climbs on the runner alone, and what a magnet pick-up reports.

#include "tests/runner/runner_fixture.hpp"

#include "platform/physics/collider.hpp"
#include "runner/manageritem.hpp"
#include "shell/missionsettings.hpp"

namespace {

constexpr float kCruise = 14.9f;

struct Climb {
  const char* name;
  bool jetpack;
};

engine::Routine climb(Playermuving& p, bool jetpack) {
  return jetpack ? p.delaydestroiitemlong() : p.delaydestroiitem();
}

// At 2000 frames a second neither climb reaches the top within its 500 steps: it
// gives up, and still leaves the runner cruising with its colliders on.
TEST(FlightClimb, GivingUpStillEndsTheClimb) {
  for (const Climb c : {Climb{"short flight", false}, Climb{"jetpack", true}}) {
    RunnerScene scene(1.0 / 2000);
    scene.startRun();
    scene.settle();
    scene.runner().startRoutine(climb(scene.runner(), c.jetpack));
    scene.run(5);
    EXPECT_FALSE(scene.runner().capsule()->enabled()) << c.name << ": climbing through everything";
    scene.run(1600);  // 500 steps of up to three frames each
    EXPECT_NEAR(scene.position().y, kCruise, 1e-3f) << c.name;
    EXPECT_TRUE(scene.runner().capsule()->enabled()) << c.name;
  }
}

TEST(FlightClimb, JetpackSpeedsUpThenEndsSlowerOnce) {
  RunnerScene scene;
  scene.startRun();
  scene.settle();
  Playermuving::speedmuving = 16;
  scene.runner().startRoutine(scene.runner().delaydestroiitemlong());
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 29);
  scene.runGame(1.5);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 30);
  EXPECT_NEAR(scene.position().y, kCruise, 1e-3f);
  for (int end = 0; end < 2; ++end) {
    scene.runner().startRoutine(scene.runner().exitdelaydestroiitemlong());
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 18) << "end " << end;
    EXPECT_FALSE(Manageritem::baylongcoin);
  }
}

TEST(MagnetPickup, CountsForTheMagnetMissions) {
  RunnerScene scene;
  auto& missions = scene.world().createObject("missionsettings").addComponent<missionsettings>();
  scene.run(1);
  scene.startRun();
  scene.settle();
  for (int i = 1; i <= 3; ++i) {
    engine::GameObject& item = scene.world().createObject("magnetitem");
    item.setTag("namcham");
    item.transform().setPosition(scene.position());
    item.addComponent<engine::SphereCollider>(1.0f).setIsTrigger(true);
    scene.run(3);
    // The item is freed once destroyed: look it up instead of reading it.
    EXPECT_EQ(scene.world().find("magnetitem"), nullptr);
    EXPECT_EQ(missions.magnuts, i);
    scene.runGame(0.5);
  }
}

}  // namespace
