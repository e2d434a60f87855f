#include "sim/bot_planner.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sim {
namespace {

constexpr float kMargin = 0.12f;       // room kept from every solid part, x and z
constexpr float kHeightMargin = 0.06f;
constexpr float kHit = 1000;           // a touch costs more than any detour
constexpr float kBoardHit = 100;       // a touch the hoverboard takes: still worth a detour
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kDrift = 0.05f;        // sideways speed that moves the runner off its lane in a horizon
constexpr std::array<float, 5> kMoveCost{0, 0.4f, 0.4f, 0.6f, 0.6f};  // by Move
constexpr std::array<Move, 5> kMoves{Move::Wait, Move::Jump, Move::Roll, Move::Left, Move::Right};

// A move from a free runner: once, or a lane change with a second swipe queued behind it.
struct Option {
  Move move;
  bool twice;
  float cost;
};
constexpr std::array<Option, 7> kOptions{{{Move::Wait, false, 0},
                                          {Move::Jump, false, 0.6f},
                                          {Move::Roll, false, 0.6f},
                                          {Move::Left, false, 0.4f},
                                          {Move::Right, false, 0.4f},
                                          {Move::Left, true, 0.8f},
                                          {Move::Right, true, 0.8f}}};
// Steps after the plan's start at which a move made from the runner's own state may begin.
constexpr std::array<int, 7> kDelays{0, 1, 2, 3, 5, 8, 12};
constexpr int kMaxSteps = 128;

int targetLane(Move move, int lane) { return move == Move::Left ? lane - 1 : move == Move::Right ? lane + 1 : lane; }

struct Span {
  float lo, hi;
  bool overlaps(float a, float b) const { return lo < b && a < hi; }
};

// The runner at one step of an unfolding: where its body is and whether it is free
// for a new move (on the ground, no lane change or roll under way).
struct Sample {
  float x, bottom;
  bool low, free;
};

// How the runner's motion unfolds, step by step, from a state and one move that takes
// effect at a given time: the game's answers as they change the body's velocity.
class Unfold {
 public:
  Unfold(const RunnerState& s, const RunnerModel& m, float h)
      : m_(m), h_(h), s_(s), x_(s.x), y_(s.bottom), vy_(s.vy), g_(s.gravity), grounded_(s.grounded),
        lowUntil_(s.lowSeconds), rollUntil_(s.rollSeconds) {
    if (std::abs(s.vx) > 1) {
      // A lane change under way ends at the next lane along its way.
      const float dir = s.vx > 0 ? 1.0f : -1.0f;
      target_ = s.toX;
      vx_ = dir * m.laneChangeSpeed;
      laneEnd_ = std::abs(target_ - x_) / m.laneChangeSpeed + 0.02f;
    } else if (std::abs(s.vx) >= kDrift) {
      drift_ = s.vx;  // a slow sideways slide, left by a contact, goes on until a move sets the speed
    }
  }

  // Samples out[0..steps]: move takes effect at moveAt seconds; floorAt(k, x) is the
  // height the runner stands at.
  // The move is applied at the step boundary before moveAt, or with late at the one after:
  // the soonest unfolding is never later, the latest never sooner, than the game's.
  template <class Floor>
  void run(Move move, float moveAt, int steps, const Floor& floorAt, Sample* out, bool late, bool twice = false) {
    late_ = late;
    out[0] = sample(0, moveAt);
    bool pending = move != Move::Wait;
    for (int k = 1; k <= steps; ++k) {
      const float t0 = static_cast<float>(k - 1) * h_, t1 = t0 + h_;
      if (pending && (late ? moveAt <= t0 + 1e-5f : moveAt < t1)) {
        pending = false;
        apply(move, t0);
        if (twice) {
          queued_ = move == Move::Right ? 1.0f : -1.0f;
          queuedAt_ = laneEnd_;
        }
      }
      if (queued_ != 0 && !lateral() && queuedAt_ < t1) {
        startLane(queued_, t0, x_ + queued_ * m_.laneWidth);
        queued_ = 0;
      }
      step(t1, floorAt(k, x_));
      out[k] = sample(t1, pending ? kNever : 0);
    }
  }

 private:
  bool lateral() const { return vx_ != 0; }

  Sample sample(float t, float waitUntil) const {
    return {x_, y_, t < lowUntil_,
            grounded_ && !lateral() && drift_ == 0 && queued_ == 0 && t >= rollUntil_ && t >= waitUntil};
  }

