/*
 * Fills a scene manager with the scenes railrun can load and turns a requested index or name into
 * a build index; addScenes has to run first, since startScene searches that list.
 */
#include "app/railrun/build_list.hpp"

#include "platform/scene/scene_manager.hpp"
#include "scenes/build_list.hpp"
#include "scenes/test_scene.hpp"

namespace railrun {

void addScenes(engine::SceneManager& scenes) {
  // Registered first, so that the test scene does not shift the game's build indexes.
  registerBuildList(scenes);
  scenes.addToBuild("test", engine::buildTestScene);
}

int startScene(const engine::SceneManager& scenes, const std::string& requested, std::string* error) {
  if (requested.empty()) return 0;  // a launch goes 0 -> 1 -> 4
  const int index = scenes.indexOfNumberOrName(requested);
  if (index < 0) {
    if (error) *error = "--scene: no scene " + requested + " in the build (0 to " + std::to_string(scenes.sceneCount() - 1) + ")";
    return -1;
  }
  return index;
}

}  // namespace railrun
