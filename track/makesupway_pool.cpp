// The obstacle pool: one instance of every pattern, built far behind the scenery front
// at start-up, one pattern step per frame.

#include <array>
#include <string>

#include <fmt/format.h>

#include "track/makesupway.hpp"

namespace {

using Lane = Makesupway::stylecreate;
constexpr Lane L = Lane::left;
constexpr Lane M = Lane::betten;
constexpr Lane R = Lane::righ;

constexpr const char* shipdie = "makeemtyshipdie";
constexpr const char* ship = "makeemtyship";
constexpr const char* moving = "makeemtyshipdiemuving";
constexpr const char* small = "makeembars_smore";
constexpr const char* big = "makeembars_big";
constexpr const char* biger = "makeembars_biger";
constexpr const char* poles = "powerpoles";
constexpr const char* bridge = "makeembridge";
constexpr const char* bridgeleft = "makeembridgeleft";
constexpr const char* bridgerigh = "makeembridgerigh";

// A row whose step lies outside 1 to 9 matches no pass of the builder's loop and is skipped
// without a message.
struct Placement {
  int pattern;
  int step;  // 1..9, z = base + 8 * step
  const char* kind;
  Lane lane;
};

// Within a step, obstacles are made in table order.
constexpr Placement kCatalogue[] = {
    {1, 1, shipdie, M}, {1, 1, big, R}, {1, 4, big, L}, {1, 4, small, R}, {1, 4, big, M},

    {2, 1, shipdie, L}, {2, 2, shipdie, L}, {2, 3, shipdie, L}, {2, 3, big, M}, {2, 5, shipdie, R},
    {2, 5, big, M}, {2, 6, shipdie, R}, {2, 7, moving, M}, {2, 7, moving, M}, {2, 7, shipdie, R},
    {2, 8, shipdie, R}, {2, 9, moving, M}, {2, 9, moving, M}, {2, 9, shipdie, R},

    {3, 1, big, L}, {3, 1, big, R}, {3, 3, biger, R}, {3, 3, ship, L}, {3, 6, ship, M},

    {4, 1, ship, M}, {4, 2, shipdie, R}, {4, 3, shipdie, R}, {4, 5, shipdie, R}, {4, 6, ship, M},
    {4, 7, shipdie, R}, {4, 8, shipdie, R},

    {5, 1, big, L}, {5, 2, biger, R}, {5, 4, big, L}, {5, 4, big, R}, {5, 5, biger, L}, {5, 5, small, R},
    {5, 8, small, R},

    {6, 1, ship, L}, {6, 1, ship, R}, {6, 2, shipdie, M}, {6, 3, ship, L}, {6, 3, ship, R}, {6, 4, shipdie, M},
    {6, 6, ship, L}, {6, 6, ship, R}, {6, 7, shipdie, M}, {6, 8, shipdie, M},

    {7, 1, small, M}, {7, 2, bridge, M}, {7, 4, poles, L}, {7, 8, moving, L}, {7, 9, moving, M},

    {8, 1, small, M}, {8, 2, poles, L}, {8, 7, bridgerigh, M},

    {9, 1, small, M}, {9, 3, biger, M}, {9, 5, shipdie, R}, {9, 7, bridgeleft, M},

    {10, 1, small, M}, {10, 1, small, L}, {10, 3, shipdie, R}, {10, 3, biger, M}, {10, 5, poles, L},
    {10, 7, small, M}, {10, 8, bridge, M},

    {11, 1, small, L}, {11, 2, big, M}, {11, 2, big, L}, {11, 3, biger, R}, {11, 3, biger, L},
    {11, 4, biger, R}, {11, 4, biger, L}, {11, 5, big, M}, {11, 5, biger, L}, {11, 7, small, R},
    {11, 8, shipdie, R}, {11, 8, biger, M},

    {12, 1, small, M}, {12, 3, poles, L}, {12, 5, shipdie, R}, {12, 5, small, M}, {12, 5, biger, L},
    {12, 6, biger, L}, {12, 7, shipdie, R}, {12, 8, poles, M},

    {13, 1, small, M}, {13, 1, biger, R}, {13, 3, ship, L}, {13, 3, shipdie, R}, {13, 5, shipdie, M},
    {13, 8, shipdie, R},

    {14, 1, ship, L}, {14, 1, ship, R}, {14, 5, biger, M}, {14, 6, biger, M}, {14, 6, big, L},
    {14, 6, biger, R}, {14, 7, poles, L}, {14, 7, biger, M}, {14, 7, poles, R}, {14, 9, shipdie, R},

    {15, 2, biger, L}, {15, 5, shipdie, M}, {15, 8, shipdie, M},

    {17, 1, ship, R}, {17, 4, small, M}, {17, 8, shipdie, M},
};

// Each builder starts the next in this order; 16 has no builder.
constexpr std::array<int, 16> kChain{4, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};

// Finds the pattern that follows in kChain, which is not in numeric order: after 3 comes 1, after
// 1 comes 5. The loop stops one entry early so that kChain[i + 1] stays inside the array. The last
// entry, 17, and a number that is not listed both give 0, meaning nothing follows.
int nextInChain(int pattern) {
  for (std::size_t i = 0; i + 1 < kChain.size(); ++i)
    if (kChain[i] == pattern) return kChain[i + 1];
  return 0;
}

}  // namespace

// A coroutine that builds pattern n in nine steps and then starts the builder of the next one.
// Because the successor starts only after the ninth step, the builders of one chain take turns and
// can share the member locationemty. t is the base z: with t = -500, step 7 lies at -444.
engine::Routine Makesupway::emtypattern(int n, float t) {
  const std::string listName = fmt::format("mapemty{}", n);
  for (int i = 1; i <= 9; ++i) {
    locationemty.z = t + 8.0f * static_cast<float>(i);
    // The wait comes in each step, even one without rows, so a pattern takes nine waits and the
    // sixteen in kChain take 144.
    co_await engine::seconds(delayy);
    // Equal rows are not merged: the two moving entries of pattern 2 at step 7 give two calls.
    for (const Placement& p : kCatalogue)
      if (p.pattern == n && p.step == i) createemty(p.kind, p.lane, listName);
  }
  if (n == 17) {
    // The lists are handed over before poolBuilt_ turns true, so the flag is not set on a
    // half-filled pool. Number 16 is included although kCatalogue has no rows for it.
    for (int list = 1; list <= 17; ++list) Addallitem(mapemty[list - 1]);
    poolBuilt_ = true;
    co_return;
  }
  const int next = nextInChain(n);
  if (next == 0) co_return;
  // Patterns 5 and 9, which follow 1 and 8, start 500 behind location.z, the others dx behind it.
  // The distance counts from location.z as it is now, not from t.
  const float back = (n == 1 || n == 8) ? 500.0f : dx;
  startRoutine(emtypattern(next, location.z - back));
}
