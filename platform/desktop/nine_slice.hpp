#pragma once
// The quads of a nine-slice UI image (platform/ui/graphic.hpp): fixed corners, edges
// stretched along one axis, the middle along both.

#include <optional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/graphics/color.hpp"
#include "platform/media/bitmap.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

struct SliceQuad {
  Vec2 min, max;      // in the rect's units, y up
  Vec2 uvMin, uvMax;  // texture coordinates at min and at max (v runs down the picture)
};

// Fills `quads` (cleared first) for `rect`: corners `corner` units square, each at most
// half the rect on its axis, so a small rect shows its corners shrunk rather than
// overlapped; uvBorder is the corners' share of the picture on each axis. Pieces of no
// size are left out.
void nineSlice(const Rect& rect, float corner, Vec2 uvBorder, std::vector<SliceQuad>& quads);

// The colour of the picture's middle third when every pixel there has it, as a card's
// middle does; then a renderer may fill a nine-slice's middle without sampling.
std::optional<Color> uniformMiddle(const Bitmap& picture);

// How many pixels of each `border`-pixel border, counted outward from the middle, hold
// only the middle's colour where an edge samples them (the least of the four sides, less
// one for the filtering at its end); 0 when the middle is not of one colour.
int uniformReach(const Bitmap& picture, int border);

// Cuts the inner `share` of each edge's thickness (the part next to the middle) off the
// nine quads of nineSlice into `flat` (cleared first): parts of the middle's colour that
// a renderer may fill without sampling, as it does the middle.
void splitEdges(std::vector<SliceQuad>& quads, float share, std::vector<SliceQuad>& flat);

}  // namespace engine
