#include "scenes/build_list.hpp"

#include "platform/core/behaviour.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "scenes/game_scene.hpp"

namespace railrun {
namespace {

// Stands in for the consent and boot scenes until they are built: a launch still goes
// 0 -> 1 -> 4, each step loading the next scene when it starts.
class LoadOnStart : public engine::Behaviour {
 public:
  explicit LoadOnStart(int next) : next_(next) {}
  LoadOnStart(const LoadOnStart&) = default;

 protected:
  void start() override { world().scenes().loadScene(next_); }

 private:
  int next_;
};

engine::SceneManager::Builder forwardTo(int next) {
  return [next](engine::World& world) { world.createObject("forward").addComponent<LoadOnStart>(next); };
}

}  // namespace

void registerBuildList(engine::SceneManager& scenes) {
  scenes.addToBuild("consent", forwardTo(1));
  scenes.addToBuild("boot", forwardTo(4));
  scenes.addToBuild("housead_gif", [](engine::World&) {});
  scenes.addToBuild("housead_image", [](engine::World&) {});
  scenes.addToBuild("mainlv", buildGameScene);
}

}  // namespace railrun
