/*
 * Pins down the conventions of rotations and of the transform hierarchy: which way the axes point,
 * the order of Euler angles, and what happens to a child when its parent moves or changes. Vectors
 * are compared with a small tolerance because the rotations go through floating point.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"

namespace engine {
namespace {

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, AxesAreLeftHandedAndEulerIsZThenXThenY) {
  expectNear(euler(0, 90, 0) * kForward, {1, 0, 0});   // turning right faces +x
  expectNear(euler(90, 0, 0) * kForward, {0, -1, 0});  // pitching down
  expectNear(euler(0, 0, 90) * kRight, {0, 1, 0});
  // z first, then x, then y.
  const Quat q = euler(30, 40, 50);
  // In a quaternion product the rightmost factor acts first, hence z on the right and y on the
  // left.
  const Quat composed = euler(0, 40, 0) * euler(30, 0, 0) * euler(0, 0, 50);
  EXPECT_NEAR(glm::dot(q, composed), 1.0f, 1e-5f);
}

TEST(TransformTest, EulerAnglesRoundTripIntoZeroTo360) {
  for (Vec3 a : {Vec3{10, 20, 30}, Vec3{-10, 200, 350}, Vec3{0, 270, 0}, Vec3{80, -45, 5}}) {
    const Vec3 back = eulerAngles(euler(a));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Compares rotations, not angles, since -10 comes back as 350 and one rotation can have
    // several sets of angles. The absolute value is needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(euler(back), euler(a))), 1.0f, 1e-5f);
  }
}

TEST(TransformTest, ChildrenFollowParentsAndTranslateUsesOwnAxes) {
  World world;
  GameObject& parent = world.createObject("parent");
  GameObject& child = world.createObject("child", &parent.transform());
  child.transform().setLocalPosition({0, 0, 2});
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  // The parent's quarter turn about y carries the child's local +z onto world +x, so 10 + 2 = 12.
  expectNear(child.transform().position(), {12, 0, 0});

  child.transform().translate({0, 0, 1});  // along its own forward, which is world +x now
  expectNear(child.transform().position(), {13, 0, 0});
  child.transform().translate({0, 0, 1}, Space::World);
  expectNear(child.transform().position(), {13, 0, 1});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseAndBumpsVersions) {
  World world;
  GameObject& a = world.createObject("a");
  GameObject& b = world.createObject("b");
  a.transform().setPosition({5, 0, 0});
  b.transform().setPosition({1, 1, 1});
  const auto before = b.transform().version();
  b.transform().setParent(&a.transform());
  expectNear(b.transform().position(), {1, 1, 1});
  // The local position is recomputed against the new parent: (1, 1, 1) - (5, 0, 0) = (-4, 1, 1).
  expectNear(b.transform().localPosition(), {-4, 1, 1});
  const auto afterParent = b.transform().version();
  EXPECT_NE(before, afterParent);
  // Only the parent is touched here, yet the child's version has to change because its world pose
  // did.
  a.transform().translate({1, 0, 0});
  EXPECT_NE(b.transform().version(), afterParent) << "moving a parent moves the child";
}

}  // namespace
}  // namespace engine