  void apply(Move move, float t) {
    switch (move) {
      case Move::Left:
      case Move::Right: {
        const float dir = move == Move::Right ? 1.0f : -1.0f;
        if (lateral()) {
          // Queued behind the one under way, a frame after it stops.
          queued_ = dir;
          queuedAt_ = laneEnd_;
        } else {
          startLane(dir, t, x_ + dir * m_.laneWidth);
        }
        break;
      }
      case Move::Roll: {
        if (s_.flying) break;
        drift_ = 0;
        // Each roll's end stands the body up, unless the sneakers are still on then: a
        // roll swiped during another one is cut short by the first one's end.
        const float end = t + m_.rollSeconds;
        const float standUp = end < s_.sneakersSeconds ? kNever : end;
        if (t < lowUntil_) lowUntil_ = std::min(lowUntil_, standUp);
        else lowUntil_ = t < rollUntil_ ? rollUntil_ : standUp;
        rollUntil_ = std::max(rollUntil_, end);
        if (grounded_) break;
        const float push = t < s_.sneakersSeconds ? m_.sneakersRollSpeed : m_.rollSpeed;
        if (lateral()) {
          // The roll stops the sideways move, and its supervisor starts it again at
          // once without the vertical speed.
          y_ -= push * 0.02f;
          vy_ = 0;
        } else {
          vy_ = -push;
        }
        break;
      }
      case Move::Jump: {
        if (!grounded_ || s_.flying) break;
        drift_ = 0;
        const bool sneakers = t < s_.sneakersSeconds;
        grounded_ = false;
        vy_ = sneakers ? m_.sneakersJumpSpeed : m_.jumpSpeed;
        g_ = sneakers ? m_.sneakersGravity : m_.jumpGravity;
        capped_ = !sneakers;
        break;
      }
      case Move::Wait: break;
    }
  }

  void startLane(float dir, float t, float target) {
    drift_ = 0;
    target_ = target;
    vx_ = dir * m_.laneChangeSpeed;
    laneEnd_ = t + m_.laneChangeSeconds;
    const float root = y_ + m_.rootAboveBottom;
    if (root > m_.laneTop) {
      vy_ = s_.flying ? 0 : -m_.laneTopFall;
      grounded_ = false;
    } else if (root > m_.laneHigh) {
      vy_ = m_.laneHighRise;
      grounded_ = false;
    }
  }

  void step(float t1, float floor) {
    x_ += drift_ * h_;
    if (lateral()) {
      x_ += vx_ * h_;
      const bool reached = (vx_ > 0) == (x_ >= target_);
      if (reached) x_ = target_;
      // The supervisor stops the runner on the lane, every speed, the fall's and a jump's
      // too: at the soonest as it gets there, at the latest at its next look.
      if ((reached && !late_) || t1 >= laneEnd_) {
        x_ = target_;
        vx_ = 0;
        vy_ = 0;
      }
    }
    if (!grounded_) {
      y_ += vy_ * h_ - g_ / 2 * h_ * h_;
      vy_ -= g_ * h_;
      if (!capped_ && vy_ > 0 && y_ + m_.rootAboveBottom >= m_.capHeight) {
        y_ = m_.capHeight - m_.rootAboveBottom;
        vy_ = 0;
        g_ = m_.capGravity;
        capped_ = true;
      }
    }
    if (y_ <= floor && vy_ <= 0) {
      y_ = floor;
      vy_ = 0;
      grounded_ = true;
    } else if (y_ < floor) {
      y_ = floor;  // a slope carries a rising runner up
    } else if (grounded_ && y_ > floor + 0.3f) {
      grounded_ = false;  // off the end of a raised floor
      vy_ = 0;
    } else if (grounded_) {
      y_ = floor;
    }
  }

