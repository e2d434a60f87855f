/*
 * Builds a track of scenery pieces and pooled obstacle patterns over many frames at start-up, then
 * keeps it ahead of the runner by moving those same objects forward. Each frame the runner's z is
 * held against checkshowx; reaching it adds 80 and starts one stride, which may move scenery to
 * location.z and draw a pattern for checkshowx + 16. The track resets shift and hide the pool,
 * draw again and put the runner just short of the same front. Routines suspend between frames, so
 * steps that share fields depend on their order, and the flags call, callback and alowback hold
 * off overlapping requests.
 */
#include "track/makesupway.hpp"

#include <array>
#include <string>

#include <fmt/format.h>

#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "track/shipmuving.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;

// Pattern drawn for each value of the run's draw (0..14); the coin layout has the same number.
constexpr std::array<int, 15> kRunPatterns{4, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// The start-up draw (0..12); 0 places nothing.
constexpr std::array<int, 13> kStartPatterns{4, 2, 3, 1, 5, 0, 7, 8, 9, 10, 11, 12, 13};

void missing(const char* what) { engine::log().warning(fmt::format("Makesupway: {} is not set in the scene", what)); }

void show(GameObject* o) {
  if (o) o->setActive(true);
}
void hide(GameObject* o) {
  if (o) o->setActive(false);
}

float laneX(Makesupway::stylecreate style) {
  switch (style) {
    case Makesupway::stylecreate::left: return -2.5f;
    case Makesupway::stylecreate::betten: return 0.0f;
    case Makesupway::stylecreate::righ: return 2.5f;
  }
  return 0.0f;
}

// A draw of 0..last that differs from the previous one.
int drawOtherThan(engine::Random& random, int last, int previous) {
  // Starting at previous forces at least one draw. last must be 1 or more: if the single possible
  // value equalled previous, the loop would not end.
  int r = previous;
  while (r == previous) r = random.range(0, last + 1);
  return r;
}

Playermuving* runner() { return Playermuving::player; }

}  // namespace

Makesupway::~Makesupway() {
  // A newer generator may have registered itself in the meantime, and its pointer must survive
  // this destructor.
  if (makemap == this) makemap = nullptr;
}

void Makesupway::start() {
  startRoutine(CheckshowGameOject());
  makemap = this;
  valueofmap = 0;
  // The front is class-wide and outlives a generator, so each start has to put it back to 100.
  checkshowx = 100.0f;
  AlowlcreatecoinforFly = true;
  if (!world().settings().has("hd")) {
    isnewgame = true;
    show(MapHowToPlay);
  }
  Createcoin();
}

void Makesupway::update() {
  Playermuving* p = runner();
  if (!p) return;
  checkshow = p->transform().position().z;
  // At most one stride per frame; a runner that jumps further is caught up with on later frames.
  // The front rises before the routine starts because Randummap aims at the new value: reaching
  // 100 sets 180, and the next pattern goes to 196.
  if (checkshow >= checkshowx) {
    checkshowx += 80.0f;
    startRoutine(randumallmap());
  }
}

engine::Routine Makesupway::CheckshowGameOject() {
  for (int s = 0; s <= 4; ++s) {
    bettwen = s == 0 ? makesupwaymap1 : (s == 1 ? makesupwaymap2 : makesupwaymap3);
    // Either way a pass covers 80 units: ten steps of 8, or two segments of 40. From zeroed fields
    // the five passes end at 80, 160, 240, 320 and 400, and location.z stays at that last value
    // for the first recycled piece.
    const int m = s < 2 ? 11 : 3;
    for (int j = 1; j <= m - 1; ++j) {
      co_await engine::seconds(0.01);
      if (makesupway) {
        if (s < 2) {
          GameObject* piece = s == 0 ? Map1 : Map2;
          if (!piece) {
            missing(s == 0 ? "Map1" : "Map2");
          } else if (piece->transform().position().z < 0) {
            show(piece);
            piece->transform().setPosition({0, 0, location.z});
          }
        } else if (!bettwen) {
          missing("makesupwaymap3");
        } else {
          ObjectList& segments = s == 2 ? map2 : (s == 3 ? map21 : map22);
          segments.push_back(&world().instantiate(*bettwen, location, transform().rotation()));
        }
      }
      location.x = 0;
      location.y = 0;
      location.z = addlocation + static_cast<float>(j) * (m == 11 ? 8.0f : 40.0f);
    }
    if (s == 0) {
      // The pool is built 1000 units behind the end of the first pass, from z -920, clear of the
      // scenery still being laid.
      startRoutine(emtypattern(4, location.z - 1000.0f));
      co_await engine::seconds(0.5);
    }
    addlocation = location.z;
  }
  co_await engine::seconds(3);
  // The pool chain runs one step per frame: on a slow machine it may outlast the 3 s.
  co_await engine::until([this] { return poolBuilt_; });
  // Has to wait for the whole pool, or obstacles made later would miss the hiding. The start
  // patterns below are then shown again object by object.
  Enable();
  for (int p = 0; p <= 1; ++p) {
    const int r = drawOtherThan(random(), 12, lasrandum);
    lasrandum = r;
    // A new game skips the first pattern: with distinctplayer at 30 its only one goes to 95, where
    // other games use 30 and 110. The skipped draw still counts in lasrandum.
    if (isnewgame && p == 0) continue;
    if (isnewgame) distinctplayer += 65.0f;
    placeStartPattern(r);
    distinctplayer += 80.0f;
  }
  startTrackPlaced_ = true;
}

