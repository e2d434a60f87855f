// Coin placement of the generator: the pooled coin ring with its two end-of-flight
// markers, coin lines, the coin layout of each pattern, the respawn and scenery coins,
// both flight trails, and the clearing of coins and items.

#include <algorithm>
#include <array>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "shell/managerdata.hpp"
#include "track/chekdestroi.hpp"
#include "track/makesupway.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using Shape = Makesupway::stylecreatecoin;
using Spot = Makesupway::stylecreatecoinposisition;
using ItemSpot = Makesupway::createitemposition;

constexpr float kGroundCoin = 0.5f;
constexpr float kRaisedCoin = 3.6f;
constexpr float kFlightCoin = 14.5f;
constexpr float kLane = 2.5f;
constexpr float kLineStep = 2;     // z between the coins of a line
constexpr float kArcStep = 1.6f;   // z between the coins of an arc
// Two diagonal steps make one lane, so three coins reach from lane to lane: x 0, 1.25, 2.5.
constexpr float kDiagonalStep = 1.25f;
constexpr double kTrailWait = 0.005;
constexpr int kShortTrailRows = 18;
constexpr int kLongTrailBlock = 10;  // coins of one lane before the trail may change lane
constexpr double kSceneryCoinRest = 10;

// One call of a coin layout: a line of coins, or a drawn item.
struct LayoutCall {
  // Tells which enum spot was cast from. For an item, count and shape are not used.
  bool item;
  int count;
  Shape shape;
  float dz;  // from the pattern's first obstacle
  int spot;  // Spot for a line, ItemSpot for an item
  bool wait; // a wait of timedelay before this call
};

constexpr LayoutCall line(int count, Shape shape, float dz, Spot spot, bool wait = true) {
  return {false, count, shape, dz, static_cast<int>(spot), wait};
}
constexpr LayoutCall item(float dz, ItemSpot spot, bool wait = true) {
  return {true, 0, Shape::line, dz, static_cast<int>(spot), wait};
}

constexpr Shape L = Shape::line, BL = Shape::backtolef, BR = Shape::backtoright, UP = Shape::up;
constexpr Spot LEFT = Spot::left, MID = Spot::bettwen, RIGHT = Spot::right;

struct Layout {
  int number;
  std::array<LayoutCall, 10> calls;
  // Must equal the number of calls given: the rest of the array is zero-filled, and
  // Createcoinformap relies on this count to stop before it.
  int size;
};

// Layouts 4, 6, 7 and 14 lay nothing. The first call of a layout waits only in 3 and 13.
constexpr Layout kLayouts[] = {
    {1, {line(3, L, -6, MID, false), line(3, BR, 0, MID), line(5, L, 6, RIGHT), line(3, BL, 16, RIGHT),
         line(8, UP, 35, LEFT)}, 5},
    {2, {line(5, L, 0, MID, false), line(5, L, 31, LEFT), line(3, BL, 25, MID), line(8, UP, 10, MID),
         line(8, L, 0, RIGHT), item(0, ItemSpot::righ)}, 6},
    {3, {line(15, L, 0, RIGHT)}, 1},
    {5, {line(4, L, 15, MID, false), line(4, L, 15, LEFT), line(10, L, 3, RIGHT), line(8, UP, 25, RIGHT),
         item(18, ItemSpot::betten, false), line(8, L, 40, LEFT)}, 6},
    {8, {line(3, L, 20, LEFT, false), line(3, L, 20, RIGHT), line(8, UP, 25, MID), item(26, ItemSpot::betten)}, 4},
    {9, {line(3, L, 20, LEFT, false), line(3, L, 20, RIGHT), line(3, L, 6, MID), line(8, UP, 25, MID),
         item(26, ItemSpot::betten)}, 5},
    {10, {line(3, L, 20, MID, false), line(3, BR, 6, LEFT), item(26, ItemSpot::betten), line(8, L, 30, LEFT),
          line(8, L, 30, RIGHT)}, 5},
    {11, {line(4, L, 10, MID, false), line(8, UP, 18, MID), line(8, L, 50, LEFT)}, 3},
    {12, {line(3, L, 11, LEFT, false), line(8, L, 40, MID), line(8, UP, 24, MID)}, 3},
    {13, {line(3, BL, 6, MID), item(40, ItemSpot::jumpupbetten), line(8, UP, -6, MID)}, 3},
    {15, {line(3, L, -4, MID, false), line(3, BL, 1, MID), line(3, L, 8, LEFT), line(3, BR, 12, LEFT),
          line(3, L, 18, MID), line(3, BR, 22, MID), line(6, L, 28, RIGHT), line(3, BL, 38, RIGHT),
          line(3, L, 44, MID), item(50, ItemSpot::lef, false)}, 10},
};

