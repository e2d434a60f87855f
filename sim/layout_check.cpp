/*
 * Finds faults in the UI as it is drawn at the moment of the call: parts that overlap, leave the
 * window, run under the banner strip, are too small to press, or hold text bigger than its box.
 * checkLayout lists the visible graphics in draw order with their clipped screen rects, drops what
 * lies below the last backdrop, then tests each element alone and after that each pair. The tree
 * of parents decides which overlaps are meant, and which button or container a fault is named
 * after. Draw order must survive every step, since both the backdrop cut and the pair test read it
 * from the position in the list. Each call builds its list anew.
 */
#include "sim/layout_check.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/text_layout.hpp"
#include "platform/input/input.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/graphic.hpp"

namespace sim {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

constexpr float kSlack = 0.5f;      // pixels: rounding, edges that merely touch
constexpr float kOverlapAtLeast = 1;  // pixels each way before two rects count as overlapping
// The canvas is recognised by its object's name alone, both when elements are marked as banner and
// when the strip is measured, so the two must use the same string.
constexpr const char* kTestAdsCanvas = "testads";

// One drawn graphic. The pointers are borrowed from the world, so a list of these is good only
// while its objects live.
struct Seen {
  const GameObject* object;
  Rect rect;  // screen pixels, origin bottom left, clipped
  const engine::Text* text;
  bool button;  // the graphic of a button
  bool banner;  // on the test-ads canvas
};

// Null at the root, which is what ends the upward walks below.
const GameObject* parentOf(const GameObject& o) {
  const engine::Transform* p = o.transform().parent();
  return p ? &p->gameObject() : nullptr;
}

// Walks up from b, so a null b gives false and an object counts as its own ancestor.
bool ancestorOrSelf(const GameObject* a, const GameObject* b) {
  for (; b; b = parentOf(*b))
    if (a == b) return true;
  return false;
}

// Looks at the anchors only: a rect inset from its parent by margins still counts as stretched.
bool stretchedOverParent(const GameObject& o) {
  const auto* rect = o.getComponent<engine::RectTransform>();
  return rect && rect->anchorMin == Vec2{0.0f} && rect->anchorMax == Vec2{1.0f};
}

// A part of a drawing: a shape that takes no pointer and holds nothing of its own.
bool quietShape(const GameObject& o) {
  const auto* graphic = o.getComponent<engine::Graphic>();
  return graphic && !dynamic_cast<const engine::Text*>(graphic) && !graphic->raycastTarget &&
         o.transform().children().empty();
}

// What the object's graphic is the face of: itself, or for a face of its parent, what
// the parent's is.
const GameObject* holderOf(const GameObject& o) {
  const GameObject* at = &o;
  // Only the first step may pass through a quiet shape; further up, only stretched objects are
  // climbed. A small lip inside a stretched face inside a button of fixed size goes lip, face,
  // button and stops there. The walk never goes past a canvas.
  for (bool first = true; !at->getComponent<engine::Canvas>(); first = false) {
    const GameObject* parent = parentOf(*at);
    if (!parent || !(stretchedOverParent(*at) || (first && quietShape(*at)))) break;
    at = parent;
  }
  return at;
}

// A decoration of its parent's face (a button's lip, a part of an icon): it goes with
// whatever its parent holds, drawn before it or after.
bool decoration(const GameObject& o) { return quietShape(o) && !stretchedOverParent(o); }

// Drawn before `later`, `earlier` holds it, or `later` merely decorates what holds `earlier`.
bool holds(const Seen& earlier, const Seen& later) {
  if (ancestorOrSelf(earlier.object, later.object)) return true;
  // Lets a panel's background hold its siblings: the face and the label are both children of the
  // panel, and the face's holder is the panel. Text is left out, so a label stretched over its
  // parent still clashes with what is drawn over it.
  if (!earlier.text && ancestorOrSelf(holderOf(*earlier.object), later.object)) return true;
  return decoration(*later.object) && ancestorOrSelf(parentOf(*later.object), earlier.object);
}

// The tint counts only for the graphic on the button's own object; a label or icon inside the
// button keeps its own alpha.
float alphaOf(const engine::UiElement& e) {
  float a = e.graphic->color.a;
  const engine::Button* button = e.handlers.button;
  if (button && &button->gameObject() == e.object) a *= button->tint().a;
  return a;
}

std::vector<Seen> seenElements(const engine::World& world) {
  engine::UiDrawOrder order;
  // The clips belong to the elements that refresh gathers, so the order comes first.
  order.refresh(world);
  order.updateClips();
  std::vector<Seen> out;
  for (const engine::UiElement& e : order.elements()) {
    if (!e.graphic || !e.graphic->isActiveAndEnabled() || alphaOf(e) <= 0) continue;
    const auto* text = dynamic_cast<const engine::Text*>(e.graphic);
    if (text && text->text.empty()) continue;
    Rect rect = e.rect->screenRect();
    // Text is judged by the space its glyphs take, not by its box, so a short label in a wide box
    // does not clash with its neighbours. Without a measurement the box stands in.
    if (text)
      if (const auto extent = textExtentOf(*text)) rect = extent->screen;
    if (e.clipped) rect = rect.intersect(e.clip);
    if (rect.size().x <= 0 || rect.size().y <= 0) continue;  // clipped away
    // True only for the graphic on the button's own object, so a button's small label is not
    // measured as if it were the button.
    const bool button = e.handlers.button && &e.handlers.button->gameObject() == e.object;
    out.push_back({e.object, rect, text, button, e.canvas->gameObject().name() == kTestAdsCanvas});
  }
  return out;
}

Vec2 screenOf(const engine::World& world) {
  const engine::Input& input = world.input();
  return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

bool coversScreen(const Rect& r, Vec2 screen) {
  return r.min.x <= kSlack && r.min.y <= kSlack && r.max.x >= screen.x - kSlack && r.max.y >= screen.y - kSlack;
}

// A graphic stretched over its whole canvas, such as a modal's dimming panel.
bool backdrop(const Seen& s, Vec2 screen) {
  return !s.text && holderOf(*s.object)->getComponent<engine::Canvas>() && coversScreen(s.rect, screen);
}

// The elements from the last backdrop on: what lies below one belongs to another screen.
std::vector<Seen> topLayer(const std::vector<Seen>& seen, Vec2 screen) {
  // The last match wins and stays in the result as its first element. With no backdrop, from stays
  // 0 and everything is kept.
  std::size_t from = 0;
  for (std::size_t i = 0; i < seen.size(); ++i)
    if (backdrop(seen[i], screen)) from = i;
  return {seen.begin() + static_cast<std::ptrdiff_t>(from), seen.end()};
}

// Names made readable: a name that several UI objects share gets its parent's name in
// front ("showkeycard/shape"), until it is unique or reaches the canvas.
class Names {
 public:
  // Counts every UI object in the world, drawn or not, so a name can get a prefix because of a
  // twin that is hidden.
  explicit Names(const engine::World& world) {
    for (const auto& o : world.objects())
      if (o->getComponent<engine::RectTransform>()) ++uses_[o->name()];
  }
  std::string of(const GameObject& o) const {
    std::string name = o.name();
    const GameObject* at = &o;
    // Puts at most three parents in front. With "shape" used three times, "icon" twice and
    // "showkeycard" once, the result is "showkeycard/icon/shape": the walk ends at the first
    // ancestor whose own name is unique.
    for (int depth = 0; depth < 3; ++depth) {
      const auto it = uses_.find(at->name());
      if (it == uses_.end() || it->second < 2) break;
      const GameObject* parent = parentOf(*at);
      if (!parent || parent->getComponent<engine::Canvas>()) break;
      name = parent->name() + "/" + name;
      at = parent;
    }
    return name;
  }

 private:
  std::map<std::string, int> uses_;
};

// The search stops short of below, which is itself not tested; null searches up to the root.
const GameObject* nearestButton(const GameObject& o, const GameObject* below) {
  for (const GameObject* at = &o; at && at != below; at = parentOf(*at))
    if (at->getComponent<engine::Button>()) return at;
  return nullptr;
}

// The part of the tree below `top` that holds o: its nearest button, else the topmost
// object that is not merely stretched over its parent (a backdrop, a face).
const GameObject& sideBelow(const GameObject& o, const GameObject* top) {
  if (const GameObject* button = nearestButton(o, top)) return *button;
  const GameObject* side = &o;
  // A stretched ancestor is taken only while the side so far is stretched too. For a label in a
  // fixed card in a stretched group, the card is chosen and the group passed over, but a fixed
  // object above the group would replace the card.
  for (const GameObject* at = parentOf(o); at && at != top; at = parentOf(*at))
    if (!stretchedOverParent(*at) || stretchedOverParent(*side)) side = at;
  return *side;
}

// What a fault of one element names: its nearest button, else what it is drawn for.
const GameObject& owner(const GameObject& o) {
  if (const GameObject* button = nearestButton(o, nullptr)) return *button;
  const GameObject* holder = holderOf(o);
  return holder->getComponent<engine::Canvas>() ? o : *holder;
}

// Null when the two share no root; sideBelow then climbs each tree to its top.
const GameObject* lowestCommonAncestor(const GameObject& a, const GameObject& b) {
  for (const GameObject* at = &a; at; at = parentOf(*at))
    if (ancestorOrSelf(at, &b)) return at;
  return nullptr;
}

// A rule holds in either order, and "*" matches any name. Names are compared whole, with the
// parents that Names put in front.
bool allowed(const LayoutRules& rules, const std::string& a, const std::string& b) {
  const auto match = [](const std::string& pattern, const std::string& name) { return pattern == "*" || pattern == name; };
  return std::any_of(rules.mayOverlap.begin(), rules.mayOverlap.end(), [&](const auto& pair) {
    return (match(pair.first, a) && match(pair.second, b)) || (match(pair.first, b) && match(pair.second, a));
  });
}

std::string size(Vec2 v) { return fmt::format("{:.0f}x{:.0f}", v.x, v.y); }

// Empty when the rect is inside. A rect 12 px past the left and 3 px past the bottom gives "past
// the left 12, bottom 3 px".
std::string outsideBy(const Rect& r, Vec2 screen) {
  std::vector<std::string> edges;
  if (r.min.x < -kSlack) edges.push_back(fmt::format("left {:.0f}", -r.min.x));
  if (r.max.x > screen.x + kSlack) edges.push_back(fmt::format("right {:.0f}", r.max.x - screen.x));
  if (r.max.y > screen.y + kSlack) edges.push_back(fmt::format("top {:.0f}", r.max.y - screen.y));
  if (r.min.y < -kSlack) edges.push_back(fmt::format("bottom {:.0f}", -r.min.y));
  std::string out;
  for (const std::string& e : edges) out += (out.empty() ? "past the " : ", ") + e;
  return edges.empty() ? "" : out + " px";
}

}  // namespace

// Turns the origin from bottom left to top left: with a screen 1000 high, a rect whose top is at
// 900 gets y 100.
nlohmann::json topLeftRect(const Rect& r, float screenHeight) {
  const Vec2 s = r.size();
  return {{"x", r.min.x}, {"y", screenHeight - r.max.y}, {"width", s.x}, {"height", s.y}};
}

// Nothing comes back when no text layout is installed or the text has no RectTransform, so callers
// must do without a measurement.
std::optional<engine::TextLayout::Extent> textExtentOf(const engine::Text& text) {
  engine::TextLayout* layout = engine::defaultTextLayout();
  const auto* rect = text.gameObject().getComponent<engine::RectTransform>();
  if (!layout || !rect) return std::nullopt;
  return layout->measure(text, *rect);
}

// The banner's height is in canvas units, so the scale factor turns it into pixels; the strip
// spans the full width from the bottom edge up.
Rect bannerStrip(const engine::World& world) {
  for (const engine::Canvas* canvas : engine::Canvas::live(world))
    if (canvas->gameObject().name() == kTestAdsCanvas) {
      const Vec2 screen = canvas->screenSize();
      return {Vec2{0.0f}, {screen.x, engine::ShownBanner{}.height * canvas->scaleFactor()}};
    }
  return {};
}

std::vector<LayoutFault> checkLayout(const engine::World& world, const LayoutRules& rules) {
  const Vec2 screen = screenOf(world);
  const std::vector<Seen> seen = topLayer(seenElements(world), screen);
  const Names names(world);
  const Rect strip = bannerStrip(world);
  std::vector<LayoutFault> faults;
  // Keyed by kind and names but not by detail: many graphics of the same two parts make one fault,
  // with the detail of the first found.
  std::set<std::tuple<int, std::string, std::string>> reported;
  const auto report = [&](LayoutFault::Kind kind, std::string a, std::string b, std::string detail) {
    // Puts an overlapping pair in name order, so that A over B and B over A count as one.
    if (kind == LayoutFault::Kind::Overlap && b < a) std::swap(a, b);
    if (reported.emplace(static_cast<int>(kind), a, b).second)
      faults.push_back({kind, std::move(a), std::move(b), std::move(detail)});
  };

  std::vector<const GameObject*> outside;  // what was reported outside: its parts are not again
  for (const Seen& s : seen) {
    const GameObject& part = owner(*s.object);
    const std::string name = names.of(part);
    const bool within = std::any_of(outside.begin(), outside.end(), [&](const GameObject* o) { return ancestorOrSelf(o, &part); });
    if (const std::string out = outsideBy(s.rect, screen); !out.empty() && !within) {
      report(LayoutFault::Kind::Outside, name, "", out);
      outside.push_back(&part);
    }
    if (s.text)
      if (const auto extent = textExtentOf(*s.text)) {
        // The whole box, not the clipped rect in s, so text cut by a mask is not called too big
        // for that.
        const Vec2 box = s.text->gameObject().getComponent<engine::RectTransform>()->screenRect().size();
        if (extent->size.x > box.x + kSlack || extent->size.y > box.y + kSlack)
          report(LayoutFault::Kind::TextTooBig, names.of(*s.object), "",
                 fmt::format("\"{}\" takes {} px in a box of {}", s.text->text, size(extent->size), size(box)));
      }
    // Measures the shorter side of the visible rect: 120x30 fails a minimum of 40. A minimum of 0
    // turns the check off.
    if (s.button && rules.smallestButtonSide > 0 && std::min(s.rect.size().x, s.rect.size().y) < rules.smallestButtonSide)
      report(LayoutFault::Kind::SmallButton, name, "",
             fmt::format("{} px, under {:.0f}", size(s.rect.size()), rules.smallestButtonSide));
    const Rect under = s.rect.intersect(strip);
    // A backdrop is meant to fill the screen and the banner's own graphics lie in the strip, so
    // neither is a fault. As the strip starts at y 0, under.max.y is how high the element reaches
    // into it.
    if (!backdrop(s, screen) && !s.banner && under.size().x > kOverlapAtLeast && under.size().y > kOverlapAtLeast)
      report(LayoutFault::Kind::UnderBanner, name, "", fmt::format("{:.0f} px into the {:.0f} px strip", under.max.y,
                                                                    strip.size().y));
  }

  for (std::size_t i = 0; i < seen.size(); ++i)
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      const Seen& a = seen[i];
      const Seen& b = seen[j];
      const Rect both = a.rect.intersect(b.rect);
      // Both sides must exceed the limit: a shared area of 40 by 0.8 px is only touching.
      if (both.size().x <= kOverlapAtLeast || both.size().y <= kOverlapAtLeast) continue;
      if (holds(a, b)) continue;
      // Each fault names the two branches that part below the common ancestor, so labels in two
      // cards are reported as card against card.
      const GameObject* top = lowestCommonAncestor(*a.object, *b.object);
      const std::string sideA = names.of(sideBelow(*a.object, top));
      const std::string sideB = names.of(sideBelow(*b.object, top));
      if (allowed(rules, sideA, sideB)) continue;
      report(LayoutFault::Kind::Overlap, sideA, sideB, size(both.size()) + " px");
    }
  return faults;
}

// The name may be that of any ancestor of a visible graphic. An object with nothing visible in it,
// or one wholly below the last backdrop, is not found.
bool seenOnTop(const engine::World& world, const std::string& name) {
  const Vec2 screen = screenOf(world);
  for (const Seen& s : topLayer(seenElements(world), screen))
    for (const GameObject* o = s.object; o; o = parentOf(*o))
      if (o->name() == name) return true;
  return false;
}

std::string describe(const LayoutFault& f) {
  switch (f.kind) {
    case LayoutFault::Kind::Overlap: return fmt::format("overlap: {} vs {} ({})", f.element, f.other, f.detail);
    case LayoutFault::Kind::Outside: return fmt::format("outside the window: {} ({})", f.element, f.detail);
    case LayoutFault::Kind::TextTooBig: return fmt::format("text does not fit: {} ({})", f.element, f.detail);
    case LayoutFault::Kind::SmallButton: return fmt::format("button too small: {} ({})", f.element, f.detail);
    case LayoutFault::Kind::UnderBanner: return fmt::format("under the banner strip: {} ({})", f.element, f.detail);
  }
  return "";
}

}  // namespace sim
