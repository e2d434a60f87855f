/*
 * Checks how the coin sound moves its pitch, on a bare world with an in-memory store.
 * PlayCoinSound reads the "setting" key and the coinPitches list, then updates the shared
 * class-level pitch. That pitch outlives an object, so SetUp resets class state before creating
 * the component.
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

TEST_F(SoundmanagerTest, CoinPitchClimbsItsStepsAndWraps) {
  store->setInt("setting", 1);
  sound->coinPitches = {0.7f, 0.8f, 1.0f, 1.25f};
  EXPECT_FLOAT_EQ(Soundmanager::pitchsound, 0.75f);
  // The start, 0.75, is not a step itself: the first call goes to the next higher one, 0.8. After
  // 1.25 nothing is higher, so it wraps to 0.7.
  for (float expected : {0.8f, 1.0f, 1.25f, 0.7f, 0.8f}) {
    sound->PlayCoinSound();
    EXPECT_EQ(Soundmanager::pitchsound.get(), expected);
  }
  Soundmanager::pitchsound = 2.0f;  // past the top
  sound->PlayCoinSound();
  EXPECT_EQ(Soundmanager::pitchsound.get(), 0.7f);
}

TEST_F(SoundmanagerTest, NoStepsLeaveThePitch) {
  store->setInt("setting", 1);
  sound->PlayCoinSound();
  EXPECT_EQ(Soundmanager::pitchsound.get(), 0.75f);
}

TEST_F(SoundmanagerTest, SoundOffLeavesThePitch) {
  store->setInt("setting", 0);
  sound->coinPitches = {0.8f, 1.0f};
  sound->PlayCoinSound();
  EXPECT_EQ(Soundmanager::pitchsound.get(), 0.75f);
}

}  // namespace
