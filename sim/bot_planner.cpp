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
constexpr std::array<float, 5> kMoveCost{0, 0.4f, 0.4f, 0.6f, 0.6f};  // by Move

int targetLane(Move move, int lane) { return move == Move::Left ? lane - 1 : move == Move::Right ? lane + 1 : lane; }

struct Span {
  float lo, hi;
  bool overlaps(float a, float b) const { return lo < b && a < hi; }
  Span hull(const Span& o) const { return {std::min(lo, o.lo), std::max(hi, o.hi)}; }
};

// The runner's body at one step of a move: its width and height.
struct Body {
  Span x, y;
};

class Search {
 public:
  Search(const PlanRequest& r, const RunnerModel& m)
      : r_(r),
        m_(m),
        perStep_(std::max(1, r.framesPerStep)),
        h_(r.stepSeconds * static_cast<float>(perStep_)),
        // Moves land a frame early or late: keep a frame's run as room along z.
        zMargin_(kMargin + r.runSpeed * r.stepSeconds) {
    steps_ = std::max(1, static_cast<int>(std::ceil(r.horizonSeconds / h_)));
    near_.resize(static_cast<std::size_t>(steps_ + 1) * 3);
    floor_.assign(near_.size(), m.ground);
    for (int i = 0; i <= steps_; ++i) {
      const float z = zAt(i);
      for (std::size_t s = 0; s < r.seen.size(); ++s) {
        Box b = r.seen[s].box;
        if (r.speedUp > 1 && b.min.z > r.runnerZ) b.min.z = r.runnerZ + (b.min.z - r.runnerZ) / r.speedUp;
        if (r.seen[s].walkable && z >= b.min.z && z <= b.max.z) {
          // The slope rises from the ground at its front to its top at its back.
          const float height = m.ground + (z - b.min.z) / (b.max.z - b.min.z) * (b.max.y - m.ground);
          for (int lane = 0; lane < 3; ++lane)
            if (b.min.x < laneX(lane) && laneX(lane) < b.max.x) floorAt(i, lane) = std::max(floorAt(i, lane), height);
        }
        if (!Span{b.min.z - zMargin_, b.max.z + zMargin_}.overlaps(z - m.radius, z + m.radius)) continue;
        // A lane's band reaches to its borders, which a lane change crosses.
        for (int lane = 0; lane < 3; ++lane)
          if (Span{b.min.x, b.max.x}.overlaps(laneX(lane) - m.laneWidth / 2 - m.radius - kMargin,
                                              laneX(lane) + m.laneWidth / 2 + m.radius + kMargin))
            nearIn(i, lane).push_back(s);
      }
    }
  }

  int steps() const { return steps_; }
  int framesPerStep() const { return perStep_; }

  // Steps a move takes until the runner is free again, when it starts late.
  int duration(Move move) const {
    const auto steps = [&](float seconds) { return static_cast<int>(std::ceil(seconds / h_)); };
    switch (move) {
      case Move::Wait: return 1;
      case Move::Jump: return latest(m_.jumpLatency) + steps(2 * m_.jumpSpeed / m_.jumpGravity) + 1;
      case Move::Roll: return latest(m_.rollLatency) + steps(m_.rollSeconds);
      case Move::Left:
      case Move::Right: return latest(m_.laneLatency) + steps(m_.laneWidth / m_.laneChangeSpeed) + 1;
    }
    return 1;
  }

  // The runner's body k steps after move began at step i: every place it may be, from
  // the soonest start of the move to the latest.
  Body body(Move move, int i, int k, int lane) const {
    const Body soon = bodyAt(move, i, k, lane, 0), late = bodyAt(move, i, k, lane, m_.lateFrames);
    return {soon.x.hull(late.x), soon.y.hull(late.y)};
  }

  // The body k steps after move began at step i, when the move starts lateFrames late.
  Body bodyAt(Move move, int i, int k, int lane, int lateFrames) const {
    const float t = static_cast<float>(k * perStep_ - lateFrames) * r_.stepSeconds;
    const auto since = [&](int latencyFrames) { return t - static_cast<float>(latencyFrames) * r_.stepSeconds; };
    float x = laneX(lane), lift = 0, top = m_.standingTop;
    if (move == Move::Jump && since(m_.jumpLatency) >= 0) {
      const float u = since(m_.jumpLatency);
      lift = std::max(0.0f, m_.jumpSpeed * u - m_.jumpGravity / 2 * u * u);
    }
    if (move == Move::Roll && since(m_.rollLatency) >= 0 && since(m_.rollLatency) < m_.rollSeconds) top = m_.lowTop;
    if ((move == Move::Left || move == Move::Right) && since(m_.laneLatency) >= 0) {
      const float moved = std::min(m_.laneWidth, m_.laneChangeSpeed * since(m_.laneLatency));
      x += move == Move::Right ? moved : -moved;
    }
    // A slope under the runner carries it up (and a jump lands on it).
    const float bottom = std::max(floorAt(i, lane) + lift, floorAt(i + k, lane));
    return {{x - m_.radius - kMargin, x + m_.radius + kMargin},
            {bottom - kHeightMargin, bottom + (top - m_.ground) + kHeightMargin}};
  }

