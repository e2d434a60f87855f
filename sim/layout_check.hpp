#pragma once
// What of the UI a person sees, and the faults of its layout: elements that overlap
// without one holding the other, elements outside the window, texts larger than their
// box (measured by the window's own text layout), buttons too small for a finger, and
// anything but a backdrop under the bottom banner's strip.
//
// Seen: a live graphic of some colour on a live canvas, inside its scroll views. Only
// the top layer counts: what lies under a backdrop (a graphic stretched over its whole
// canvas, such as a modal's dimming panel) belongs to the screen below it.
//
// A text counts where its glyphs are (its laid-out block), not its whole box.
//
// Held: an element holds its descendants. A graphic stretched over its parent (both
// anchors at the parent's corners: a card's face, a modal's backdrop) or a quiet shape
// with no children (a part of an icon) is part of its parent's face, so it holds what
// is drawn on it later inside its parent; a text holds nothing. Whatever else overlaps
// is a fault (a face drawn over its siblings covers them), named by the two parts of
// the tree that meet: below their lowest common ancestor, the nearest button, else the
// topmost object.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.hpp"
#include "platform/desktop/text_layout.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace sim {

// x, y, width, height in pixels with the origin at the top left of the screen.
nlohmann::json topLeftRect(const engine::Rect& pixels, float screenHeight);
// Where a text's block lies on screen as the window lays it out; nothing when the
// default fonts cannot be read.
std::optional<engine::TextLayout::Extent> textExtentOf(const engine::Text& text);

struct LayoutFault {
  enum class Kind { Overlap, Outside, TextTooBig, SmallButton, UnderBanner };
  Kind kind;
  std::string element;
  std::string other;   // Overlap: what it overlaps
  std::string detail;  // sizes and distances, pixels
};

struct LayoutRules {
  // Names (as faults report them) that may overlap, in either order; "*" matches any.
  std::vector<std::pair<std::string, std::string>> mayOverlap;
  float smallestButtonSide = 0;  // pixels; 0: not checked
};

// The bottom banner's strip in screen pixels: the full width, as high as a banner on
// the test-ads canvas; empty when no such canvas is live.
engine::Rect bannerStrip(const engine::World& world);

std::vector<LayoutFault> checkLayout(const engine::World& world, const LayoutRules& rules);

// Whether the object of that name, or something below it, is seen on the top layer:
// whether its screen is the one a player sees now.
bool seenOnTop(const engine::World& world, const std::string& name);

// "overlap: title vs btngift (120x40 px)" and the like.
std::string describe(const LayoutFault& fault);

}  // namespace sim