// Has no z of its own: the lines of one respawn start at the same z, in different lanes.
struct RespawnLine {
  int count;
  Shape shape;
  Spot spot;
};
struct Respawn {
  std::array<RespawnLine, 3> lines;
  int size;
};
// The number of rows must match the draw range(0, 6) in CreateCoinWenDie.
constexpr Respawn kRespawns[6] = {
    {{{{5, L, RIGHT}, {5, L, MID}, {5, L, LEFT}}}, 3},
    {{{{5, L, RIGHT}, {5, L, LEFT}}}, 2},
    {{{{5, L, MID}, {5, L, LEFT}}}, 2},
    {{{{5, L, MID}, {5, L, RIGHT}}}, 2},
    {{{{8, UP, MID}, {8, L, RIGHT}}}, 2},
    {{{{8, UP, MID}, {8, UP, LEFT}, {8, UP, RIGHT}}}, 3},
};

// Items at the end of the flight trails, by draw: middle, left, right.
using TrailItems = std::array<const char*, 3>;
constexpr TrailItems kShortTrailItems[4] = {{"hutcoin", "baylongcoin", "x2coin"},
                                            {"baylongcoin", "x2coin", "van"},
                                            {"x2coin", "van", "box"},
                                            {"van", "box", "key"}};
constexpr TrailItems kLongTrailItems[4] = {{"hutcoin", "x2coin", "x2coin"},
                                           {"box", "x2coin", "van"},
                                           {"x2coin", "van", "box"},
                                           {"van", "box", "key"}};

// The markers: name, the box trigger added to them (centre, size).
struct Marker {
  const char* name;
  Vec3 centre, size;
};
// The boxes are wider than the three lanes and reach far below the marker, so they can be crossed
// on the ground as well as in flight. At scale 1 and a marker height of 14.5, the first spans y
// from 14.5 - 120 - 136.5 = -242 up to 31.
constexpr Marker kMarkers[2] = {{"coinend", {-0.177f, -120, 2.467f}, {18, 273, 4}},
                                {"coinendtem2", {-0.389f, -100, 9.8f}, {20, 307, 20.1f}}};

void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void Makesupway::Createcoin() {
  // Without a template ManagerAllcoin stays empty. nextRingCoin then returns null, and the coin
  // lines run without placing coins.
  if (!makeitemcoin) {
    engine::log().warning("Makesupway: makeitemcoin is not set in the scene; no coins");
    return;
  }
  ManagerAllcoin.reserve(kPoolCoins);
  mb.reserve(kRingCoins);
  // Makes 502 objects, all hidden: 150 + 45 * 6 + 80 = 500 ring coins, then the 2 markers.
  for (int i = 0; i < kPoolCoins; ++i) {
    GameObject& c = world().instantiate(*makeitemcoin, vectorcoin, transform().rotation());
    c.setActive(false);
    ManagerAllcoin.push_back(&c);
  }
  for (int m = 0; m < 2; ++m) {
    // Indexes 500 and 501, beyond what the ring hands out. The markers are ordinary coin copies,
    // renamed and given a trigger box.
    GameObject& marker = *ManagerAllcoin[static_cast<std::size_t>(kRingCoins + m)];
    marker.setName(kMarkers[m].name);
    // The collider takes the size first, while the table lists the centre first.
    auto& box = marker.addComponent<engine::BoxCollider>(kMarkers[m].size, kMarkers[m].centre);
    box.setIsTrigger(true);
  }
  if (auto* sphere = ManagerAllcoin.back()->getComponent<engine::SphereCollider>()) sphere->setCenter({0, 0, 4.4f});
}

