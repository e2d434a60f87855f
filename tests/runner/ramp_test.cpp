#include <gtest/gtest.h>

#include "platform/physics/collider.hpp"
#include "runner_fixture.hpp"

namespace {

// A wagon's ramp: a slab tilted up toward +z in the runner's lane.
void addRamp(RunnerScene& scene, float z) {
  engine::GameObject& ramp = scene.world().createObject("ramp");
  ramp.setTag("taucat");
  ramp.transform().setPosition({0.0f, 0.9f, z});
  ramp.transform().setEulerAngles({-25.0f, 0.0f, 0.0f});
  ramp.addComponent<engine::BoxCollider>(engine::Vec3{2.2f, 0.3f, 8.0f});
}

TEST(RunnerRamp, ClimbingASlopeNeverCarriesTheRunnerBackwards) {
  RunnerScene scene;
  scene.settle();
  scene.startRun();
  addRamp(scene, 30.0f);
  float lastZ = scene.position().z;
  for (int i = 0; i < 240; ++i) {
    scene.run(1);
    const float z = scene.position().z;
    ASSERT_GE(z, lastZ) << "frame " << i;
    ASSERT_EQ(scene.body().velocity().z, 0.0f) << "frame " << i;
    lastZ = z;
  }
  EXPECT_GT(lastZ, 40.0f) << "the runner went over the ramp";
}

}  // namespace
