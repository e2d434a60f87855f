#pragma once
// The outline of a radially filled UI image (platform/ui/graphic.hpp): a pie slice of
// 360 x fill degrees around the centre of the unit square, cut at the square's edges.

#include <vector>

#include "platform/core/math.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {

// Fills `fan` (cleared first) with a triangle fan in the unit square (y up): the centre,
// then the edge points from the start of the sweep to its end, with every corner it
// passes. The sweep starts at the middle of the origin's edge. fill is clamped to 0..1;
// 0 leaves only the centre.
void radialFill(float fill, FillOrigin origin, bool clockwise, std::vector<Vec2>& fan);

}  // namespace engine
