#pragma once
// The world-wide look of a scene: ambient light and fog. A scene builder puts one
// SceneLook on any object of its scene; the renderer reads the first live one of the
// world and uses the defaults below without one.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/live_list.hpp"

namespace engine {

struct RenderSettings {
  // Hemispheric ambient: surfaces facing up get the sky colour, facing down the ground's.
  Color ambientSky = Color::hex(0xb9d3ec);
  Color ambientGround = Color::hex(0x6b5f52);
  float ambientIntensity = 0.55f;
  // Linear distance fog, from fogStart to fogEnd world units from the camera.
  bool fog = true;
  Color fogColor = Color::hex(0x9cc9e8);
  float fogStart = 40;
  float fogEnd = 220;
};

class SceneLook : public Component {
 public:
  RenderSettings settings;

  SceneLook() = default;
  explicit SceneLook(RenderSettings s) : settings(s) {}
  SceneLook(const SceneLook& other) = default;
  ~SceneLook() override { live_.remove(this); }

  static const std::vector<SceneLook*>& live() { return live_.items(); }

 protected:
  void onEnable() override { live_.add(this); }
  void onDisable() override { live_.remove(this); }

 private:
  static inline LiveList<SceneLook> live_;
};

}  // namespace engine
