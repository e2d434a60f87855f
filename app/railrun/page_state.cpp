/*
 * Builds the JSON from one simulator snapshot of the engine, picking out a few of its fields and
 * adding the runner's position, read from its transform. While there is no runner, x, z and lane
 * are left out rather than set to null, so a reader must check for them.
 */
#include "app/railrun/page_state.hpp"

#include <cmath>

#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "runner/playermuving.hpp"
#include "sim/snapshot.hpp"

namespace railrun {

nlohmann::json pageState(engine::Engine& engine) {
  const Playermuving* player = Playermuving::player;
  const engine::GameObject* runner = player ? &player->gameObject() : nullptr;
  const nlohmann::json full = sim::takeSnapshot(engine, runner, engine.world().time().frameCount);
  nlohmann::json state{{"frame", full["frame"]},
                       {"time", full["time"]["game"]},
                       {"scene", full["scenes"].empty() ? nlohmann::json() : full["scenes"].back()},
                       {"playing", Playermuving::isplay.get()},
                       {"coins", sim::lookUp(full, "settings.coin")},
                       {"best", sim::lookUp(full, "settings.coinmuving")}};
  if (runner) {
    const engine::Vec3 at = runner->transform().position();
    state["x"] = at.x;
    state["z"] = at.z;
    // Rounds to the nearest lane: an x of 0.6 lane widths gives 1, and -0.4 gives 0.
    state["lane"] = static_cast<int>(std::lround(at.x / Playermuving::kLaneWidth));
  }
  nlohmann::json shown = nlohmann::json::object();
  // Hidden objects and those without a rect are left out.
  for (const auto& [name, entry] : full["ui"].items())
    if (entry.value("visible", false) && entry.contains("rect")) shown[name] = entry["rect"];
  state["ui"] = std::move(shown);
  return state;
}

}  // namespace railrun
