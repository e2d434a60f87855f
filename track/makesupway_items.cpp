// Item placement of the generator: at fixed spots of some coin layouts one draw places
// a power-up, a key, a mystery box, or (half of the time) nothing.

#include <array>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "track/makesupway.hpp"

namespace {

using Spot = Makesupway::createitemposition;

constexpr float kGroundItem = 0.7f;
constexpr float kRaisedItem = 4.0f;
constexpr float kJumpItem = 6.7f;
constexpr float kLane = 2.5f;

// The kinds in the order of the draw; draws 8 to 15 keep "x2", which has no template.
constexpr std::array<std::string_view, 8> kKinds{"x2coin", "giay", "hutcoin", "baycoin",
                                                 "baylongcoin", "key", "box", "van"};
// Eight of the sixteen draws name a kind, one draw each; a kind added to kKinds takes its draw
// from the half that places nothing.
constexpr int kDraws = 16;

}  // namespace

const engine::GameObject* Makesupway::itemTemplate(std::string_view kind) const {
  if (kind == "x2coin") return makeitemx2coin;
  if (kind == "giay") return makeitemnhay;
  if (kind == "hutcoin") return makeitemhutcoin;
  if (kind == "baycoin") return makeitembay;
  if (kind == "baylongcoin") return makeitembaylong;
  if (kind == "key") return makeitemkey;
  if (kind == "box") return makeitembox;
  if (kind == "van") return makeitemvan;
  return nullptr;
}

// An unknown kind and a template that is not set both end as nullptr, so callers need not tell
// them apart. Recording the item is left to the caller.
engine::GameObject* Makesupway::placeItem(std::string_view kind, engine::Vec3 at) {
  const engine::GameObject* original = itemTemplate(kind);
  if (!original) return nullptr;
  return &world().instantiate(*original, at, transform().rotation());
}

// The spot is set and used without a wait in between, so draws running side by side cannot mix
// their tranformitem; the frame at the end comes after all the work.
engine::Routine Makesupway::createallitem(float transformz, createitemposition stylecreate) {
  tranformitem.z = transformz;
  switch (stylecreate) {
    case Spot::lef: tranformitem.x = -kLane, tranformitem.y = kGroundItem; break;
    case Spot::righ: tranformitem.x = kLane, tranformitem.y = kGroundItem; break;
    case Spot::betten: tranformitem.x = 0, tranformitem.y = kGroundItem; break;
    case Spot::lefup: tranformitem.x = -kLane, tranformitem.y = kRaisedItem; break;
    case Spot::righup: tranformitem.x = kLane, tranformitem.y = kRaisedItem; break;
    case Spot::bettenup: tranformitem.x = 0, tranformitem.y = kRaisedItem; break;
    // The three jump spots without "up" set only x and keep the height of the previous draw, for
    // example 6.7 after jumpupbetten.
    case Spot::jumpleft: tranformitem.x = -kLane; break;
    case Spot::jupmrifht: tranformitem.x = kLane; break;
    case Spot::jumpbetten: tranformitem.x = 0; break;
    case Spot::jumpupleft: tranformitem.x = -kLane, tranformitem.y = kJumpItem; break;
    case Spot::jumpupright: tranformitem.x = kLane, tranformitem.y = kJumpItem; break;
    case Spot::jumpupbetten: tranformitem.x = 0, tranformitem.y = kJumpItem; break;
  }
  const int d = random().range(0, kDraws);
  std::string_view kind = "x2";
  // d = 5 gives "key"; d = 11 leaves "x2", for which placeItem makes nothing and nothing is
  // recorded.
  if (d < static_cast<int>(kKinds.size())) kind = kKinds[static_cast<std::size_t>(d)];
  if (engine::GameObject* made = placeItem(kind, tranformitem)) ManagerAllitem.push_back(made);
  co_await engine::nextFrame();
}

// Keeps Delaydestroi from reaching for an item that is already gone; for an item not in the list,
// such as one from a flight trail, nothing changes.
void Makesupway::forgetItem(const engine::GameObject& item) { std::erase(ManagerAllitem, &item); }
