#pragma once
// The bot's choice of move: a search over the next second and a half of the run, in
// steps of a frame or two, for the cheapest sequence of waits, lane changes, jumps and
// rolls that touches no solid part and takes what pick-ups it can. Only its first move
// is made; the bot plans again when that move is over.

#include <vector>

#include "sim/track_view.hpp"

namespace sim {

enum class Move { Wait, Left, Right, Jump, Roll };

// How the runner answers a swipe, in game time; the defaults are the game's numbers.
struct RunnerModel {
  float laneWidth = 2.5f;
  float radius = 0.46f;          // capsule radius
  float standingTop = 1.64f;     // world y of the standing capsule's top on the ground
  float lowTop = 0.86f;          // the same while rolling
  float ground = -0.17f;         // world y of the capsule's bottom on the ground
  float jumpSpeed = 14.6f, jumpGravity = 40;  // the game sets 15; the rise it makes matches 14.6
  float rollSeconds = 0.5f;
  float laneChangeSpeed = 20;
  // Frames from the swipe being queued until the runner starts to move, at the soonest;
  // with the physics steps falling between frames a move may start lateFrames later.
  int jumpLatency = 2, rollLatency = 2, laneLatency = 2;
  int lateFrames = 4;
};

struct PlanRequest {
  float runnerX = 0;       // root position
  float runnerZ = 0;
  float runSpeed = 16;     // units per second of game time
  float stepSeconds = 1.0f / 75;  // game time per frame
  int framesPerStep = 2;          // the search's time step, in frames
  float horizonSeconds = 1.5f;
  // Above 1 when the run may speed up within the horizon by up to this factor (the
  // difficulty ramp): parts ahead may then come this much sooner.
  float speedUp = 1;
  std::vector<Seen> seen;
};

struct Plan {
  Move first = Move::Wait;
  int busyFrames = 0;      // frames the first move takes before the next plan
  bool safe = true;        // a plan that touches nothing was found
};

Plan plan(const PlanRequest& request, const RunnerModel& model = {});

// The lane (0 left, 1 middle, 2 right) nearest to x.
int laneOf(float x, float laneWidth = 2.5f);

}  // namespace sim