void Makesupway::placeStartPattern(int r) {
  const int pattern = kStartPatterns.at(static_cast<std::size_t>(r));
  // Must precede patternList, where 0 would become a huge index and make at() throw.
  if (pattern == 0) return;
  RandumMapInThestartGame(*patternList(pattern), pattern);
}

void Makesupway::RandumMapInThestartGame(ObjectList& map, int value) {
  for (std::size_t i = 0; i < map.size(); ++i) {
    GameObject* o = map[i];
    show(o);
    // The first object sets the shift for the whole list, so the pattern keeps its shape. With the
    // generator at the origin and that object at (0, 0, -920), a distinctplayer of 30 gives 950
    // and puts it at z 30. A distance has no sign, so the list has to lie behind the generator.
    if (i == 0) distinct = glm::distance(o->transform().position(), transform().position()) + distinctplayer;
    o->transform().translate({0, 0, distinct});
    if (i == 0) startRoutine(Createcoinformap(value, o->transform().position().z));
  }
}

engine::Routine Makesupway::randumallmap() {
  const float behind = checkshow - 80.0f;
  switch (valueofmap) {
    case 0: recyclePiece(Map1, "Map1"); break;
    case 1: recyclePiece(Map2, "Map2"); break;
    case 2:
    case 3:
    case 4: {
      ObjectList& segments = valueofmap == 2 ? map2 : (valueofmap == 3 ? map21 : map22);
      // Segments not yet more than 80 behind the runner stay where they are. location.z then stays
      // too, so no gap opens, and the ring still goes on to its next entry.
      if (segments.empty() || segments.front()->transform().position().z >= behind) break;
      for (GameObject* segment : segments) {
        show(segment);
        segment->transform().setPosition({0, 0, location.z});
        co_await engine::seconds(0.01);
        location.z += 40.0f;
      }
      break;
    }
    case 5:
    case 6:
    case 7: {
      GameObject* piece = valueofmap == 5 ? Map6hamcho : (valueofmap == 6 ? Map5 : Map4);
      const char* name = valueofmap == 5 ? "Map6hamcho" : (valueofmap == 6 ? "Map5" : "Map4");
      // A null piece is let through to recyclePiece, which logs it by name.
      if (piece && piece->transform().position().z >= behind) break;
      recyclePiece(piece, name);
      break;
    }
    default: break;
  }
  valueofmap = (valueofmap + 1) % 8;
  randumtheemty();
}

void Makesupway::recyclePiece(GameObject* piece, const char* name) {
  if (!piece) {
    missing(name);
    return;
  }
  piece->transform().setPosition({0, 0, location.z});
  show(piece);
  location.z += 80.0f;
}

void Makesupway::randumtheemty() {
  Playermuving* p = runner();
  // During a long flight no pattern is laid until the end marker is at most 120 ahead: with the
  // marker at 1000, from z 880 on. Testing this before call is cleared keeps a refused attempt
  // from starting the half-second pause.
  if (Manageritem::baylongcoin && coinend && p &&
      coinend->transform().position().z - 120.0f > p->transform().position().z)
    return;
  if (!call) return;
  call = false;
  startRoutine(reopenCall());
  // lasrandum is shared with the start-up draw. Both tables hold the same pattern at each index
  // except 5, where start-up places nothing, so the pattern placed last is not pulled forward
  // again by this draw.
  const int r = drawOtherThan(random(), 14, lasrandum);
  lasrandum = r;
  const int pattern = kRunPatterns.at(static_cast<std::size_t>(r));
  startRoutine(Randummap(*patternList(pattern), pattern));
}