  const RunnerModel& m_;
  float h_;
  RunnerState s_;
  float x_, y_, vy_, g_;
  bool grounded_, capped_ = true;
  bool late_ = false;
  float lowUntil_, rollUntil_;
  float vx_ = 0, target_ = 0, laneEnd_ = 0;
  float drift_ = 0;
  float queued_ = 0, queuedAt_ = 0;
};

// The search's fixed parts for one request: per step and lane, what lies level with the
// runner and the floor it stands on.
class Track {
 public:
  Track(const PlanRequest& r, const RunnerModel& m)
      : r_(r),
        m_(m),
        perStep_(std::max(1, r.framesPerStep)),
        h_(r.stepSeconds * static_cast<float>(perStep_)),
        // The body is sampled once a step: keep a step's run as room along z.
        zMargin_(kMargin + r.runSpeed * h_) {
    const RunnerState& runner = r.runner;
    if (runner.flying && runner.gravity == 0 && std::abs(runner.vy) < 0.5f) cruise_ = runner.bottom;
    steps_ = std::clamp(static_cast<int>(std::ceil(r.horizonSeconds / h_)), 1, kMaxSteps - 1);
    const std::size_t cells = static_cast<std::size_t>(steps_ + 1) * 3;
    floor_.assign(cells, m.ground);
    first_.assign(cells + 1, 0);
    boxes_.resize(r.seen.size());
    for (std::size_t s = 0; s < r.seen.size(); ++s) {
      Box b = r.seen[s].box;
      if (r.speedUp > 1 && b.min.z > r.runnerZ) b.min.z = r.runnerZ + (b.min.z - r.runnerZ) / r.speedUp;
      boxes_[s] = b;
    }
    // Two passes: count each cell's parts, then fill them in one array.
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<unsigned>& fill = pass == 0 ? first_ : cursor_;
      if (pass == 1) {
        for (std::size_t c = 0; c < cells; ++c) first_[c + 1] += first_[c];
        cursor_.assign(first_.begin(), first_.end() - 1);
        parts_.resize(first_[cells]);
      }
      for (std::size_t s = 0; s < r.seen.size(); ++s) {
        const Box& b = boxes_[s];
        const int lo = std::max(0, stepAt(b.min.z - zMargin_ - m.radius));
        const int hi = std::min(steps_, stepAt(b.max.z + zMargin_ + m.radius) + 1);
        for (int i = lo; i <= hi; ++i) {
          const float z = zAt(i);
          if (pass == 0 && r.seen[s].walkable && z >= b.min.z && z <= b.max.z) {
            // The slope rises from the ground at its front to its top at its back.
            const float height = m.ground + (z - b.min.z) / (b.max.z - b.min.z) * (b.max.y - m.ground);
            for (int lane = 0; lane < 3; ++lane)
              if (b.min.x < laneX(lane) && laneX(lane) < b.max.x) floorAt(i, lane) = std::max(floorAt(i, lane), height);
            flat_ = false;
          }
          if (!Span{b.min.z - zMargin_, b.max.z + zMargin_}.overlaps(z - m.radius, z + m.radius)) continue;
          // A lane's band reaches to its borders, which a lane change crosses.
          for (int lane = 0; lane < 3; ++lane) {
            if (!Span{b.min.x, b.max.x}.overlaps(laneX(lane) - m.laneWidth / 2 - m.radius - kMargin,
                                                 laneX(lane) + m.laneWidth / 2 + m.radius + kMargin))
              continue;
            const std::size_t c = cell(i, lane);
            if (pass == 0) ++fill[c + 1];
            else parts_[fill[c]++] = static_cast<unsigned>(s);
          }
        }
      }
    }
    stamps_.assign(r.seen.size(), 0);
    before_.assign(static_cast<std::size_t>(steps_ + 2) * 3, 0);
    solidBefore_.assign(before_.size(), 0);
    for (int i = 0; i <= steps_; ++i)
      for (int lane = 0; lane < 3; ++lane) {
        const std::size_t c = cell(i, lane);
        unsigned solids = 0;
        for (unsigned k = first_[c]; k < first_[c + 1]; ++k) solids += r.seen[parts_[k]].solid ? 1 : 0;
        before_[cell(i + 1, lane)] = before_[c] + first_[c + 1] - first_[c];
        solidBefore_[cell(i + 1, lane)] = solidBefore_[c] + solids;
      }
  }

  // Nothing (no solid part, with solidOnly) lies level with the runner in lane from step
  // from to step to.
  bool clear(int lane, int from, int to, bool solidOnly = false) const {
    const std::vector<unsigned>& count = solidOnly ? solidBefore_ : before_;
    return count[cell(to + 1, lane)] == count[cell(from, lane)];
  }

  int steps() const { return steps_; }
  int perStep() const { return perStep_; }
  float h() const { return h_; }
  float laneX(int lane) const { return (static_cast<float>(lane) - 1) * m_.laneWidth; }
  float floorAt(int step, int lane) const { return std::max(cruise_, floor_[cell(std::min(step, steps_), lane)]); }
  // No slope lies ahead: every floor is the ground (or a flight's height).
  bool flat() const { return flat_; }
  // A flight cruising at its height: the DP's moves start from there.
  bool cruising() const { return cruise_ > -kNever; }

