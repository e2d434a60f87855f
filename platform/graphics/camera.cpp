/*
 * Derives view and projection matrices from the transform and the lens fields, and converts points
 * both ways between world, viewport and screen. The public conversions settle on an aspect ratio
 * and then go through toViewport or fromViewport, which are inverses and must change together.
 */
#include "platform/graphics/camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/transform.hpp"

namespace engine {

// Built from position and directions only, so the transform's scale plays no part. toViewport
// relies on view z growing ahead of the camera.
Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  const Vec3 eye = t.position();
  return glm::lookAt(eye, eye + t.forward(), t.up());
}

Mat4 Camera::projectionMatrix(float aspectRatio) const {
  if (orthographic) {
    // Half the height; with size 5 and aspect 2 the view spans 20 x 10 units.
    const float h = orthographicSize;
    return glm::ortho(-h * aspectRatio, h * aspectRatio, -h, h, nearClip, farClip);
  }
  return glm::perspective(glm::radians(fieldOfView), aspectRatio, nearClip, farClip);
}

Vec3 Camera::toViewport(Vec3 world, float aspectRatio) const {
  const Vec3 view = Vec3(viewMatrix() * Vec4(world, 1));
  // Half the view's height at the point's depth. With a 90 degree field, aspect 2 and view point
  // (5, 0, 10), the halves are 10 and 20, giving viewport (0.625, 0.5, 10). Behind a perspective
  // camera this turns negative and mirrors x and y, so callers should check the sign of z.
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * view.z;
  const float halfWidth = halfHeight * aspectRatio;
  // A point in the camera's plane has no projection; keep it finite and centred.
  const float x = halfWidth != 0 ? view.x / halfWidth : 0;
  const float y = halfHeight != 0 ? view.y / halfHeight : 0;
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::fromViewport(Vec3 viewport, float aspectRatio) const {
  const float distance = viewport.z;
  // Undoes toViewport: (0.625, 0.5, 10) with the same lens returns to view point (5, 0, 10). At
  // distance 0 in perspective, every point lands on the camera.
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * distance;
  const float halfWidth = halfHeight * aspectRatio;
  const Vec3 view{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, distance};
  const Transform& t = transform();
  return t.position() + t.rotation() * view;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const { return toViewport(world, aspect); }

Vec3 Camera::worldToScreenPoint(Vec3 world, float screenWidth, float screenHeight) const {
  // A screen without height would divide by zero, so the stored aspect stands in.
  const Vec3 v = toViewport(world, screenHeight > 0 ? screenWidth / screenHeight : aspect);
  return {v.x * screenWidth, v.y * screenHeight, v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const { return fromViewport(viewport, aspect); }

Vec3 Camera::screenToWorldPoint(Vec3 screen, float screenWidth, float screenHeight) const {
  // An empty screen has no pixel positions; the point straight ahead at the given distance is
  // returned.
  if (screenWidth <= 0 || screenHeight <= 0) return fromViewport({0.5f, 0.5f, screen.z}, aspect);
  return fromViewport({screen.x / screenWidth, screen.y / screenHeight, screen.z}, screenWidth / screenHeight);
}

float Camera::cullDistance(int layer) const {
  // Unknown layers fall back to the far plane instead of reading outside the array.
  if (layer < 0 || layer >= kLayerCount) return farClip;
  const float d = layerCullDistances[static_cast<std::size_t>(layer)];
  // A layer can only shorten the range: with farClip 1000, 200 stays 200 and 1500 becomes 1000.
  return d > 0 ? std::min(d, farClip) : farClip;
}

}  // namespace engine