engine::Routine Makesupway::Randummap(ObjectList& list, int mapformake) {
  // Kept for the whole pattern: another move or a reset may change the shared fields
  // between frames, and the layout must stay intact.
  float step = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    GameObject* o = list[i];
    show(o);
    if (i == 0) {
      DistanceTranslate = glm::distance(o->transform().position(), Vec3{0, 0, checkshowx + 16.0f});
      step = DistanceTranslate * backtobehigh;
    }
    o->transform().translate({0, 0, step});
    // An oncoming train starts from its holder again, not where its last use left it: a
    // body carried part-way out would meet the runner where the pattern leaves no way past.
    if (const auto* train = o->getComponent<Shipmuving>(); train && train->con)
      train->con->transform().setPosition(o->transform().position());
    // The first object's z is final here, so its coins can start while the other objects still
    // follow frame by frame.
    if (i == 0 && !Manageritem::baylongcoin) startRoutine(Createcoinformap(mapformake, o->transform().position().z));
    if (i + 1 < list.size()) co_await engine::nextFrame();
  }
}

engine::Routine Makesupway::reopenCall() {
  co_await engine::seconds(0.5);
  call = true;
}

engine::Routine Makesupway::reopenCallback() {
  co_await engine::seconds(0.5);
  callback = true;
}

engine::Routine Makesupway::reopenAlowback() {
  co_await engine::seconds(0.2);
  alowback = true;
  Playermuving::isplay = true;
}

namespace {

// The obstacle kinds the pool is built from: the template field and the root's height.
struct ObstacleKind {
  std::string_view name;
  // A member pointer, read only when a copy is made, so this row follows createemty as it switches
  // makeemtyshipdie between variants.
  GameObject* Makesupway::*original;
  float y;  // bridges over a side lane stand at 6.0; an oncoming train keeps the last height
};

constexpr ObstacleKind kKinds[] = {
    {"makeemtyshipdie", &Makesupway::makeemtyshipdie, 1.6f},
    {"makeemtyship", &Makesupway::makeemtyship, 0.6f},
    {"makeembars_smore", &Makesupway::makeembars_smore, 0.5f},
    {"makeembars_big", &Makesupway::makeembars_big, 1.4f},
    {"makeembars_biger", &Makesupway::makeembars_biger, 2.0f},
    {"powerpoles", &Makesupway::powerpoles, 2.0f},
    {"makeembridgeleft", &Makesupway::makeembridgeleft, 2.4f},
    {"makeembridgerigh", &Makesupway::makeembridgerigh, 2.4f},
    {"makeembridge", &Makesupway::makeembridge, 2.4f},
    {"makeemtyshipdiemuving", &Makesupway::makeemtyshipdiemuving, 1.6f},
};

bool isBridge(std::string_view kind) { return kind.starts_with("makeembridge"); }

}  // namespace

void Makesupway::createemty(std::string_view name, stylecreate style, std::string_view namemap) {
  ObjectList* list = poolList(namemap);
  if (name == "makeemtyshipdie") {
    // The counter runs 0, 1, 2 and round again. Turn 2 assigns nothing, so the second variant
    // serves twice: 1, 2, 2, 1, 2, 2.
    const int k = cchangeship;
    cchangeship = k + 1;
    if (k == 0) makeemtyshipdie = makeemtyshipdie1;
    if (k == 1) makeemtyshipdie = makeemtyshipdie2;
    if (cchangeship >= 3) cchangeship = 0;
  }
  const ObstacleKind* kind = nullptr;
  for (const ObstacleKind& k : kKinds)
    if (k.name == name) kind = &k;
  if (!kind) return;
  float x = laneX(style);
  float y = kind->y;
  if (name == "powerpoles") x = style == stylecreate::left ? -1.25f : 1.25f;
  if (isBridge(name)) {
    x = 0;
    if (style != stylecreate::betten) y = 6.0f;
  }
  // Takes the y left by the obstacle made before it, so the order of calls matters: after
  // makeemtyshipdie it is 1.6. The 1.6 in the table serves placedHeight only.
  if (name == "makeemtyshipdiemuving") y = locationemty.y;
  locationemty.x = x;
  locationemty.y = y;
  GameObject* original = this->*(kind->original);
  if (!original) {
    // data() works as a C string here because the names in kKinds are literals and so end in a
    // null character.
    missing(kind->name.data());
    return;
  }
  GameObject& made = world().instantiate(*original, locationemty, transform().rotation());
  if (list) list->push_back(&made);
}

