#pragma once
// What a web page's tests read of the game instead of its pixels: the frame and game
// time, the scene, whether a run is on, the runner's x and z and its lane (0 the middle,
// 1 toward +x, the screen's right), the coins and best score, and where each shown UI
// object lies (drawable pixels from the top left).

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace railrun {

nlohmann::json pageState(engine::Engine& engine);

}  // namespace railrun
