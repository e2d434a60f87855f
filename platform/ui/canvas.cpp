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

float Canvas::scaleFactor() const { return scaleFor(screenSize(), referenceResolution, matchWidthOrHeight, minimumSize); }

float Canvas::scaleFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight, Vec2 minimumSize) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // A blend in log space, so that a window twice as wide and half as high keeps scale 1 at 0.5.
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  float scale = std::exp2(logWidth + (logHeight - logWidth) * match);
  if (minimumSize.x > 0) scale = std::min(scale, screen.x / minimumSize.x);
  if (minimumSize.y > 0) scale = std::min(scale, screen.y / minimumSize.y);
  return scale;
}

void Canvas::live(const World& world, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : live_)
    if (&c->world() == &world) out.push_back(c);
  // Insertion sort: stable like std::stable_sort, without its buffer, for a handful of canvases.
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && out[j - 1]->sortOrder > out[j]->sortOrder; --j) std::swap(out[j - 1], out[j]);
}

std::vector<Canvas*> Canvas::live(const World& world) {
  std::vector<Canvas*> out;
  live(world, out);
  return out;
}

}  // namespace engine
