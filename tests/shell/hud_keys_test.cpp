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
  ASSERT_TRUE(runUntil([this] { return shownNow("startbutton"); }, 3)) << "the loading screen ends";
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

// The menus' keys: Enter on a screen's main button, Esc back, arrows between buttons.
TEST_F(KeyboardPlayer, MenusAnswerEnterEscAndTheArrows) {
  ASSERT_TRUE(runUntil([this] { return shownNow("startbutton"); }, 3));
  ASSERT_TRUE(press("btnopenshop"));
  run(1);
  key(engine::MappedKey::Escape);
  EXPECT_FALSE(shownNow("shoppanel")) << "Esc closes the shop";
  ASSERT_TRUE(press("btnmissions"));
  run(1);
  key(engine::MappedKey::Enter);
  EXPECT_FALSE(shownNow("MISSION")) << "Enter closes the board: it buys nothing unasked";

  const int coins = data().Getcoin();
  ASSERT_TRUE(press("btnbuyvan"));
  run(1);
  key(engine::MappedKey::Down);  // from BUY to CLOSE
  key(engine::MappedKey::Enter);
  EXPECT_FALSE(shownNow("showbuyvaninthemain"));
  EXPECT_EQ(data().Getcoin(), coins) << "the focused CLOSE was pressed, not BUY";

  key(engine::MappedKey::Enter);  // PLAY
  ASSERT_TRUE(runUntil([] { return Playermuving::isplay.get(); }, 5));
  settle();
  Playermuving::speedmuving = 16;
  key(engine::MappedKey::Escape);
  EXPECT_EQ(world().time().timeScale, 0.0f) << "Esc pauses a run";
  key(engine::MappedKey::Escape);
  EXPECT_FLOAT_EQ(world().time().timeScale, 0.8f) << "and on the pause screen resumes it, counting down";
}

}  // namespace