  // Opens a new move's tally of pick-ups, each counted once.
  void newTally() const { ++stamp_; }

  // What touching the body costs at step: a hit's price (sooner hits cost more) or the
  // pick-ups' worth taken off.
  float touch(int step, int lane, Span x, Span y) const {
    float c = 0;
    const std::size_t at = cell(step, lane);
    for (unsigned k = first_[at]; k < first_[at + 1]; ++k) {
      const unsigned index = parts_[k];
      const Box& b = boxes_[index];
      if (!x.overlaps(b.min.x, b.max.x) || !y.overlaps(b.min.y, b.max.y)) continue;
      const Seen& seen = r_.seen[index];
      if (seen.solid) {
        const float price = r_.runner.board && !seen.deadly ? kBoardHit : kHit;
        return price + 10.0f * static_cast<float>(steps_ - step);
      }
      if (stamps_[index] != stamp_) {
        stamps_[index] = stamp_;
        c -= seen.value;
      }
    }
    return c;
  }

  // The body's extent around its centre x, and up from bottom.
  Span width(float lo, float hi) const { return {lo - m_.radius - kMargin, hi + m_.radius + kMargin}; }
  Span height(float lo, float hi, bool low) const {
    const float tall = (low ? m_.lowTop : m_.standingTop) - m_.ground;
    return {lo - kHeightMargin, hi + tall + kHeightMargin};
  }

 private:
  float zAt(int i) const { return r_.runnerZ + r_.runSpeed * h_ * static_cast<float>(i); }
  int stepAt(float z) const { return static_cast<int>(std::floor((z - r_.runnerZ) / (r_.runSpeed * h_))); }
  std::size_t cell(int step, int lane) const { return static_cast<std::size_t>(step * 3 + lane); }
  float& floorAt(int step, int lane) { return floor_[cell(step, lane)]; }

  const PlanRequest& r_;
  const RunnerModel& m_;
  int perStep_;
  float h_;
  float zMargin_;
  int steps_ = 1;
  float cruise_ = -kNever;
  bool flat_ = true;
  std::vector<Box> boxes_;        // the seen parts, sooner by the ramp's speed-up
  std::vector<float> floor_;      // per step and lane: the height the runner stands at
  std::vector<unsigned> first_;   // per step and lane: where its parts begin in parts_
  std::vector<unsigned> cursor_;
  std::vector<unsigned> parts_;   // the seen parts level with the runner, by step and lane
  std::vector<unsigned> before_;  // per step and lane: how many parts its lane holds at the steps before
  std::vector<unsigned> solidBefore_;  // the same, of solid parts
  mutable std::vector<unsigned> stamps_;  // the tally a pick-up was last counted in
  mutable unsigned stamp_ = 0;
};

// The soonest and the latest unfolding of one move, and the price of running through it.
struct Course {
  std::array<Sample, kMaxSteps> soon, late;
};

// A free move's body at each step, from both unfoldings at once, relative to its lane
// and floor: what the search compares with the track.
struct Reach {
  float xLo, xHi;  // the body's width about the lane's centre
  float lift, top;  // its bottom above the floor it left, lowest and highest
  bool low;
  int bandLo, bandHi;  // lanes it reaches, from its own
};

float frameTime(const PlanRequest& r, int frames) { return static_cast<float>(frames) * r.stepSeconds; }

int lateOf(Move move, const RunnerModel& m) { return move == Move::Roll ? m.rollLateFrames : m.lateFrames; }

int latencyOf(Move move, const RunnerModel& m) {
  return move == Move::Jump ? m.jumpLatency : move == Move::Roll ? m.rollLatency : m.laneLatency;
}

// Both unfoldings of move, swiped at step delay, from state over the track's floors.
void unfoldBoth(const RunnerState& state, Move move, int delay, const Track& track, const PlanRequest& r,
                const RunnerModel& m, Course& course) {
  const auto floorAt = [&](int k, float x) { return track.floorAt(k, laneOf(x, m.laneWidth)); };
  const float swipeAt = static_cast<float>(delay) * track.h() + frameTime(r, latencyOf(move, m));
  Unfold(state, m, track.h()).run(move, swipeAt, track.steps(), floorAt, course.soon.data(), false);
  Unfold(state, m, track.h()).run(move, swipeAt + frameTime(r, lateOf(move, m)), track.steps(), floorAt,
                                  course.late.data(), true);
}

