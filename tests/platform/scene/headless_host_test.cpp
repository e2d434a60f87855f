/*
 * Runs the whole engine without a window through HeadlessHost and checks scripted pointer input,
 * frame timing and the storing of settings. Scripted gestures are queued first and play out while
 * the host runs its frames. The storage tests put hosts in nested blocks, because the save under
 * test happens when a host is destroyed, and then reopen the settings file to see what reached the
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/behaviour.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/headless_host.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

namespace engine {
namespace {

// Counts the pointer's presses and remembers where the last release was.
struct PointerWatcher : Behaviour {
  int presses = 0;
  // Starts at a value that no release in the test produces, so a missed release shows up.
  Vec2 releasedAt{-1};
  void update() override {
    Input& in = world().input();
    if (in.pointerPressedThisFrame()) ++presses;
    if (in.pointerReleasedThisFrame()) releasedAt = in.pointerPosition();
  }
};

TEST(HeadlessHostTest, RunsAScenesFramesWithScriptedPointerInput) {
  HeadlessHost host({}, 1.0 / 144);
  host.engine().scenes().addToBuild("only", [](World& w) { w.createObject("watcher").addComponent<PointerWatcher>(); });
  host.engine().scenes().loadNow(0);
  auto* watcher = host.world().find("watcher")->getComponent<PointerWatcher>();

  host.swipe({100, 100}, {400, 100}, 4);
  host.tap(host.screenCentre());
  host.runSeconds(1.0);
  // Exactly 144 frames for one second: the swipe and the tap take no frames of their own.
  EXPECT_EQ(host.world().time().frameCount, 144u);
  EXPECT_NEAR(host.world().time().time, 1.0, 1e-6);
  EXPECT_EQ(watcher->presses, 2);
  // The tap was queued after the swipe, so the last release is at the centre and not at the
  // swipe's end.
  EXPECT_EQ(watcher->releasedAt, host.screenCentre());
}

TEST(HeadlessHostTest, StoredSettingsAreSavedAtShutdown) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("railrun-host-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    EngineOptions options;
    options.dataFolder = folder;
    HeadlessHost host(options);
    // There is no explicit save, so the value reaches the disk only through the host's destruction
    // at the closing brace.
    host.engine().settings().setInt("coin", 42);
  }
  auto reopened = Settings::open(folder / "settings.db");
  EXPECT_EQ(reopened->getInt("coin"), 42);
  std::filesystem::remove_all(folder);
}

TEST(HeadlessHostTest, ASecondEngineOnAHeldDataFolderWritesNothingThere) {
  const auto folder = std::filesystem::temp_directory_path() / ("railrun-held-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  EngineOptions options;
  options.dataFolder = folder;
  {
    HeadlessHost first(options);
    EXPECT_EQ(first.engine().folderInUse(), "");
    first.engine().settings().setInt("coinmuving", 288);
    ASSERT_TRUE(first.engine().settings().save());
    {
      HeadlessHost second(options);
      EXPECT_NE(second.engine().folderInUse().find("is in use by another running copy"), std::string::npos);
      // 0 is what getInt gives for a key that is not there.
      EXPECT_EQ(second.engine().settings().getInt("coinmuving"), 0) << "the held store is not even read";
      second.engine().settings().setInt("coinmuving", 181);
      second.engine().services().logEvent("flurry", "GameOver");
    }  // its shutdown saves, to memory only
    // Checked while the first host still holds the folder: the second one's event must not have
    // created a file.
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics-flurry.jsonl"));
  }
  EXPECT_EQ(Settings::open(folder / "settings.db")->getInt("coinmuving"), 288);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
