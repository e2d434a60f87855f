#include "app/railrun/build_list.hpp"

#include <charconv>

#include "platform/scene/scene_manager.hpp"
#include "scenes/build_list.hpp"
#include "scenes/test_scene.hpp"

namespace railrun {

void addScenes(engine::SceneManager& scenes) {
  registerBuildList(scenes);
  scenes.addToBuild("test", engine::buildTestScene);
}

int startScene(const engine::SceneManager& scenes, const std::string& requested, std::string* error) {
  if (requested.empty()) return 0;  // a launch goes 0 -> 1 -> 4
  int index = -1;
  const auto [end, ec] = std::from_chars(requested.data(), requested.data() + requested.size(), index);
  if (ec != std::errc() || end != requested.data() + requested.size()) index = scenes.indexOf(requested);
  if (index < 0 || index >= scenes.sceneCount()) {
    if (error) *error = "--scene: no scene " + requested + " in the build (0 to " + std::to_string(scenes.sceneCount() - 1) + ")";
    return -1;
  }
  return index;
}

}  // namespace railrun
