#pragma once
// The page's tests read the game from Module.state(): what the given function writes
// (JSON text) at the moment they ask, between frames.

#include <functional>
#include <string>

namespace engine::web {

void exposeState(std::function<std::string()> state);

}  // namespace engine::web
