/*
 * Checks that the pitch of the coin sound climbs with repeated coins and then falls back to its
 * start value. The pitch is a static that outlives a test, so each test begins by resetting class
 * state before it builds the component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/class_state.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "shell/soundmanager.hpp"

namespace {

class SoundmanagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    world.parts().settings = store.get();
    sound = &world.createObject("Soundmanager").addComponent<Soundmanager>();
  }
  std::unique_ptr<engine::Settings> store = engine::Settings::inMemory();
  engine::World world;
  Soundmanager* sound = nullptr;
};

TEST_F(SoundmanagerTest, CoinPitchWrapsOnTheFiftySixthCoin) {
  store->setInt("setting", 1);
  EXPECT_FLOAT_EQ(Soundmanager::pitchsound, 0.75f);
  for (int call = 1; call <= 55; ++call) sound->PlayCoinSound();
  // About 0.01 a coin takes 0.75 to just under 1.3 in 55 calls, so the next call is the one that
  // wraps.
  EXPECT_LT(Soundmanager::pitchsound.get(), 1.3f);
  EXPECT_GT(Soundmanager::pitchsound.get(), 1.29f);
  sound->PlayCoinSound();
  EXPECT_EQ(Soundmanager::pitchsound.get(), 0.75f);
}

TEST_F(SoundmanagerTest, SoundOffLeavesThePitch) {
  store->setInt("setting", 0);
  sound->PlayCoinSound();
  EXPECT_EQ(Soundmanager::pitchsound.get(), 0.75f);
}

}  // namespace