GameObject* Makesupway::nextRingCoin() {
  if (ManagerAllcoin.size() < static_cast<std::size_t>(kPoolCoins)) return nullptr;
  // The index may rest at 500 between calls. Wrapping here, before use, keeps the ring off the
  // markers. After a full round the coin handed out longest ago is taken again, even if it still
  // lies on the track.
  if (valuecoinintance >= kRingCoins) valuecoinintance = 0;
  GameObject* c = ManagerAllcoin[static_cast<std::size_t>(valuecoinintance)];
  ++valuecoinintance;
  Chekdestroi::makeWhole(*c);
  return c;
}

void Makesupway::GetPositioncoin() {
  GameObject* c = nextRingCoin();
  if (!c) return;
  // tranformcoin is only read here; the caller moves it on to the next spot.
  c->transform().setPosition(tranformcoin);
  c->setActive(true);
}

engine::Routine Makesupway::Createitem(int value, float tranformz, stylecreatecoin style,
                                       stylecreatecoinposisition styleposison) {
  // The only suspension in this routine. After it the line is laid in one go, so other lines
  // cannot change the shared tranformcoin halfway; a wait inside the loops below would mix them
  // up.
  co_await engine::nextFrame();
  tranformcoin.z = tranformz;
  switch (styleposison) {
    case Spot::left: tranformcoin.x = -kLane, tranformcoin.y = kGroundCoin; break;
    case Spot::bettwen: tranformcoin.x = 0, tranformcoin.y = kGroundCoin; break;
    case Spot::right: tranformcoin.x = kLane, tranformcoin.y = kGroundCoin; break;
    case Spot::leftup: tranformcoin.x = -kLane, tranformcoin.y = kRaisedCoin; break;
    case Spot::betwenup: tranformcoin.x = 0, tranformcoin.y = kRaisedCoin; break;
    case Spot::rightup: tranformcoin.x = kLane, tranformcoin.y = kRaisedCoin; break;
    case Spot::foritemfle: break;  // x and y as the last line left them
  }
  switch (style) {
    case Shape::line:
      for (int k = 0; k < value; ++k) {
        GetPositioncoin();
        tranformcoin.z += kLineStep;
      }
      break;
    case Shape::backtolef:
    case Shape::backtoright: {
      const float dx = style == Shape::backtolef ? -kDiagonalStep : kDiagonalStep;
      // Diagonals have three coins whatever value says, since three fill the way to the next lane.
      for (int k = 0; k < 3; ++k) {
        GetPositioncoin();
        tranformcoin.z += kLineStep;
        tranformcoin.x += dx;
      }
      break;
    }
    case Shape::up: {
      // For 8 coins top is 5: four climb, then four descend with y lowered before each coin. From
      // the ground the heights are 0.5, 1.5, 2.5, 3.5, 3.5, 2.5, 1.5, 0.5, over 11.2 units of z.
      const int top = (value + 2) / 2;  // ceil((value + 1) / 2)
      for (int k = 1; k <= value; ++k) {
        if (k < top) {
          GetPositioncoin();
          tranformcoin.z += kArcStep;
          tranformcoin.y += 1;
        } else {
          tranformcoin.y -= 1;
          GetPositioncoin();
          tranformcoin.z += kArcStep;
        }
      }
      break;
    }
  }
}

engine::Routine Makesupway::Createcoinformap(int map, float tranormzz) {
  // A number without a layout matches nothing, so no coins or items are laid.
  for (const Layout& layout : kLayouts) {
    if (layout.number != map) continue;
    for (int i = 0; i < layout.size; ++i) {
      const LayoutCall& call = layout.calls[static_cast<std::size_t>(i)];
      // The waits add up: layout 15 has eight, 1.6 s at the default timedelay of 0.2. Positions
      // are taken from tranormzz, fixed when the routine was started, so the delay does not shift
      // them.
      if (call.wait) co_await engine::seconds(timedelay);
      // dz may be negative: layout 1 begins 6 units before the first obstacle, at 190 for an
      // obstacle at 196.
      const float z = tranormzz + call.dz;
      if (call.item) startRoutine(createallitem(z, static_cast<ItemSpot>(call.spot)));
      else startRoutine(Createitem(call.count, z, call.shape, static_cast<Spot>(call.spot)));
    }
  }
}

