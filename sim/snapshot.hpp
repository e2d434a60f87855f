#pragma once
// One JSON object with everything a scenario or a person may want to look at:
// frame and times, every class-wide field by "Class.field", the singletons' instance
// fields, the runner (with its animator's parameters), the named UI objects, the
// stored settings, the sounds started lately, the last log lines, analytics events
// and scenes. Scene objects are read one at a time (lookUpObject).

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
class World;
}  // namespace engine

namespace sim {

// runner may be null (no run scene loaded). `sounds` lists the clips started after
// frame soundsAfter.
nlohmann::json takeSnapshot(engine::Engine& engine, const engine::GameObject* runner, std::uint64_t soundsAfter);

// Looks a scenario key up in a snapshot: a class field ("Playermuving.speedmuving"),
// or a path into the snapshot ("runner.position.x", "ui.scoretext.text",
// "settings.coin", "frame"), an instance field ("Playermuving.delayleftright"). Null
// when absent.
nlohmann::json lookUp(const nlohmann::json& snapshot, std::string_view key);

// A scene object's value by "object.NAME.PROPERTY": NAME a name or a path such as
// "toa(Clone)/support" (the first active match in scene order, else the first inactive one), PROPERTY one of
// position.x/.y/.z, active, visible, tag. Null when nothing matches.
nlohmann::json lookUpObject(const engine::World& world, std::string_view key);

}  // namespace sim
