/*
 * Runs the stored-data component against an in-memory settings store and checks what it writes at
 * start-up, how its adders change balances and what its upgrade prices are. Each scene test may
 * fill the store first and then calls open(), which adds the component to a bare world; the
 * missing keys are filled in by then, with no frame run. Values are read back both through the
 * component and straight from the store, so the key names and types of the saved game are pinned
 * as well. The price test needs neither world nor store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/class_state.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "shell/managerdata.hpp"

namespace {

class ManagerdataTest : public ::testing::Test {
 protected:
  // The store has to be attached before open(), because the component already reads and writes it
  // while being added. Resetting class state drops the static manager and play values left by an
  // earlier test.
  void SetUp() override {
    engine::resetClassState();
    world.parts().settings = store.get();
  }
  // The stored-data object as the game scene makes it.
  managerdata& open() { return world.createObject("managerdata").addComponent<managerdata>(); }

  // Declared before the world so that it is destroyed after it; the world holds only a raw pointer
  // to the store.
  std::unique_ptr<engine::Settings> store = engine::Settings::inMemory();
  engine::World world;
};

TEST_F(ManagerdataTest, FreshStoreGetsEveryFirstRunValue) {
  managerdata& data = open();
  EXPECT_EQ(managerdata::manager, &data);
  EXPECT_EQ(managerdata::play, 1);
  EXPECT_EQ(data.Getcoin(), 1000);
  EXPECT_EQ(data.getkey(), 4);
  EXPECT_EQ(data.getmuving(), 0);
  EXPECT_EQ(data.getsetting(), 1);
  EXPECT_EQ(data.Getnowcharacter(), "nvgirl");
  EXPECT_EQ(data.GetCharacternvgirl(), 1);
  EXPECT_EQ(data.Getvanuser(), "vanchinh");
  EXPECT_EQ(data.Getvanchinh(), 1);
  // The saved-game format: exactly these keys, with these types.
  const std::map<std::string, engine::Settings::Value, std::less<>> expected{
      {"key", 4},         {"coin", 1000},    {"coinmuving", 0},  {"van", 0},        {"setting", 1},
      {"fly", 0},         {"itemfly", 0},    {"giay", 0},        {"magnet", 0},     {"x2", 0},
      {"vanchinh", 1},    {"vantron", 0},    {"vancamap", 0},    {"selectedvan", std::string("vanchinh")},
      {"nvchinh", 0},     {"nvgirl", 1},     {"nvgau", 0},       {"nowcharacter", std::string("nvgirl")},
  };
  // Comparing the whole map also catches an extra key, or a value stored under the right key with
  // another type.
  EXPECT_EQ(store->entries(), expected);
}

TEST_F(ManagerdataTest, StoreMissingKeysIsRepairedAndKeepsTheRest) {
  // Two of the 18 keys exist before start-up, so 16 are added and these two must keep their
  // values.
  store->setInt("coin", 50);
  store->setString("nowcharacter", "nvgau");
  managerdata& data = open();
  EXPECT_EQ(data.Getcoin(), 50);
  EXPECT_EQ(data.Getnowcharacter(), "nvgau");
  EXPECT_EQ(data.getkey(), 4);
  EXPECT_EQ(data.Getvanuser(), "vanchinh");
  EXPECT_EQ(store->entries().size(), 18u);
}

TEST_F(ManagerdataTest, AddersSettersAndBestScore) {
  managerdata& data = open();
  data.savecoin(-300);
  EXPECT_EQ(data.Getcoin(), 700);
  data.savekey(-5);  // callers check balances; the store does not clamp
  EXPECT_EQ(data.getkey(), -1);
  data.savemuving(100);
  EXPECT_EQ(data.getmuving(), 100);
  // Only a higher score replaces the best: 99 and an equal 100 leave it alone, 101 takes its
  // place.
  data.savemuving(99);
  data.savemuving(100);
  EXPECT_EQ(data.getmuving(), 100);
  data.savemuving(101);
  EXPECT_EQ(data.getmuving(), 101);
  data.Setnowcharacter("nvchinh");
  EXPECT_EQ(data.Getnowcharacter(), "nvchinh");
  // A reopened scene reads what was stored, nothing is reset.
  world.destroyImmediate(data.gameObject());
  EXPECT_EQ(managerdata::manager, nullptr);
  // A second start-up on the same store must find 700, not write the first-run 1000 again.
  EXPECT_EQ(open().Getcoin(), 700);
}

TEST(ManagerdataPrice, UpgradeSteps) {
  const int prices[] = {500, 1500, 3000, 10000, 30000, 100000};
  for (int level = 0; level <= 5; ++level) EXPECT_EQ(managerdata::Getprice(level), prices[level]) << level;
  // Levels just outside 0 to 5 give 0, which a caller has to tell apart from a real price.
  EXPECT_EQ(managerdata::Getprice(6), 0);
  EXPECT_EQ(managerdata::Getprice(-1), 0);
}

}  // namespace
