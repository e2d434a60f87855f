#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"

namespace engine {

Canvas::~Canvas() { std::erase(live_, this); }  // teardown skips onDisable

void Canvas::onEnable() { live_.push_back(this); }
void Canvas::onDisable() { std::erase(live_, this); }

Vec2 Canvas::screenSize() const {
  const Input* input = world().parts().input;
  if (!input) return referenceResolution;
  return {static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight())};
}

float Canvas::scaleFactor() const {
  const Vec2 screen = screenSize();
  const Vec2 reference = referenceResolution;
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // A blend in log space, so that a window twice as wide and half as high keeps scale 1 at 0.5.
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

std::vector<Canvas*> Canvas::live(const World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : live_)
    if (&c->world() == &world) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

}  // namespace engine