// The price of the course from step from until both unfoldings are free (end, in lane).
float priceOf(const Course& course, int from, const Track& track, int& end, int& lane, float laneWidth) {
  float c = 0;
  for (int k = from + 1; k <= track.steps(); ++k) {
    const Sample& a = course.soon[static_cast<std::size_t>(k)];
    const Sample& b = course.late[static_cast<std::size_t>(k)];
    const Span x = track.width(std::min(a.x, b.x), std::max(a.x, b.x));
    const Span y = track.height(std::min(a.bottom, b.bottom), std::max(a.bottom, b.bottom), a.low && b.low);
    const int lo = laneOf(std::min(a.x, b.x), laneWidth), hi = laneOf(std::max(a.x, b.x), laneWidth);
    for (int band = lo; band <= hi; ++band) {
      const float t = track.touch(k, band, x, y);
      if (t >= kBoardHit) {
        end = k;
        lane = lo;
        return c + t;
      }
      c += t;
    }
    if (a.free && b.free) {
      end = k;
      lane = laneOf(a.x, laneWidth);
      return c;
    }
  }
  end = track.steps();
  lane = laneOf(course.late[static_cast<std::size_t>(end)].x, laneWidth);
  return c;
}

}  // namespace

int laneOf(float x, float laneWidth) {
  // Truncation of a number kept from 0 to under 3: cheaper than rounding, and the planner asks often.
  return static_cast<int>(std::clamp(x / laneWidth + 1.5f, 0.0f, 2.999f));
}

