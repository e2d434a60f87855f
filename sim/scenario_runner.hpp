#pragma once
// Runs a parsed scenario on a session. The first failed expect stops the run.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/scenario.hpp"

namespace sim {

class Session;

struct ScenarioResult {
  bool passed = true;
  std::string failure;  // "line N: expected KEY OP VALUE, got ACTUAL"
};

// onSnapshot receives the snapshot of every `snapshot` step.
ScenarioResult runScenario(const Scenario& scenario, Session& session,
                           const std::function<void(const nlohmann::json&)>& onSnapshot);

// Compares actual with the expect step's value; numbers within tolerance, texts exactly.
bool expectationHolds(const Step& step, const nlohmann::json& actual);

}  // namespace sim
