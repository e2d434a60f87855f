#pragma once
// The camera component: what part of the world the renderer draws and how, and the
// conversions between world, viewport and screen points that game code uses to
// place UI over 3D objects. The camera looks along its transform's forward (+z),
// with +x to the screen's right (left-handed, see platform/core/math.hpp).
// Viewport points run 0..1 from the bottom left; screen points are pixels from the
// bottom left; in both, z is the distance in front of the camera in world units.

#include <array>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/live_list.hpp"

namespace engine {

class Camera : public Component {
 public:
  static constexpr int kLayerCount = 32;

  float fieldOfView = 60;        // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;    // half the view's height in world units
  float nearClip = 0.3f;
  float farClip = 1000;
  // Per object layer: objects farther than this are not drawn; 0 uses farClip.
  std::array<float, kLayerCount> layerCullDistances{};
  Color backgroundColor = Color::hex(0x9cc9e8);
  // Cameras draw in increasing depth; the first clears to its background colour,
  // later ones draw over it.
  float depth = 0;
  // Width / height of the screen drawn on. The host keeps it current (window resizes).
  float aspect = 16.0f / 9.0f;

  Camera() = default;
  Camera(const Camera& other) = default;
  ~Camera() override { live_.remove(this); }

  // World to the camera's view space (left-handed, +z ahead), from position and rotation.
  Mat4 viewMatrix() const;
  // View space to GL clip space for the given width / height.
  Mat4 projectionMatrix(float aspectRatio) const;
  Mat4 projectionMatrix() const { return projectionMatrix(aspect); }

  Vec3 worldToViewportPoint(Vec3 world) const;
  // Pixels from the bottom left of a screen of the given size.
  Vec3 worldToScreenPoint(Vec3 world, float screenWidth, float screenHeight) const;
  // The world point at viewport (x, y) and distance z in front of the camera.
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 screenToWorldPoint(Vec3 screen, float screenWidth, float screenHeight) const;

  // The distance beyond which objects of a layer are not drawn.
  float cullDistance(int layer) const;

  // The cameras live in any world; the renderer filters by world.
  static const std::vector<Camera*>& live() { return live_.items(); }

 protected:
  void onEnable() override { live_.add(this); }
  void onDisable() override { live_.remove(this); }

 private:
  Vec3 toViewport(Vec3 world, float aspectRatio) const;
  Vec3 fromViewport(Vec3 viewport, float aspectRatio) const;
  static inline LiveList<Camera> live_;
};

}  // namespace engine