engine::Routine Makesupway::CreateCoinWenDie(float ztranform) {
  const Respawn& r = kRespawns[random().range(0, 6)];
  for (int i = 0; i < r.size; ++i) {
    if (i > 0) co_await engine::seconds(timedelay);
    const RespawnLine& l = r.lines[static_cast<std::size_t>(i)];
    startRoutine(Createitem(l.count, ztranform, l.shape, l.spot));
  }
}

engine::Routine Makesupway::CreaTeCoinInmap5() {
  // Keeps a second request out until the three lines are laid and the rest time is over, about
  // 10.4 s at the default timedelay.
  if (!ismakecoin) co_return;
  ismakecoin = false;
  // Read once before the waits, so recycling Map4 meanwhile cannot pull the later lines away from
  // the first.
  const float z = Map4 ? Map4->transform().position().z : 0.0f;
  for (float dz : {30.0f, 48.0f, 60.0f}) {
    if (dz > 30) co_await engine::seconds(timedelay);
    startRoutine(Createitem(3, z + dz, Shape::line, Spot::bettwen));
  }
  co_await engine::seconds(kSceneryCoinRest);
  ismakecoin = true;
}

engine::Routine Makesupway::creacoinforitemfly(float tranformzst) {
  tranformiteflybt = {0, kFlightCoin, tranformzst};
  tranformiteflyl = {-kLane, kFlightCoin, tranformzst};
  tranformiteflyr = {kLane, kFlightCoin, tranformzst};
  co_await engine::seconds(kTrailWait);
  // Coins go where they belong first and show together at the end.
  std::array<GameObject*, kShortTrailRows * 3 + 2> moved{};
  std::size_t count = 0;
  auto put = [&](GameObject* c, Vec3 at) {
    if (!c) return;
    c->transform().setPosition(at);
    // The array has 56 slots, for the 54 coins of the rows and the one put after them; further
    // calls would need more room.
    moved[count++] = c;
  };
  for (int row = 0; row < kShortTrailRows; ++row) {
    put(nextRingCoin(), tranformiteflybt);
    put(nextRingCoin(), tranformiteflyl);
    put(nextRingCoin(), tranformiteflyr);
    // The lane positions move on after each row, so after 18 rows they stand 36 units past the
    // start, where the marker and the items go.
    for (Vec3* p : {&tranformiteflybt, &tranformiteflyl, &tranformiteflyr}) p->z += kLineStep;
    co_await engine::seconds(kTrailWait);
  }
  if (ManagerAllcoin.size() == static_cast<std::size_t>(kPoolCoins)) {
    // This marker is named "coinend", but the coinend field is left alone here; the long trail
    // sets that field, to the other marker.
    GameObject* marker = ManagerAllcoin[kRingCoins];
    Chekdestroi::makeWhole(*marker);
    marker->transform().setPosition(tranformiteflybt);
    marker->setActive(true);
  }
  put(nextRingCoin(), tranformiteflyr);
  placeTrailItems(random().range(0, 4), false);
  for (std::size_t i = 0; i < count; ++i) moved[i]->setActive(true);
}

