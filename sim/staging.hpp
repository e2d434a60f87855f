#pragma once
// Scenario steps that stage a case directly instead of waiting for the track to draw
// it: a template copy on the track, an empty railway, a power-up, the runner moved.
// They exist for tests and tuning; the window program never links them.

#include <optional>
#include <string>
#include <vector>

namespace sim {

class Session;

// A copy of the game scene's template `name` (its root name, e.g. "thanhchanthap") with
// its root at x, the runner's z + ahead and height y (default: where the generator puts
// it, else the template's own height). "" or a one-line reason.
std::string placeTemplate(Session& session, const std::string& name, float x, float ahead, std::optional<float> y);
// Hides every pattern of the pool, and every item, coin and placed copy ahead of the
// runner.
void clearTrack(Session& session);
// Starts a power-up the way its pick-up does: a trigger of the pick-up's tag at the
// runner, which its trigger handlers meet at the next physics steps. "" or a reason.
std::string give(Session& session, const std::string& powerup);
// Moves the runner's root to args[0..2] and, given args[3..5], sets its velocity.
std::string putRunner(Session& session, const std::vector<double>& args);

}  // namespace sim
