#pragma once
// The scenes railrun can load, and where it starts.

#include <string>

namespace engine {
class SceneManager;
}

namespace railrun {

// Adds the game's build list (scenes/build_list.hpp), then the engine's test scene,
// by the name "test".
void addScenes(engine::SceneManager& scenes);

// The scene to start with: `requested` (a build index or name) when given, else scene 0. -1 with a one-line reason in *error when it names no scene.
int startScene(const engine::SceneManager& scenes, const std::string& requested, std::string* error);

}  // namespace railrun