engine::Routine Makesupway::createcoinforitemflylong(float tranformzst) {
  co_await engine::nextFrame();
  // A stored level outside the shop's range (edited by hand) lays the nearest level's trail.
  const int level = managerdata::manager ? std::clamp(managerdata::manager->GetDataItemFly(), 0, kTopFlyLevel) : 0;
  // Level 0 gives 150 coins over 300 units of z, level 6 gives 420 over 840. Even the longest
  // trail fits the 500-coin ring, so it does not take back its own first coins.
  const int maxvalue = longTrailCoins(level);
  if (!AlowlcreatecoinforFly) co_return;
  AlowlcreatecoinforFly = false;
  tranformiteflybt = {0, kFlightCoin, tranformzst};
  tranformiteflyl = {-kLane, kFlightCoin, tranformzst};
  tranformiteflyr = {kLane, kFlightCoin, tranformzst};
  (void)random().range(0, 3);  // drawn and dropped: the first block is in the middle
  // Ordered from left to right, so the difference of two indexes gives both the direction and the
  // width of a lane change.
  std::array<Vec3*, 3> lanes{&tranformiteflyl, &tranformiteflybt, &tranformiteflyr};
  int lane = 1;
  for (int i = 0; i < maxvalue; ++i) {
    if (i >= 1 && i % kLongTrailBlock == 0) {
      const int next = random().range(0, 3);
      if (next != lane && !mb.empty()) {
        // The last coins of the block run diagonally toward the new lane.
        const float towards = next > lane ? 1.0f : -1.0f;
        // A change to the next lane bends one coin by 1.25. A change across two lanes bends three,
        // the last one most: from left to right they move from x -2.5 to -1.25, 0 and 1.25, and
        // the new block goes on at 2.5.
        const int shifted = std::abs(next - lane) == 1 ? 1 : 3;
        for (int k = 0; k < shifted && k < static_cast<int>(mb.size()); ++k) {
          GameObject* c = mb[mb.size() - 1 - static_cast<std::size_t>(k)];
          const Vec3 p = c->transform().position();
          c->transform().setPosition({p.x + towards * kDiagonalStep * static_cast<float>(shifted - k), p.y, p.z});
        }
      }
      lane = next;
    }
    GameObject* c = nextRingCoin();
    if (c) {
      c->transform().setPosition(*lanes[static_cast<std::size_t>(lane)]);
      c->setActive(true);
      mb.push_back(c);
    }
    // All three lanes advance together, even when no coin was available, so a lane change keeps
    // the spacing and the end items stand level.
    for (Vec3* p : lanes) p->z += kLineStep;
  }
  placeTrailItems(random().range(0, 4), true);
  if (ManagerAllcoin.size() == static_cast<std::size_t>(kPoolCoins) && !mb.empty()) {
    GameObject* marker = ManagerAllcoin.back();
    Chekdestroi::makeWhole(*marker);
    // Placed on the last coin, so this has to happen before mb is cleared. Through coinend,
    // randumtheemty then holds patterns back until the runner nears this spot.
    marker->transform().setPosition(mb.back()->transform().position());
    marker->setActive(true);
    coinend = marker;
  }
  // Emptied so that the next trail does not add to this one; the capacity reserved in Createcoin
  // is kept.
  mb.clear();
  AlowlcreatecoinforFly = true;
}

void Makesupway::placeTrailItems(int r, bool longTrail) {
  // r must be 0 to 3, one of the four rows. The items stand at the lane positions the trail has
  // just reached, so this is called after the coins are laid.
  const TrailItems& kinds = (longTrail ? kLongTrailItems : kShortTrailItems)[r];
  placeItem(kinds[0], tranformiteflybt);
  placeItem(kinds[1], tranformiteflyl);
  placeItem(kinds[2], tranformiteflyr);
}

// Returns before the clearing is done: the pooled coins go a frame later. Callers start it ahead
// of new coin lines, which wait a frame as well.
void Makesupway::Deletecoin() { startRoutine(Delaydestroi()); }

engine::Routine Makesupway::Delaydestroi() {
  for (GameObject* o : hidecoin) show(o, false);
  co_await engine::nextFrame();
  // The pool includes both markers, so their triggers are switched off along with the coins.
  for (GameObject* c : ManagerAllcoin) c->setActive(false);
  for (GameObject* o : ManagerAllitem)
    if (o && !o->isDestroyed()) world().destroy(*o);
  // Drops the pointers to the items just destroyed, so the next clearing does not touch them.
  ManagerAllitem.clear();
}
