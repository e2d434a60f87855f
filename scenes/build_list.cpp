#include "scenes/build_list.hpp"

#include "platform/core/behaviour.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "scenes/ad_screens.hpp"
#include "scenes/boot_scene.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/house_ad_scenes.hpp"

namespace railrun {
namespace {

// Stands in for the consent scene until it is built: it loads the boot scene when it starts.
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
  registerAdLoadingResource();
  scenes.addToBuild("consent", forwardTo(1));
  scenes.addToBuild("boot", buildBootScene);
  scenes.addToBuild("housead_gif", buildHouseAdGifScene);
  scenes.addToBuild("housead_image", buildHouseAdImageScene);
  scenes.addToBuild("mainlv", buildGameScene);
}

}  // namespace railrun
