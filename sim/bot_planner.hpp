#pragma once
// The bot's choice of move: a search over the next second and a half of the run, in
// steps of a frame or two, for the cheapest sequence of waits, lane changes, jumps and
// rolls that touches no solid part and takes what pick-ups it can. It starts from the
// runner as it is (in the air, mid lane change, rolling) and makes only its first move;
// the bot plans again once the game has answered it.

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
  float rootAboveBottom = 0.965f;  // the root's height over the standing capsule's bottom
  float jumpSpeed = 14.6f, jumpGravity = 40;  // the game sets 15; the rise it makes matches 14.6
  // Sneakers: a faster jump under weaker gravity, stopped at root height capHeight, then
  // a fall under capGravity.
  float sneakersJumpSpeed = 27, sneakersGravity = 15, capHeight = 7, capGravity = 9.8f;
  float rollSeconds = 0.5f;
  float rollSpeed = 20, sneakersRollSpeed = 25;  // a roll's downward push
  float laneChangeSpeed = 20;
  // A lane change lasts until its supervisor, checking every 0.02 s, measures a lane's
  // width; then it stops the runner, falling or not.
  float laneChangeSeconds = 0.14f;
  // A lane change begun with the root above laneHigh sets the vertical speed: up by
  // laneHighRise below laneTop, above it down by laneTopFall (0 in flight).
  float laneHigh = 3.9f, laneTop = 4.3f, laneHighRise = 5, laneTopFall = 3.5f;
  // Frames from the swipe being queued until the runner starts to move, at the soonest;
  // with the physics steps falling between frames a move may start lateFrames later. A
  // roll's low shape is set at once, a frame's rounding at most; only its push waits.
  int jumpLatency = 2, rollLatency = 2, laneLatency = 2;
  int lateFrames = 4, rollLateFrames = 2;
};

// The runner as the plan starts.
struct RunnerState {
  float x = 0;                 // root position
  float bottom = -0.17f;       // world y of the capsule's bottom
  float vy = 0;                // vertical speed
  float vx = 0;                // sideways speed: a lane change under way
  float toX = 0;               // where that lane change stops
  float gravity = 40;          // 0 while the body floats (a flight's cruise)
  // The body keeps its low shape this much longer: infinity when no roll under way will
  // stand it up (the sneakers keep it low, and so does their end until the next roll's);
  // otherwise above 0 only while a roll is under way.
  float lowSeconds = 0;
  // A roll under way ends this much later; each roll's end stands the body up, so one
  // swiped before then is cut short by it.
  float rollSeconds = 0;
  float sneakersSeconds = 0;   // the sneakers last this much longer: jumps high, rolls stay low
  bool grounded = true;        // standing on something, so a jump would be taken
  bool flying = false;         // a flight: no jump or roll is taken
  bool board = false;          // a hoverboard: a hit on a train or barrier spends it, not the run
};

struct PlanRequest {
  RunnerState runner;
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
  int busyFrames = 0;      // frames until the game has answered the first move
  int quietFrames = 0;     // frames the plan waits before its next move
  bool safe = true;        // a plan that touches nothing was found
};

Plan plan(const PlanRequest& request, const RunnerModel& model = {});

// The lane (0 left, 1 middle, 2 right) nearest to x.
int laneOf(float x, float laneWidth = 2.5f);

}  // namespace sim
