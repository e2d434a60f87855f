/*
 * Checks how a camera maps world points to viewport and screen points and back, for perspective
 * and orthographic views. Viewport x and y run from 0 to 1 from the bottom left, screen points are
 * the same in pixels, and z is the distance along the camera's forward axis in both. The remaining
 * tests cover the projection matrix, the cull distances of layers and the list of live cameras.
 */
#include "platform/graphics/camera.hpp"

#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  World world;
  // The order of these members matters: the object needs the world, and the camera needs the
  // object.
  GameObject& object = world.createObject("camera");
  Camera& camera = object.addComponent<Camera>();
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, LooksAlongForwardWithRightOnTheRight) {
  object.transform().setPosition({0, 2, -10});
  const Vec3 ahead = camera.worldToViewportPoint({0, 2, 0});
  expectNear(ahead, {0.5f, 0.5f, 10});
  EXPECT_GT(camera.worldToViewportPoint({1, 2, 0}).x, 0.5f);   // +x is the screen's right
  EXPECT_GT(camera.worldToViewportPoint({0, 3, 0}).y, 0.5f);   // +y is up
  EXPECT_LT(camera.worldToViewportPoint({0, 2, -20}).z, 0.0f); // behind the camera
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndAspectWidensIt) {
  camera.fieldOfView = 90;  // the top edge is at 45 degrees
  camera.aspect = 2;
  // At 90 degrees the half height equals the distance, so at 5 units ahead y = 5 touches the top
  // edge.
  expectNear(camera.worldToViewportPoint({0, 5, 5}), {0.5f, 1.0f, 5});
  // The aspect of 2 makes the half width 10. In the next check x = -5 is halfway to the left edge:
  // (-5 / 10 + 1) / 2 = 0.25.
  expectNear(camera.worldToViewportPoint({10, 0, 5}), {1.0f, 0.5f, 5});
  expectNear(camera.worldToViewportPoint({-5, -5, 5}), {0.25f, 0.0f, 5});
}

TEST_F(CameraTest, ScreenPointsArePixelsFromTheBottomLeftAndUseTheScreensAspect) {
  camera.fieldOfView = 90;
  camera.aspect = 1;  // ignored: the screen given decides
  expectNear(camera.worldToScreenPoint({0, 0, 5}, 1280, 720), {640, 360, 5});
  expectNear(camera.worldToScreenPoint({0, -5, 5}, 1280, 720), {640, 0, 5});
  // The half height at distance 5 is 5, and the screen's aspect of 1280 / 720 widens it to about
  // 8.89.
  const float rightEdge = 5.0f * 1280.0f / 720.0f;
  expectNear(camera.worldToScreenPoint({rightEdge, 5, 5}, 1280, 720), {1280, 720, 5});
}

TEST_F(CameraTest, ViewportAndWorldRoundTripUnderRotation) {
  object.transform().setPosition({3, 4, -6});
  object.transform().setEulerAngles({20, -35, 10});
  camera.aspect = 1.6f;
  for (bool ortho : {false, true}) {
    camera.orthographic = ortho;
    // The last point lies outside the view, so a conversion that clamped to 0..1 would fail the
    // round trip.
    for (Vec3 v : {Vec3{0.5f, 0.5f, 10}, Vec3{0.1f, 0.9f, 3}, Vec3{1.2f, -0.3f, 40}}) {
      const Vec3 world = camera.viewportToWorldPoint(v);
      expectNear(camera.worldToViewportPoint(world), v);
      // 800 by 500 has the camera's aspect of 1.6, so the screen point and the viewport point must
      // lead to the same place.
      const Vec3 screen{v.x * 800, v.y * 500, v.z};
      expectNear(camera.screenToWorldPoint(screen, 800, 500), world, 1e-2f);
    }
  }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeightAtAnyDistance) {
  camera.orthographic = true;
  camera.orthographicSize = 4;
  camera.aspect = 1.5f;
  for (float distance : {1.0f, 50.0f}) {
    // Half the height is 4 and half the width 4 * 1.5 = 6, at 1 unit as at 50.
    expectNear(camera.worldToViewportPoint({0, 4, distance}), {0.5f, 1.0f, distance});
    expectNear(camera.worldToViewportPoint({-6, 0, distance}), {0.0f, 0.5f, distance});
  }
}

TEST_F(CameraTest, ProjectionAgreesWithTheConversions) {
  object.transform().setPosition({1, 2, 3});
  object.transform().setEulerAngles({15, 30, 0});
  for (bool ortho : {false, true}) {
    camera.orthographic = ortho;
    const Vec3 world = camera.viewportToWorldPoint({0.2f, 0.7f, 25});
    // The view matrix acts first, then the projection. Dividing by w gives -1 to 1, which the
    // checks below map to the viewport's 0 to 1.
    const Vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * Vec4(world, 1);
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, 0.2f, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, 0.7f, 1e-4f);
    EXPECT_GT(clip.z / clip.w, -1.0f);  // between the clip planes
    EXPECT_LT(clip.z / clip.w, 1.0f);
  }
}

TEST_F(CameraTest, LayerCullDistancesFallBackToTheFarClip) {
  camera.farClip = 300;
  camera.layerCullDistances[8] = 60;
  camera.layerCullDistances[9] = 900;
  // Layers 0 and 40 have no distance set, so both fall back to the far clip of 300.
  EXPECT_EQ(camera.cullDistance(0), 300);
  EXPECT_EQ(camera.cullDistance(8), 60);
  EXPECT_EQ(camera.cullDistance(9), 300);  // never beyond the far clip
  EXPECT_EQ(camera.cullDistance(40), 300);
}

TEST_F(CameraTest, OnlyLiveCamerasAreListed) {
  EXPECT_NE(std::find(Camera::live().begin(), Camera::live().end(), &camera), Camera::live().end());
  object.setActive(false);
  EXPECT_EQ(std::find(Camera::live().begin(), Camera::live().end(), &camera), Camera::live().end());
  // Switched on again first, so that the last check rests on the disabled component alone.
  object.setActive(true);
  camera.setEnabled(false);
  EXPECT_EQ(std::find(Camera::live().begin(), Camera::live().end(), &camera), Camera::live().end());
}

}  // namespace
}  // namespace engine
