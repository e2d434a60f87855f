// The keyboard through the real game scene's screens, as a desktop player meets them.

#include "tests/shell/hud_fixture.hpp"

#include "platform/desktop/keyboard_mapper.hpp"

namespace {

class KeyboardPlayer : public HudScene {
 protected:
  void key(engine::MappedKey k) { keys.keyDown(k, now(), world(), world().input()); }
  bool shownNow(const char* name) { return world().find(name) != nullptr; }

  engine::KeyboardMapper keys;
};

TEST_F(KeyboardPlayer, EnterPlaysPaysForAContinueAndPlaysAgainAfterTheResults) {
  settings().setInt("key", 5);
  key(engine::MappedKey::Enter);  // the menu's play button
  ASSERT_TRUE(runUntil([] { return Playermuving::isplay.get(); }, 5));
  settle();

  crash();
  ASSERT_TRUE(waitForOffer());
  key(engine::MappedKey::Enter);  // USE KEYS
  ASSERT_TRUE(runUntil([this] { return !offerOpen() && Playermuving::isplay; }, 3));
  EXPECT_EQ(data().getkey(), 4);
  run(70);
  settle();

  crash();
  ASSERT_TRUE(waitForOffer());
  ASSERT_TRUE(runUntil([this] { return !offerOpen(); }, 4));  // let the offer lapse
  // The run went on past the best score banked at its first crash: that screen comes first.
  ASSERT_TRUE(runUntil([this] { return shownNow("tabtabcontinued"); }, 4));
  key(engine::MappedKey::Enter);  // TAP TO CONTINUE
  ASSERT_TRUE(runUntil([this] { return shownNow("Playagainshowhide"); }, 4));
  EXPECT_FALSE(Playermuving::isplay);
  key(engine::MappedKey::Enter);  // PLAY AGAIN
  EXPECT_TRUE(runUntil([] { return Playermuving::isplay.get(); }, 2));
  EXPECT_FALSE(shownNow("panellost"));
  EXPECT_EQ(ui().checkthedie, 0) << "a new run";
}

}  // namespace
