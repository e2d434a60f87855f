#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.hpp"
#include "runner_fixture.hpp"

namespace {

constexpr float kRampZ = 30, kRampY = 1.6f, kRampDegrees = 25, kRampThick = 0.3f, kRampLength = 8;

// A wagon's ramp: a slab tilted up toward +z in the runner's lane, its foot on the floor.
void addRamp(RunnerScene& scene) {
  engine::GameObject& ramp = scene.world().createObject("ramp");
  ramp.setTag("taucat");
  ramp.transform().setPosition({0.0f, kRampY, kRampZ});
  ramp.transform().setEulerAngles({-kRampDegrees, 0.0f, 0.0f});
  ramp.addComponent<engine::BoxCollider>(engine::Vec3{2.2f, kRampThick, kRampLength});
}

// Height of the ramp's top face at z.
float rampSurface(float z) {
  const float a = glm::radians(kRampDegrees);
  return kRampY + kRampThick / 2 / std::cos(a) + (z - kRampZ) * std::tan(a);
}

TEST(RunnerRamp, ARunnerClimbsASlopeOnItsSurfaceAndNeverBackwards) {
  RunnerScene scene;
  scene.settle();
  scene.startRun();
  addRamp(scene);
  const float halfRun = kRampLength / 2 * std::cos(glm::radians(kRampDegrees));
  float lastZ = scene.position().z;
  float deepest = 0;
  for (int i = 0; i < 240; ++i) {
    scene.run(1);
    const engine::Vec3 p = scene.position();
    ASSERT_GE(p.z, lastZ) << "frame " << i;
    ASSERT_EQ(scene.body().velocity().z, 0.0f) << "frame " << i;
    lastZ = p.z;
    // The standing capsule's feet are 0.965 below its centre.
    if (std::abs(p.z - kRampZ) < halfRun - 0.5f) deepest = std::max(deepest, rampSurface(p.z) - (p.y - 0.965f));
  }
  EXPECT_GT(lastZ, kRampZ + halfRun) << "the runner went over the ramp";
  EXPECT_LT(deepest, 0.15f) << "the runner's feet sank into the slope";
}

}  // namespace
