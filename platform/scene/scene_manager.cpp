/*
 * Scene changes are queued as requests that endFrame carries out in order; loadNow skips the
 * queue. Both end in perform, which calls unload and build. Indices are checked by valid before a
 * request is made, because build indexes the build list without a check. loaded_ gets one entry
 * per build, so a scene loaded on top twice is listed twice.
 */
#include "platform/scene/scene_manager.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/parse_number.hpp"
#include "platform/core/world.hpp"

namespace engine {

int SceneManager::addToBuild(std::string name, Builder builder) {
  build_.push_back({std::move(name), std::move(builder)});
  return sceneCount() - 1;
}

int SceneManager::indexOf(std::string_view name) const {
  // With duplicate names the lowest index wins.
  for (std::size_t i = 0; i < build_.size(); ++i)
    if (build_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SceneManager::indexOfNumberOrName(std::string_view text) const {
  // Text that parses as a number is never tried as a name: with 3 scenes, "7" gives -1 even if a
  // scene is called "7".
  if (const std::optional<int> index = parseNumber<int>(text)) return valid(*index) ? *index : -1;
  return indexOf(text);
}

const std::string& SceneManager::nameOf(int index) const {
  // Static, so that the reference returned for an unknown index outlives the call.
  static const std::string none;
  return valid(index) ? build_[static_cast<std::size_t>(index)].name : none;
}

bool SceneManager::valid(int index) const {
  if (index >= 0 && index < sceneCount()) return true;
  log().error("no scene with build index " + std::to_string(index));
  return false;
}

void SceneManager::loadScene(int index) {
  if (valid(index)) pending_.push_back({Op::Load, index});
}

void SceneManager::loadScene(std::string_view name) {
  const int index = indexOf(name);
  if (index < 0) {
    log().error("no scene named " + std::string(name) + " in the build");
    return;
  }
  loadScene(index);
}

void SceneManager::loadSceneAdditive(int index) {
  if (valid(index)) pending_.push_back({Op::Additive, index});
}

void SceneManager::unloadScene(int index) {
  if (valid(index)) pending_.push_back({Op::Unload, index});
}

void SceneManager::loadNow(int index) {
  if (valid(index)) perform({Op::Load, index});
}

bool SceneManager::isLoaded(int index) const {
  return std::find(loaded_.begin(), loaded_.end(), index) != loaded_.end();
}

void SceneManager::endFrame(World&) {
  // Requests made by builders run at the next frame's end.
  std::vector<Request> now;
  now.swap(pending_);
  for (const Request& r : now) perform(r);
}

void SceneManager::perform(const Request& r) {
  switch (r.op) {
    case Op::Load:
      // Loops over a copy because unload erases from loaded_.
      for (int s : std::vector<int>(loaded_)) unload(s);
      // Set before build, which ends by making active_ the current scene again.
      active_ = r.index;
      build(r.index);
      break;
    case Op::Additive:
      build(r.index);
      break;
    case Op::Unload:
      unload(r.index);
      break;
  }
}

void SceneManager::build(int index) {
  loaded_.push_back(index);
  history_.push_back(build_[static_cast<std::size_t>(index)].name);
  // Must come before the builder runs, so that the objects it makes carry this scene's index.
  world_.setCurrentScene(index);
  world_.beginBuild();
  build_[static_cast<std::size_t>(index)].builder(world_);
  world_.endBuild();
  // Objects made at run time belong to the active scene, not to one loaded on top.
  world_.setCurrentScene(active_ >= 0 ? active_ : index);
}

void SceneManager::unload(int index) {
  for (GameObject* root : world_.rootsOfScene(index))
    if (!root->isDestroyed()) world_.destroyImmediate(*root);
  // Removes repeated entries too: unloading 2 from {0, 2, 2} leaves {0}.
  std::erase(loaded_, index);
}

}  // namespace engine
