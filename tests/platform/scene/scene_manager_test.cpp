/*
 * Checks how SceneManager loads, stacks, unloads and names scenes. Three scenes are registered,
 * each creating marker objects, and the tests look for those markers by name to see which scenes
 * are present. loadNow takes effect at once, while the other load and unload calls are requests
 * that wait for a world.frame.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"

namespace engine {
namespace {

// Asks for a scene load from inside a frame, like a menu button would.
struct Loader : Behaviour {
  // A negative target means that nothing is asked for.
  int target = -1;
  void update() override {
    if (target >= 0) world().scenes().loadScene(target);
    // Cleared after the request so that it is made once. The load waits for the end of the frame,
    // so this object still exists here.
    target = -1;
  }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() : scenes(world) {
    world.parts().scenes = &scenes;
    world.addSystem(scenes);
    // Indices follow the order of registration: consent is 0, boot 1 and house 2. The tests use
    // these numbers directly.
    scenes.addToBuild("consent", [](World& w) { w.createObject("consentroot").addComponent<Loader>(); });
    scenes.addToBuild("boot", [](World& w) {
      GameObject& manager = w.createObject("manager");
      w.keepAcrossLoads(manager);
      w.createObject("bootroot");
    });
    scenes.addToBuild("house", [](World& w) { w.createObject("houseroot"); });
  }
  // Declared before the manager, which is constructed from it and is therefore destroyed first.
  World world;
  SceneManager scenes;
};

TEST_F(SceneManagerTest, LoadsHappenAtFrameEndAndReplaceTheScene) {
  scenes.loadNow(0);
  ASSERT_NE(world.find("consentroot"), nullptr);
  world.find("consentroot")->getComponent<Loader>()->target = 1;
  world.frame(1.0 / 60);
  EXPECT_EQ(world.find("consentroot"), nullptr);
  EXPECT_NE(world.find("bootroot"), nullptr);
  EXPECT_EQ(scenes.activeScene(), 1);
  EXPECT_EQ(scenes.history(), (std::vector<std::string>{"consent", "boot"}));
}

TEST_F(SceneManagerTest, KeptObjectsSurviveAndScenesCanLoadOnTop) {
  scenes.loadNow(1);
  scenes.loadSceneAdditive(2);
  world.frame(1.0 / 60);
  EXPECT_NE(world.find("houseroot"), nullptr);
  EXPECT_NE(world.find("bootroot"), nullptr);
  scenes.unloadScene(2);
  world.frame(1.0 / 60);
  EXPECT_EQ(world.find("houseroot"), nullptr);
  EXPECT_NE(world.find("bootroot"), nullptr);

  scenes.loadScene("consent");
  world.frame(1.0 / 60);
  // A plain load removes the objects of the old scene, but not the manager object that boot marked
  // with keepAcrossLoads.
  EXPECT_EQ(world.find("bootroot"), nullptr);
  EXPECT_NE(world.find("manager"), nullptr) << "kept across loads";
  EXPECT_EQ(scenes.loadedScenes(), std::vector<int>{0});
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
  scenes.loadNow(1);
  scenes.loadScene(9);
  scenes.loadScene("nowhere");
  world.frame(1.0 / 60);
  // Both requests are dropped, so boot stays active after the frame that would have carried them
  // out.
  EXPECT_EQ(scenes.activeScene(), 1);
}

TEST_F(SceneManagerTest, ASceneIsNamedByItsIndexOrItsName) {
  // "3" is one past the last index, and "1x" starts with a valid number; a partial parse would
  // wrongly accept it as 1.
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"2", 2},     {"boot", 1}, {"house", 2},
                                               {"3", -1}, {"-1", -1}, {"", -1},    {"1x", -1}};
  for (const auto& [text, index] : cases) EXPECT_EQ(scenes.indexOfNumberOrName(text), index) << text;
}

}  // namespace
}  // namespace engine
