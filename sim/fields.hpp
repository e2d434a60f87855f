#pragma once
// Fields a scenario may read and write by "Class.field": the class-wide fields, and the
// instance fields of the game's singletons (the runner, the generator, the chaser, the
// HUD controller and the camera rig), which they list in visitFields.

#include <string>

#include <nlohmann/json.hpp>

namespace sim {

// {"Playermuving": {"delayleftright": false, ...}, ...} for every singleton that is live.
nlohmann::json instanceFields();
// Whether "Class.field" names a class-wide field or an instance field of a singleton
// class, whether or not a scene runs.
bool fieldKnown(const std::string& name);
// Writes text (true, false, a number, or a word) into the field; "" or a one-line reason.
std::string writeField(const std::string& name, const std::string& text);

}  // namespace sim