Plan plan(const PlanRequest& request, const RunnerModel& model) {
  const Track track(request, model);
  const int n = track.steps();
  const RunnerState& runner = request.runner;

  // Each move from a free runner on flat ground, as offsets from its lane and floor.
  RunnerState free;
  free.bottom = 0;
  free.gravity = model.jumpGravity;
  // One table of moves serves every step: the sneakers count when they outlast the horizon.
  free.sneakersSeconds = runner.sneakersSeconds >= request.horizonSeconds ? kNever : 0;
  // A body that stays low stays so at every free step; a roll would only stand it up.
  const bool lowForever = runner.lowSeconds == kNever;
  free.lowSeconds = lowForever ? kNever : 0;
  const auto ground = [](int, float) { return 0.0f; };
  std::array<Course, kOptions.size()> moves;
  std::array<int, kOptions.size()> duration{};
  std::array<std::array<Reach, kMaxSteps>, kOptions.size()> reach;
  for (std::size_t o = 0; o < kOptions.size(); ++o) {
    const Option& option = kOptions[o];
    Course& c = moves[o];
    const float at = frameTime(request, option.move == Move::Wait ? 0 : latencyOf(option.move, model));
    Unfold(free, model, track.h()).run(option.move, at, n, ground, c.soon.data(), false, option.twice);
    Unfold(free, model, track.h())
        .run(option.move, at + frameTime(request, lateOf(option.move, model)), n, ground, c.late.data(), true,
             option.twice);
    int d = 1;
    while (d < n && !(c.soon[static_cast<std::size_t>(d)].free && c.late[static_cast<std::size_t>(d)].free)) ++d;
    duration[o] = d;
    for (int k = 1; k <= d; ++k) {
      const Sample& a = c.soon[static_cast<std::size_t>(k)];
      const Sample& b = c.late[static_cast<std::size_t>(k)];
      const Span x = track.width(std::min(a.x, b.x), std::max(a.x, b.x));
      reach[o][static_cast<std::size_t>(k)] = {x.lo,
                                              x.hi,
                                              std::min(a.bottom, b.bottom),
                                              std::max(a.bottom, b.bottom),
                                              a.low && b.low,
                                              static_cast<int>(std::lround(std::min(a.x, b.x) / model.laneWidth)),
                                              static_cast<int>(std::lround(std::max(a.x, b.x) / model.laneWidth))};
    }
  }
  const bool flat = track.flat();

  // best[i][lane]: the cheapest rest of the horizon from running freely in lane at step i.
  std::array<std::array<float, 3>, kMaxSteps> best{};
  std::array<std::array<Move, 3>, kMaxSteps> choice{};
  for (int i = n - 1; i >= 0; --i) {
    for (int lane = 0; lane < 3; ++lane) {
      float bestCost = kNever;
      Move bestMove = Move::Wait;
      for (std::size_t o = 0; o < kOptions.size(); ++o) {
        const Move move = kOptions[o].move;
        const int to = kOptions[o].twice ? targetLane(move, targetLane(move, lane)) : targetLane(move, lane);
        if (to < 0 || to > 2) continue;
        if ((move == Move::Roll || move == Move::Jump) && runner.flying) continue;
        if (move == Move::Roll && lowForever) continue;
        const int end = std::min(n, i + duration[o]);
        const int lo = std::min(lane, to), hi = std::max(lane, to);
        // A jump or roll is made only to pass a solid part: the coins it might take are
        // not worth the search.
        if ((move == Move::Jump || move == Move::Roll) && track.clear(lane, i + 1, end, true)) continue;
        bool clear = true;
        for (int band = lo; band <= hi; ++band) clear = clear && track.clear(band, i + 1, end);
        float cost = kOptions[o].cost;
        track.newTally();
        const float x0 = track.laneX(lane), floor0 = track.floorAt(i, lane);
        const std::array<Reach, kMaxSteps>& r = reach[o];
        for (int s = i + 1; s <= end && cost < kBoardHit && !clear; ++s) {
          const Reach& q = r[static_cast<std::size_t>(s - i)];
          float bottom = floor0 + q.lift, top = floor0 + q.top;
          if (!flat) {
            const float under = track.floorAt(s, lane);
            bottom = std::max(bottom, under);
            top = std::max(top, under);
          }
          const Span x{x0 + q.xLo, x0 + q.xHi};
          const Span y = track.height(bottom, top, q.low);
          for (int band = lane + q.bandLo; band <= lane + q.bandHi; ++band) cost += track.touch(s, band, x, y);
        }
        cost += best[static_cast<std::size_t>(end)][static_cast<std::size_t>(to)];
        if (cost < bestCost) {
          bestCost = cost;
          bestMove = move;
        }
      }
      best[static_cast<std::size_t>(i)][static_cast<std::size_t>(lane)] = bestCost;
      choice[static_cast<std::size_t>(i)][static_cast<std::size_t>(lane)] = bestMove;
    }
  }

  Plan p;
  const int lane = laneOf(runner.x, model.laneWidth);
  const bool isFree = (track.cruising() || (runner.grounded && !runner.flying)) && std::abs(runner.vx) < kDrift &&
                      runner.rollSeconds <= 0 && std::abs(runner.x - track.laneX(lane)) < 0.3f;
  if (isFree) {
    p.first = choice[0][static_cast<std::size_t>(lane)];
    p.safe = best[0][static_cast<std::size_t>(lane)] < kBoardHit;
    int quiet = 0;
    while (quiet < n && choice[static_cast<std::size_t>(quiet)][static_cast<std::size_t>(lane)] == Move::Wait) ++quiet;
    p.quietFrames = quiet * track.perStep();
  } else {
    // From the runner as it is: each move at each of a few delays, then freely on.
    Course course;
    float bestCost = kNever;
    int bestDelay = 0;
    const int heading = std::abs(runner.vx) > 1 ? laneOf(runner.toX, model.laneWidth) : lane;
    for (Move move : kMoves) {
      const bool refused = move == Move::Jump ? !runner.grounded || runner.flying : move == Move::Roll && runner.flying;
      if (refused) continue;
      const int to = targetLane(move, heading);
      if (to < 0 || to > 2) continue;
      for (int delay : kDelays) {
        if (delay >= n || (move == Move::Wait && delay > 0)) break;
        // A roll would stand up a body that stays low, which the rest of the search keeps low.
        if (move == Move::Roll && lowForever &&
            static_cast<float>(delay) * track.h() + model.rollSeconds >= runner.sneakersSeconds)
          continue;
        unfoldBoth(runner, move, delay, track, request, model, course);
        track.newTally();
        int end = 0, endLane = lane;
        const float price = priceOf(course, 0, track, end, endLane, model.laneWidth);
        const float cost = price + kMoveCost[static_cast<std::size_t>(move)] +
                           best[static_cast<std::size_t>(end)][static_cast<std::size_t>(endLane)];
        if (cost < bestCost) {
          bestCost = cost;
          p.first = delay == 0 ? move : Move::Wait;
          // Nothing to do until the move's delay, or for a wait until the runner is free.
          bestDelay = move == Move::Wait ? end : delay;
        }
      }
    }
    p.safe = bestCost < kBoardHit;
    p.quietFrames = bestDelay * track.perStep();
  }
  if (p.first != Move::Wait) p.busyFrames = latencyOf(p.first, model) + lateOf(p.first, model);
  return p;
}

}  // namespace sim