std::optional<float> Makesupway::placedHeight(const GameObject& original) const {
  // makeemtyshipdie holds one variant at a time, so both are checked by hand. The height must
  // match the first row of kKinds.
  if (&original == makeemtyshipdie1 || &original == makeemtyshipdie2) return 1.6f;
  for (const ObstacleKind& k : kKinds)
    if (this->*(k.original) == &original) return k.y;
  return std::nullopt;
}

Makesupway::ObjectList* Makesupway::poolList(std::string_view namemap) {
  for (int n = 1; n <= static_cast<int>(mapemty.size()); ++n)
    if (namemap == fmt::format("mapemty{}", n)) return &mapemty[static_cast<std::size_t>(n - 1)];
  return nullptr;
}

Makesupway::ObjectList* Makesupway::patternList(int pattern) { return &mapemty.at(static_cast<std::size_t>(pattern - 1)); }

void Makesupway::Enable() {
  // Despite the method's name this only hides. An obstacle absent from allemty is neither hidden
  // here nor shifted by the resets.
  for (GameObject* o : allemty) hide(o);
}

void Makesupway::Addallitem(ObjectList& map) { allemty.insert(allemty.end(), map.begin(), map.end()); }

engine::Routine Makesupway::MuvingbackAllemtyWendie() {
  if (!callback) co_return;
  callback = false;
  Playermuving::isplay = false;
  co_await engine::nextFrame();
  // Shifting and hiding come before the draw, because Randummap shows the objects of the new
  // pattern and a later Enable would hide them again.
  for (GameObject* o : allemty) o->transform().translate({0, 0, muving});
  Enable();
  Deletecoin();
  randumtheemty();
  startRoutine(reopenCallback());
  hide(MapHowToPlay);
  bringRunnerBack(45.0f);
}

engine::Routine Makesupway::MuvingbackAllemtyWenhaveitemVan(bool checkvan) {
  if (!alowback) co_return;
  alowback = false;
  if (!checkvan) Playermuving::isplay = false;
  // The flag is raised for 0.02 s only, and the obstacles are shifted after it drops. Unlike the
  // other reset, they are then left visible for 0.2 s before being hidden.
  Playermuving::backnowmuvingship = true;
  co_await engine::seconds(0.02);
  Playermuving::backnowmuvingship = false;
  for (GameObject* o : allemty) o->transform().translate({0, 0, muving});
  co_await engine::seconds(0.2);
  Enable();
  Deletecoin();
  randumtheemty();
  Playermuving::isplay = true;
  hide(MapHowToPlay);
  startRoutine(reopenAlowback());
  bringRunnerBack(30.0f);
}

void Makesupway::bringRunnerBack(float behindFront) {
  Playermuving* p = runner();
  if (!p) {
    missing("the runner");
    return;
  }
  const Vec3 at = p->transform().position();
  // z is short of the front, so this move triggers no stride by itself. With the front at 180 and
  // behindFront 45, the runner goes to 135, its coins start at 151 and a new pattern lands at 196.
  const float z = checkshowx - behindFront;
  // Laid ahead of where the runner is put, not of where it was.
  startRoutine(CreateCoinWenDie(z + 16.0f));
  p->startRoutine(p->backtotruposison());
  p->transform().setPosition({0, at.y, z});
}

void Makesupway::visitFields(engine::FieldVisitor& v) {
  v.field("cchangeship", cchangeship);
  v.field("locationemty", locationemty);
  v.field("location", location);
  v.field("addlocation", addlocation);
  v.field("valueofmap", valueofmap);
  v.field("checkshow", checkshow);
  v.field("call", call);
  v.field("lasrandum", lasrandum);
  v.field("DistanceTranslate", DistanceTranslate);
  v.field("distinctplayer", distinctplayer);
  v.field("distinct", distinct);
  v.field("dx", dx);
  v.field("delayy", delayy);
  v.field("timedelay", timedelay);
  v.field("muving", muving);
  v.field("alowback", alowback);
  v.field("callback", callback);
  v.field("AlowlcreatecoinforFly", AlowlcreatecoinforFly);
  v.field("valuecoinintance", valuecoinintance);
  v.field("tranformcoin", tranformcoin);
  v.field("ismakecoin", ismakecoin);
  v.field("tranformitem", tranformitem);
}
