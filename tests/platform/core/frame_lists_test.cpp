/*
 * Checks which behaviours a World calls in a frame when objects are shown, hidden, given
 * components or stripped of them, and that transform versions and component lookups keep up with
 * such changes. The Recorder and Shower behaviours write their hooks to one shared list, and the
 * order of its entries is what the first test compares. The other tests read counters, versions
 * and lookup results directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

// Shared by the behaviours here and not emptied between tests, so a test has to clear it before
// the part it compares.
std::vector<std::string> calls;

struct Recorder : Behaviour {
  std::string label;
  explicit Recorder(std::string l) : label(std::move(l)) {}
  Recorder(const Recorder&) = default;
  void onEnable() override { calls.push_back(label + ".onEnable"); }
  void update() override { calls.push_back(label + ".update"); }
  void lateUpdate() override { calls.push_back(label + ".lateUpdate"); }
};

// Shows the objects it is given during its update.
struct Shower : Behaviour {
  std::vector<GameObject*> show;
  void update() override {
    calls.push_back("shower.update");
    for (GameObject* o : show) o->setActive(true);
  }
};

// The update pass is already past "first" when the shower shows it, so it gets onEnable but no
// update. "third" is still ahead and gets both. The lateUpdate pass starts afterwards and reaches
// the two of them.
TEST(FrameListsTest, ABehaviourShownDuringUpdateRunsThisFrameOnlyWhenItComesLater) {
  World world;
  GameObject& first = world.createObject("first");
  first.addComponent<Recorder>("first");
  auto& shower = world.createObject("shower").addComponent<Shower>();
  GameObject& third = world.createObject("third");
  third.addComponent<Recorder>("third");
  world.frame(1.0 / 60);
  first.setActive(false);
  third.setActive(false);
  shower.show = {&first, &third};
  // Drops what the first frame and the deactivations recorded, leaving only the frame under test.
  calls.clear();
  world.frame(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"shower.update", "first.onEnable", "third.onEnable", "third.update",
                                             "first.lateUpdate", "third.lateUpdate"}))
      << "calls follow the attach order as it stands when each turn comes";
}

struct Counter : Behaviour {
  int updates = 0;
  void update() override { ++updates; }
};

TEST(FrameListsTest, OnlyBehavioursWithTheirOwnUpdateAreCalledAndLaterOnesStillAre) {
  World world;
  GameObject& o = world.createObject("o");
  // Overrides no hook and is attached ahead of the counter, so passing over it must not cost the
  // counter its turn.
  struct Plain : Behaviour {};
  o.addComponent<Plain>();
  auto& counter = o.addComponent<Counter>();
  for (int i = 0; i < 3; ++i) world.frame(1.0 / 60);
  EXPECT_EQ(counter.updates, 3);
}

TEST(FrameListsTest, AMovedSubtreeReportsANewVersionAfterEveryRead) {
  World world;
  GameObject& root = world.createObject("root");
  GameObject& child = world.createObject("child", &root.transform());
  GameObject& leaf = world.createObject("leaf", &child.transform());
  const auto v0 = leaf.transform().version();
  root.transform().setPosition({1, 0, 0});
  // Two moves with no read between them: the version read next only has to differ from v0, not to
  // count the moves.
  root.transform().setPosition({2, 0, 0});
  const auto v1 = leaf.transform().version();
  EXPECT_NE(v1, v0);
  // The read of v1 came after the last move, so this one has to mark the leaf again, two levels
  // down, or a user comparing versions would miss it.
  root.transform().setPosition({3, 0, 0});
  EXPECT_NE(leaf.transform().version(), v1) << "a read below a moved parent is seen by the next move";
  EXPECT_FLOAT_EQ(leaf.transform().position().x, 3.0f);
}

TEST(FrameListsTest, GetComponentFollowsComponentsAddedAndDestroyed) {
  World world;
  GameObject& o = world.createObject("o");
  EXPECT_EQ(o.getComponent<Counter>(), nullptr);
  auto& counter = o.addComponent<Counter>();
  EXPECT_EQ(o.getComponent<Counter>(), &counter);
  // A lookup by base type finds the derived component, so adding or destroying a Counter has to
  // change the answer for both types.
  EXPECT_EQ(o.getComponent<Behaviour>(), &counter);
  world.destroy(counter);
  EXPECT_EQ(o.getComponent<Counter>(), nullptr) << "queued for destruction, it is no longer found";
  EXPECT_EQ(o.getComponent<Behaviour>(), nullptr);
}

}  // namespace
}  // namespace engine
