#pragma once
// The real game scene with a run under way (tutorial already seen), and obstacles
// dropped in front of the runner by hand.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/anim/animator.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/headless_host.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/settings.hpp"
#include "runner/playermuving.hpp"
#include "scenes/build_list.hpp"
#include "shell/uimanager.hpp"
#include "track/emty.hpp"
#include "track/makesupway.hpp"

class CrashScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    host = std::make_unique<engine::HeadlessHost>(engine::EngineOptions{}, 1.0 / 60);
    host->engine().settings().setInt("hd", 1);
    engine::SceneManager& scenes = host->engine().scenes();
    railrun::registerBuildList(scenes);
    scenes.loadNow(scenes.indexOf("mainlv"));
    host->runSeconds(1.0);
    ASSERT_NE(Playermuving::player, nullptr);
    ASSERT_NE(emty::emtyplayer, nullptr);
    ASSERT_NE(Makesupway::makemap, nullptr);
    UImanager::uimanager->play();
    host->runSeconds(1.5);  // the run starts 1.3 s after play
    ASSERT_TRUE(Playermuving::isplay);
  }

  engine::World& world() { return host->world(); }
  Playermuving& runner() { return *Playermuving::player; }
  engine::Vec3 position() { return runner().transform().position(); }
  engine::Animator& chaserAnimator() { return *emty::emtyplayer->amin; }

  // A static box tagged `tag` across the runner's lane, `ahead` units in front of it,
  // its centre at height y.
  engine::GameObject& dropBox(const char* tag, float ahead, float y = 0.8f, engine::Vec3 size = {2.3f, 3.0f, 0.4f}) {
    engine::GameObject& box = world().createObject(std::string("test-") + tag);
    box.setTag(tag);
    const engine::Vec3 at = position();
    box.transform().setPosition({at.x, y, at.z + ahead});
    box.addComponent<engine::BoxCollider>(size);
    return box;
  }

  // Frames until done() holds, at most `seconds` of real time; true if it held.
  bool runUntil(const std::function<bool()>& done, double seconds = 4.0) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames && !done(); ++i) host->run(1);
    return done();
  }

  std::unique_ptr<engine::HeadlessHost> host;
};
