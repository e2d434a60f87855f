/*
 * Feeds hand-made SDL events through a PointerTranslator into Input and checks what the engine
 * then sees. Each pointer test sends events, steps the world by one frame and reads Input's state
 * for that frame; the value returned by send tells whether the event was taken. The key test needs
 * no world and asks mappedKey directly. The window is shared by the tests, while world, input and
 * translator are new for each, so no held button or leading finger carries over.
 */
#include "platform/desktop/sdl_events.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/core/world.hpp"
#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/desktop/window.hpp"
#include "tests/desktop/offscreen_window.hpp"
#include "platform/input/input.hpp"

namespace engine {
namespace {

class SdlEventsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window = offscreenWindow(640, 360); }

  SdlEventsTest() {
    // Input is both a part of the world and one of its systems, so stepping the world also
    // advances its per-frame pressed and released state.
    world.parts().input = &input;
    world.addSystem(input);
    input.setScreen(window->drawableWidth(), window->drawableHeight());
  }

  bool send(const SDL_Event& e) { return pointer.translate(e, *window, input); }
  void frame() { world.frame(1.0 / 60); }

  // Positions count from the window's top left, as SDL gives them. A nonzero which can mark the
  // event as a copy that SDL made from a touch.
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  static inline Window* window = nullptr;
  World world;
  Input input;
  PointerTranslator pointer;
};

TEST_F(SdlEventsTest, MouseIsThePointerWithTheOriginAtTheBottomLeft) {
  // The expected heights below hold only if the window has 360 drawable rows.
  ASSERT_EQ(window->drawableHeight(), 360);
  EXPECT_TRUE(send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)));
  frame();
  EXPECT_TRUE(input.pointerPressedThisFrame());
  // The pointer sits at the pixel's centre: x is 10 + 0.5, and y is 360 - 20 - 0.5 = 339.5.
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 10.5f);
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 339.5f);  // 20 down from the top

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 359;
  EXPECT_TRUE(send(move));
  EXPECT_TRUE(send(mouseButton(SDL_MOUSEBUTTONUP, 100, 359)));
  frame();
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 0.5f);

  EXPECT_TRUE(send(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)));
  frame();
  // The right button is number 1 here, though SDL counts it as 3; the left is 0 and was released
  // above.
  EXPECT_TRUE(input.pointerPressedThisFrame(1));
  EXPECT_FALSE(input.pointerDown(0));
}

TEST_F(SdlEventsTest, FirstFingerIsThePointerAndTouchCopiesOfTheMouseAreIgnored) {
  EXPECT_TRUE(send(finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f)));
  EXPECT_FALSE(send(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)));   // a second finger
  // SDL can repeat a touch as a mouse event at the same spot; taking both would press twice.
  EXPECT_FALSE(send(mouseButton(SDL_MOUSEBUTTONDOWN, 160, 90, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
  frame();
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 160);
  // A quarter down from the top is 90 rows, so 360 - 90 = 270, with no half pixel added as for the
  // mouse.
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 270);

  // Lifting a finger that does not lead must not release the pointer that finger 7 still holds.
  EXPECT_FALSE(send(finger(SDL_FINGERUP, 8, 0.9f, 0.9f)));
  EXPECT_TRUE(send(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)));
  EXPECT_TRUE(send(finger(SDL_FINGERUP, 7, 0.5f, 0.5f)));
  frame();
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 320);
  // The release frame still reports a position; only the frame after it finds the pointer gone.
  frame();
  EXPECT_FALSE(input.pointerPresent());  // a lifted finger hovers over nothing

  EXPECT_TRUE(send(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)));  // now another finger may lead
}

TEST_F(SdlEventsTest, KeysMapToGestureKeys) {
  const struct {
    SDL_Keycode key;
    std::optional<MappedKey> mapped;
  } cases[] = {{SDLK_LEFT, MappedKey::Left},   {SDLK_a, MappedKey::Left},      {SDLK_RIGHT, MappedKey::Right},
               {SDLK_d, MappedKey::Right},     {SDLK_UP, MappedKey::Up},       {SDLK_w, MappedKey::Up},
               {SDLK_SPACE, MappedKey::Space}, {SDLK_DOWN, MappedKey::Down},   {SDLK_s, MappedKey::Down},
               {SDLK_LSHIFT, MappedKey::Shift}, {SDLK_RSHIFT, MappedKey::Shift}, {SDLK_ESCAPE, MappedKey::Escape},
               {SDLK_RETURN, MappedKey::Enter}, {SDLK_KP_ENTER, MappedKey::Enter}, {SDLK_q, std::nullopt},
               {SDLK_F11, std::nullopt}};
  for (const auto& c : cases) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    // The key is chosen by its symbol, not by its place on the keyboard, so the letters follow the
    // user's layout.
    e.keysym.sym = c.key;
    EXPECT_EQ(mappedKey(e), c.mapped) << SDL_GetKeyName(c.key);
  }
}

}  // namespace
}  // namespace engine
