#pragma once
// A directional light: it shines along its transform's forward. The renderer uses the
// first live one of the world; without one, the scene is lit by ambient light only.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/live_list.hpp"

namespace engine {

class Light : public Component {
 public:
  Color color = Color::hex(0xfff4e0);
  float intensity = 1;

  Light() = default;
  Light(const Light& other) = default;
  ~Light() override { live_.remove(this); }

  static const std::vector<Light*>& live() { return live_.items(); }

 protected:
  void onEnable() override { live_.add(this); }
  void onDisable() override { live_.remove(this); }

 private:
  static inline LiveList<Light> live_;
};

}  // namespace engine
