/*
 * Fills the scene manager's build list, where the order of the calls decides each scene's index,
 * from consent at 0 to adstest at 5.
 */
#include "scenes/build_list.hpp"

#include "platform/scene/scene_manager.hpp"
#include "scenes/ad_screens.hpp"
#include "scenes/ads_test_scene.hpp"
#include "scenes/boot_scene.hpp"
#include "scenes/consent_scene.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/house_ad_scenes.hpp"

namespace railrun {

void registerBuildList(engine::SceneManager& scenes) {
  // The overlay is a resource, not a scene, so it takes no index.
  registerAdLoadingResource();
  scenes.addToBuild("consent", buildConsentScene);
  scenes.addToBuild("boot", buildBootScene);
  scenes.addToBuild("housead_gif", buildHouseAdGifScene);
  scenes.addToBuild("housead_image", buildHouseAdImageScene);
  scenes.addToBuild("mainlv", buildGameScene);
  scenes.addToBuild("adstest", buildAdsTestScene);
}

}  // namespace railrun
