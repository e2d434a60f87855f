/*
 * Checks the life of objects and components in a World: the order of their hooks, activation,
 * building, copying from templates, lookup and destruction. Recorder behaviours write each hook to
 * a shared list, which the fixture clears before each test, and the tests compare it with the
 * expected sequence. Awake and enable hooks run outside the frame, as soon as an object is ready
 * and active, while start, update and lateUpdate need a call to world.frame. Destruction is queued
 * and carried out at the end of a frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

// Outlives each test's World, so hooks recorded by one test would show up in the next if SetUp did
// not clear it.
std::vector<std::string> calls;

// Records every hook it receives, prefixed by its label.
struct Recorder : Behaviour {
  std::string label;
  explicit Recorder(std::string l) : label(std::move(l)) {}
  Recorder(const Recorder&) = default;
  void awake() override { calls.push_back(label + ".awake"); }
  void onEnable() override { calls.push_back(label + ".onEnable"); }
  void start() override { calls.push_back(label + ".start"); }
  void update() override { calls.push_back(label + ".update"); }
  void lateUpdate() override { calls.push_back(label + ".lateUpdate"); }
  void onDisable() override { calls.push_back(label + ".onDisable"); }
  void onDestroy() override { calls.push_back(label + ".onDestroy"); }
};

// Makes a new object during its update.
struct Spawner : Behaviour {
  void update() override {
    // The flag limits this to one object however many frames run, so a second frame shows only the
    // hooks of the object made in the first.
    if (!done) world().createObject("late").addComponent<Recorder>("late");
    done = true;
  }
  bool done = false;
};

class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  World world;
};

TEST_F(ObjectsTest, HooksRunInOrderAcrossALifetime) {
  GameObject& o = world.createObject("a");
  o.addComponent<Recorder>("a");
  world.frame(1.0 / 60);
  // Switching off and on between frames calls onDisable and onEnable at once, but awake and start
  // are not repeated.
  o.setActive(false);
  o.setActive(true);
  world.destroy(o);
  EXPECT_TRUE(o.isDestroyed());
  EXPECT_EQ(world.objects().size(), 1u) << "destruction waits for the end of the frame";
  // The queued object still gets its update and lateUpdate in this frame, and only then onDisable
  // and onDestroy.
  world.frame(1.0 / 60);
  EXPECT_EQ(world.find("a"), nullptr);
  const std::vector<std::string> expected{
      "a.awake", "a.onEnable", "a.start", "a.update", "a.lateUpdate", "a.onDisable", "a.onEnable",
      "a.update", "a.lateUpdate", "a.onDisable", "a.onDestroy"};
  EXPECT_EQ(calls, expected);
}

// Outside a build scope, addComponent on an active object calls awake before it returns, and the
// hooks would be recorded under "x". Inside one they wait for endBuild, by which time the label is
// "b".
TEST_F(ObjectsTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
  world.beginBuild();
  Recorder& r = world.createObject("b").addComponent<Recorder>("x");
  r.label = "b";
  EXPECT_TRUE(calls.empty());
  world.endBuild();
  EXPECT_EQ(calls, (std::vector<std::string>{"b.awake", "b.onEnable"}));
}

TEST_F(ObjectsTest, InactiveObjectsAwakeOnlyWhenFirstActive) {
  GameObject& parent = world.createObject("p");
  parent.setActive(false);
  GameObject& child = world.createObject("c", &parent.transform());
  child.addComponent<Recorder>("c");
  world.frame(1.0 / 60);
  EXPECT_TRUE(calls.empty());
  // The child's own flag stays true; it is the inactive parent that holds back its hooks, awake
  // included.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.setActive(true);
  world.frame(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.awake", "c.onEnable", "c.start", "c.update", "c.lateUpdate"}));
}

TEST_F(ObjectsTest, DisabledBehaviourAwakesButDoesNotRun) {
  GameObject& o = world.createObject("d");
  world.beginBuild();
  // Disabled inside the build scope, hence before the hooks run. Otherwise onEnable would already
  // have been called by the time setEnabled is reached.
  o.addComponent<Recorder>("d").setEnabled(false);
  world.endBuild();
  world.frame(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"d.awake"}));
}

// The new object wakes and is enabled inside the spawner's update, but its start, update and
// lateUpdate all wait for the following frame.
TEST_F(ObjectsTest, ObjectsMadeDuringUpdateStartNextFrame) {
  world.createObject("s").addComponent<Spawner>();
  world.frame(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.onEnable"}));
  calls.clear();
  world.frame(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"late.start", "late.update", "late.lateUpdate"}));
}

TEST_F(ObjectsTest, InstantiateDeepCopiesATemplate) {
  GameObject& tpl = world.createTemplate("tauchet1");
  tpl.setTag("die");
  tpl.setLayer(3);
  tpl.transform().setLocalPosition({1, 2, 3});
  tpl.addComponent<Recorder>("clone");
  GameObject& wheel = world.createTemplate("wheel", &tpl.transform());
  wheel.setActive(false);
  world.frame(1.0 / 60);
  EXPECT_TRUE(calls.empty()) << "templates never run";

  // The given position replaces the template's own (1, 2, 3), so z reads 50. The root's name gains
  // "(Clone)", while tag, layer, components and children are taken over, including the wheel's
  // inactive state.
  GameObject& copy = world.instantiate(tpl, Vec3{0, 0, 50}, euler(0, 90, 0));
  EXPECT_EQ(copy.name(), "tauchet1(Clone)");
  EXPECT_EQ(copy.tag(), "die");
  EXPECT_EQ(copy.layer(), 3);
  EXPECT_FLOAT_EQ(copy.transform().position().z, 50.0f);
  ASSERT_NE(copy.findChild("wheel"), nullptr) << "children keep their names";
  EXPECT_FALSE(copy.findChild("wheel")->activeSelf());
  EXPECT_NE(copy.getComponent<Recorder>(), tpl.getComponent<Recorder>());
  EXPECT_EQ(calls, (std::vector<std::string>{"clone.awake", "clone.onEnable"})) << "awake before instantiate returns";
  // The template carries the same tag, but lookups pass over templates and find only the copy.
  EXPECT_EQ(world.findWithTag("die"), &copy);
}

// Copies share their template's name and tag: renaming or retagging one must leave the
// others as they were, for short names and for names too long to sit inside a string.
TEST_F(ObjectsTest, CopiesOfATemplateKeepTheirOwnNamesAndTags) {
  for (const std::string name : {"coin", "coinsmagnetontrackfly"}) {
    SCOPED_TRACE(name);
    GameObject& tpl = world.createTemplate(name);
    tpl.setTag("coin");
    world.createTemplate(name + "part", &tpl.transform());
    GameObject& first = world.instantiate(tpl);
    GameObject& second = world.instantiate(tpl);
    // Copied before the renaming below, so it keeps the name it got from "first" at that moment,
    // with a second "(Clone)" added.
    GameObject& ofCopy = world.instantiate(first);
    first.setName(name + "renamed");
    first.setTag(name + "taken");
    first.findChild(name + "part")->setName("other");
    EXPECT_EQ(tpl.name(), name);
    EXPECT_EQ(second.name(), name + "(Clone)");
    EXPECT_EQ(ofCopy.name(), name + "(Clone)(Clone)");
    EXPECT_EQ(second.tag(), "coin");
    EXPECT_EQ(tpl.tag(), "coin");
    EXPECT_NE(second.findChild(name + "part"), nullptr);
    EXPECT_EQ(world.find(name + "renamed"), &first);
    EXPECT_EQ(world.findWithTag(name + "taken"), &first);
  }
}

TEST_F(ObjectsTest, FindSeesOnlyActiveObjectsAndPaths) {
  GameObject& root = world.createObject("root");
  GameObject& head = world.createObject("head", &root.transform());
  GameObject& hidden = world.createObject("hidden");
  hidden.setTag("coin");
  hidden.setActive(false);
  // A path is followed from parent to child, while a bare name finds an object at whatever depth
  // it sits.
  EXPECT_EQ(world.find("root/head"), &head);
  EXPECT_EQ(world.find("head"), &head);
  // Inactive objects are invisible to lookups by name and by tag alike.
  EXPECT_EQ(world.find("hidden"), nullptr);
  EXPECT_TRUE(world.findAllWithTag("coin").empty());
  EXPECT_EQ(root.findChild("head"), &head);
}

TEST_F(ObjectsTest, DestroyingAParentDestroysItsChildrenAtFrameEnd) {
  GameObject& p = world.createObject("p");
  world.createObject("c", &p.transform()).addComponent<Recorder>("c");
  // Only the parent is named here; the child follows it in the same frame, and its component still
  // receives onDestroy.
  world.destroy(p);
  world.frame(1.0 / 60);
  EXPECT_EQ(world.find("c"), nullptr);
  EXPECT_EQ(calls.back(), "c.onDestroy");
  EXPECT_TRUE(world.objects().empty());
}

TEST_F(ObjectsTest, DelayedDestroyWaitsForGameTime) {
  GameObject& o = world.createObject("fx");
  world.destroy(o, 0.5f);
  // 29 frames come to about 0.483 s, short of the 0.5 s delay. The two frames after that reach
  // about 0.517 s, so the test does not hang on how 30 x 1/60 rounds.
  for (int i = 0; i < 29; ++i) world.frame(1.0 / 60);
  EXPECT_EQ(world.find("fx"), &o);
  world.frame(1.0 / 60);
  world.frame(1.0 / 60);
  EXPECT_EQ(world.find("fx"), nullptr);
}

TEST_F(ObjectsTest, DestroyingAComponentKeepsTheObject) {
  GameObject& o = world.createObject("o");
  Recorder& r = o.addComponent<Recorder>("r");
  // Destroyed before its first frame, the component still gets start, update and lateUpdate in
  // that frame, then leaves while its object stays.
  world.destroy(r);
  world.frame(1.0 / 60);
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate",
                                             "r.onDisable", "r.onDestroy"}))
      << "the frame runs on; the component goes at its end";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct PauseListener : Behaviour {
  std::vector<bool> heard;
  void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

// No frame runs here: applicationPaused calls the behaviours directly, once per change and in the
// order of the calls. The one on the inactive object is not told, nor is anything kept for it.
TEST(ApplicationPauseTest, ReachesActiveEnabledBehavioursOnly) {
  World world;
  auto& on = world.createObject("on").addComponent<PauseListener>();
  auto& off = world.createObject("off").addComponent<PauseListener>();
  off.gameObject().setActive(false);
  world.applicationPaused(true);
  world.applicationPaused(false);
  EXPECT_EQ(on.heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(off.heard.empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Components of any size and alignment, copied with their templates over reused storage.
struct Small : Component {
  int value = 0;
};
struct Large : Component {
  std::array<double, 300> values{};
};
// The aligned member raises the alignment of the whole component to at least 64 bytes, so the
// storage it is copied into has to honour that too.
struct OverAligned : Component {
  alignas(64) float lanes[16] = {};
};

TEST_F(ObjectsTest, CopiesMadeOverTheStorageOfDestroyedOnesKeepTheirSettings) {
  GameObject& original = world.createTemplate("item");
  original.addComponent<Small>().value = 7;
  // Setting the last element shows up a copy that stops short of the component's end.
  original.addComponent<Large>().values.back() = 2.5;
  original.addComponent<OverAligned>().lanes[15] = 3;
  // With its twelve children, each copy is 13 objects, so a round of four makes and destroys 52.
  for (int i = 0; i < 12; ++i) world.createTemplate("part", &original.transform());
  for (int round = 0; round < 3; ++round) {
    std::vector<GameObject*> copies;
    for (int i = 0; i < 4; ++i) copies.push_back(&world.instantiate(original));
    for (GameObject* copy : copies) {
      EXPECT_EQ(copy->getComponent<Small>()->value, 7);
      EXPECT_EQ(copy->getComponent<Large>()->values.back(), 2.5);
      const OverAligned* aligned = copy->getComponent<OverAligned>();
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned->lanes) % 64, 0u);
      EXPECT_EQ(aligned->lanes[15], 3);
      EXPECT_EQ(copy->transform().childCount(), 12u);
      world.destroy(*copy);
    }
    // Carries out the queued destructions, so the next round's copies are made after this round's
    // are gone.
    world.frame(1.0 / 60);
  }
}

}  // namespace
}  // namespace engine