  // Cost of a move begun at step i in lane: hits and pick-ups along it; end is the step it ends.
  float cost(Move move, int i, int lane, int& end) const {
    end = std::min(steps_, i + duration(move));
    float c = kMoveCost[static_cast<std::size_t>(move)];
    const int to = targetLane(move, lane);
    taken_.clear();
    for (int s = i + 1; s <= end; ++s) {
      const Body b = body(move, i, s - i, lane);
      for (int band = std::min(lane, to); band <= std::max(lane, to); ++band) {
        for (std::size_t index : nearIn(s, band)) {
          const Seen& seen = r_.seen[index];
          if (!b.x.overlaps(seen.box.min.x, seen.box.max.x) || !b.y.overlaps(seen.box.min.y, seen.box.max.y)) continue;
          if (seen.solid) return c + kHit + 10.0f * static_cast<float>(steps_ - s);  // sooner hits cost more
          if (std::find(taken_.begin(), taken_.end(), index) == taken_.end()) {
            taken_.push_back(index);
            c -= seen.value;
          }
        }
      }
    }
    return c;
  }

 private:
  float zAt(int i) const { return r_.runnerZ + r_.runSpeed * h_ * static_cast<float>(i); }
  float laneX(int lane) const { return (static_cast<float>(lane) - 1) * m_.laneWidth; }
  int latest(int frames) const { return (frames + m_.lateFrames + perStep_ - 1) / perStep_; }
  float& floorAt(int step, int lane) { return floor_[static_cast<std::size_t>(step * 3 + lane)]; }
  float floorAt(int step, int lane) const { return floor_[static_cast<std::size_t>(step * 3 + lane)]; }
  std::vector<std::size_t>& nearIn(int step, int lane) { return near_[static_cast<std::size_t>(step * 3 + lane)]; }
  const std::vector<std::size_t>& nearIn(int step, int lane) const {
    return near_[static_cast<std::size_t>(step * 3 + lane)];
  }

  const PlanRequest& r_;
  const RunnerModel& m_;
  int perStep_;
  float h_;  // game seconds per step
  float zMargin_;
  int steps_ = 1;
  std::vector<std::vector<std::size_t>> near_;  // per step and lane: the seen parts level with the runner
  std::vector<float> floor_;  // per step and lane: the height the runner stands at
  mutable std::vector<std::size_t> taken_;
};

}  // namespace

int laneOf(float x, float laneWidth) { return std::clamp(static_cast<int>(std::lround(x / laneWidth)) + 1, 0, 2); }

Plan plan(const PlanRequest& request, const RunnerModel& model) {
  Search search(request, model);
  const int n = search.steps();
  constexpr float kNone = std::numeric_limits<float>::infinity();
  // best[i][lane]: the cheapest rest of the horizon from running freely in lane at step i.
  std::vector<std::array<float, 3>> best(static_cast<std::size_t>(n) + 1, {0, 0, 0});
  std::vector<std::array<Move, 3>> choice(static_cast<std::size_t>(n) + 1, {Move::Wait, Move::Wait, Move::Wait});
  for (int i = n - 1; i >= 0; --i) {
    for (int lane = 0; lane < 3; ++lane) {
      float bestCost = kNone;
      Move bestMove = Move::Wait;
      for (Move move : {Move::Wait, Move::Jump, Move::Roll, Move::Left, Move::Right}) {
        const int to = targetLane(move, lane);
        if (to < 0 || to > 2) continue;
        int end = 0;
        const float c = search.cost(move, i, lane, end) + best[static_cast<std::size_t>(end)][static_cast<std::size_t>(to)];
        if (c < bestCost) {
          bestCost = c;
          bestMove = move;
        }
      }
      best[static_cast<std::size_t>(i)][static_cast<std::size_t>(lane)] = bestCost;
      choice[static_cast<std::size_t>(i)][static_cast<std::size_t>(lane)] = bestMove;
    }
  }
  const int lane = laneOf(request.runnerX, model.laneWidth);
  Plan p;
  p.first = choice[0][static_cast<std::size_t>(lane)];
  p.busyFrames = p.first == Move::Wait ? 0 : search.duration(p.first) * search.framesPerStep();
  p.safe = best[0][static_cast<std::size_t>(lane)] < kHit / 2;
  return p;
}

}  // namespace sim
