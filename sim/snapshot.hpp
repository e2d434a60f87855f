#pragma once
// One JSON object with everything a scenario or a person may want to look at:
// frame and times, every class-wide field by "Class.field", the runner, the named UI
// objects, the stored settings, the last log lines, analytics events and scenes.

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sim {

// runner may be null (no run scene loaded).
nlohmann::json takeSnapshot(engine::Engine& engine, const engine::GameObject* runner);

// Looks a scenario key up in a snapshot: a class field ("Playermuving.speedmuving"),
// or a path into the snapshot ("runner.position.x", "ui.scoretext.text",
// "settings.coin", "frame"). Null when absent.
nlohmann::json lookUp(const nlohmann::json& snapshot, std::string_view key);

}  // namespace sim
