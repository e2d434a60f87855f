/*
 * Feeds made-up SDL controller events to the gamepad mapper and checks both the keys it gives and
 * what those keys do. The mapper turns an event into a key or nothing, depending on the screen
 * shown, and the keyboard mapper then turns the key into a gesture or a button click. Both mappers
 * live as long as the fixture, so stick positions and the clock carry over from one stream of
 * events to the next. No real pad is opened.
 */
#include "platform/desktop/gamepad_mapper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/key_role.hpp"
#include "platform/ui/ui_system.hpp"

namespace engine {
namespace {

// The pad number tells controllers apart, and the tests about a single pad leave it at 0.
SDL_Event buttonDown(Uint8 button, SDL_JoystickID pad = 0) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = pad;
  e.cbutton.button = button;
  e.cbutton.state = SDL_PRESSED;
  return e;
}

SDL_Event buttonUp(Uint8 button) {
  SDL_Event e = buttonDown(button);
  e.type = SDL_CONTROLLERBUTTONUP;
  e.cbutton.state = SDL_RELEASED;
  return e;
}

// Values run from -32768 to 32767. On the vertical axis SDL counts up as negative, so -28000 leans
// up and 25000 leans down.
SDL_Event stick(Uint8 axis, Sint16 value, SDL_JoystickID pad = 0) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

// A run's HUD with its pause button, and a menu over it with PLAY (main) and a back button.
class GamepadMapperTest : public ::testing::Test {
 protected:
  GamepadMapperTest() {
    world.parts().input = &input;
    world.addSystem(input);
    world.addSystem(ui);
    input.setScreen(1280, 720);
    world.beginBuild();
    GameObject& root = ui::makeCanvas(world, "canvas").gameObject();
    GameObject& hud = ui::makeGroup(root, "hud", ui::Layout::fill()).gameObject();
    // Pause and the menu's close button share the Back role, so which of them a back key reaches
    // depends on whether the menu is shown.
    ui::markKey(button(hud, "pause", ui::Layout::at(ui::Anchor::TopRight, {-20, -20}, {80, 80})), KeyRole::Back);
    // The menu is made after the HUD and fills the canvas, so it lies over the pause button while
    // active.
    menu = &ui::makePanel(root, "menu", ui::Layout::fill(), Color::black().withAlpha(0.5f)).gameObject();
    // PLAY stands to the left of close, at -200 against 200, which is why moving the focus right
    // leads from one to the other.
    ui::markKey(button(*menu, "play", ui::Layout::at(ui::Anchor::Bottom, {-200, 40}, {300, 80})), KeyRole::Main);
    ui::markKey(button(*menu, "close", ui::Layout::at(ui::Anchor::Bottom, {200, 40}, {300, 80})), KeyRole::Back);
    world.endBuild();
    // A first frame lays out the canvas, so a test can send events at once.
    world.frame(1.0 / 60);
  }

  Button& button(GameObject& parent, const char* name, const ui::Layout& layout) {
    // A click only records the button's name and hides nothing, so a test can press several
    // buttons on the same menu. The pointer captured here must outlive the button, as the string
    // literals passed in do.
    return ui::makeButton(parent, name, layout, name, {}, [this, name] { clicks.push_back(name); });
  }
  // What a stream of events gives, as the host would play it: keys to the keyboard mapper.
  std::vector<MappedKey> play(std::initializer_list<SDL_Event> events) {
    std::vector<MappedKey> keys;
    for (const SDL_Event& e : events) {
      // The world is passed along because the same button can mean different keys on a menu and in
      // a run.
      if (const auto key = pads.map(e, world)) {
        keys.push_back(*key);
        keyboard.keyDown(*key, seconds, world, input);
      }
      // Time advances for events that give no key as well. Two presses of the west button in a row
      // thus reach the keyboard mapper 0.1 s apart, as a double press.
      seconds += 0.1;
    }
    return keys;
  }
  void showMenu(bool shown) {
    menu->setActive(shown);
    // The frame lets the UI take in the change before the next event asks which buttons are there.
    world.frame(1.0 / 60);
  }

  World world;
  Input input;
  UiSystem ui;
  KeyboardMapper keyboard;
  GamepadMapper pads;
  GameObject* menu;
  std::vector<std::string> clicks;
  double seconds = 0;
};

TEST_F(GamepadMapperTest, ButtonsAndTheStickPlayARunAsTheKeysDo) {
  using K = MappedKey;
  showMenu(false);
  // The stick rows show that a direction is given once and then held back until the stick nears
  // the centre. Going from -25000 to -15000 gives no second Left, but after -5000 a push to 30000
  // gives Right. A lean of 15000 alone gives nothing, so in the last row only the vertical axis
  // counts, even when it returns to 0 first.
  const struct {
    const char* what;
    std::initializer_list<SDL_Event> events;
    std::vector<MappedKey> keys;
  } cases[] = {
      {"d-pad", {buttonDown(SDL_CONTROLLER_BUTTON_DPAD_LEFT), buttonDown(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                 buttonDown(SDL_CONTROLLER_BUTTON_DPAD_UP), buttonDown(SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
       {K::Left, K::Right, K::Up, K::Down}},
      {"south jumps, east rolls, north is the run's action",
       {buttonDown(SDL_CONTROLLER_BUTTON_A), buttonDown(SDL_CONTROLLER_BUTTON_B), buttonDown(SDL_CONTROLLER_BUTTON_Y)},
       {K::Space, K::Down, K::Enter}},
      {"west is the hoverboard's double press", {buttonDown(SDL_CONTROLLER_BUTTON_X), buttonDown(SDL_CONTROLLER_BUTTON_X)},
       {K::Shift, K::Shift}},
      {"releases, Back and the right stick do nothing",
       {buttonUp(SDL_CONTROLLER_BUTTON_A), buttonDown(SDL_CONTROLLER_BUTTON_BACK),
        stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767)},
       {}},
      {"one direction each time the stick leaves the centre",
       {stick(SDL_CONTROLLER_AXIS_LEFTX, -12000), stick(SDL_CONTROLLER_AXIS_LEFTX, -25000),
        stick(SDL_CONTROLLER_AXIS_LEFTX, -32768), stick(SDL_CONTROLLER_AXIS_LEFTX, -15000),
        stick(SDL_CONTROLLER_AXIS_LEFTX, -5000), stick(SDL_CONTROLLER_AXIS_LEFTX, 30000)},
       {K::Left, K::Right}},
      {"a stick held to one side and wobbling gives one direction, not two",
       {stick(SDL_CONTROLLER_AXIS_LEFTX, -30000), stick(SDL_CONTROLLER_AXIS_LEFTY, 14000),
        stick(SDL_CONTROLLER_AXIS_LEFTX, -19000), stick(SDL_CONTROLLER_AXIS_LEFTY, -16000),
        stick(SDL_CONTROLLER_AXIS_LEFTX, -32768), stick(SDL_CONTROLLER_AXIS_LEFTY, 9000),
        stick(SDL_CONTROLLER_AXIS_LEFTX, -20500), stick(SDL_CONTROLLER_AXIS_LEFTY, 0)},
       {K::Left}},
      {"a slanted stick goes the way it leans most",
       {stick(SDL_CONTROLLER_AXIS_LEFTX, 15000), stick(SDL_CONTROLLER_AXIS_LEFTY, -28000),
        stick(SDL_CONTROLLER_AXIS_LEFTY, 0), stick(SDL_CONTROLLER_AXIS_LEFTX, 0),
        stick(SDL_CONTROLLER_AXIS_LEFTY, 25000)},
       {K::Up, K::Down}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(play(c.events), c.keys) << c.what;
    // Some rows end with the stick pushed over, such as at 30000, so both axes are centred before
    // the next row. Otherwise its first push might not count as leaving the centre.
    play({stick(SDL_CONTROLLER_AXIS_LEFTX, 0), stick(SDL_CONTROLLER_AXIS_LEFTY, 0)});
  }
  EXPECT_TRUE(clicks.empty());
  // No frame runs after the menu is hidden, so the gestures are still waiting in the input queue.
  EXPECT_GT(input.pendingEvents(), 0u) << "the keys became gestures";
  play({buttonDown(SDL_CONTROLLER_BUTTON_START)});
  // With the menu hidden, Start reaches the HUD's Back button, which is pause.
  EXPECT_EQ(clicks, (std::vector<std::string>{"pause"}));
}

TEST_F(GamepadMapperTest, OnAScreenSouthPressesTheMainButtonAndEastGoesBack) {
  showMenu(true);
  EXPECT_EQ(play({buttonDown(SDL_CONTROLLER_BUTTON_A)}), std::vector<MappedKey>{MappedKey::Space});
  // East gives Escape here but Down in a run, because the mapper looks at the screen shown.
  EXPECT_EQ(play({buttonDown(SDL_CONTROLLER_BUTTON_B)}), std::vector<MappedKey>{MappedKey::Escape});
  play({stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), buttonDown(SDL_CONTROLLER_BUTTON_A)});  // focus to the right, press
  // The first two entries come from south and east. The third comes from the stick, which moves
  // the focus to close before south presses it.
  EXPECT_EQ(clicks, (std::vector<std::string>{"play", "close", "close"}));
  EXPECT_EQ(input.pendingEvents(), 0u) << "buttons are clicked, not tapped";
}

TEST_F(GamepadMapperTest, EachPadHasItsOwnStickAndAnUnpluggedPadIsForgotten) {
  showMenu(false);
  EXPECT_EQ(play({stick(SDL_CONTROLLER_AXIS_LEFTX, 32767, 1), stick(SDL_CONTROLLER_AXIS_LEFTX, -32768, 2)}),
            (std::vector<MappedKey>{MappedKey::Right, MappedKey::Left}));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // For a removal SDL puts the pad's instance number here, the same number its stick events carry,
  // so this clears pad 1 only.
  removed.cdevice.which = 1;
  EXPECT_TRUE(pads.plug(removed));  // never opened here: nothing to close
  // The result tells whether the event was about plugging, so a button press is left for the
  // mapper.
  EXPECT_FALSE(pads.plug(buttonDown(SDL_CONTROLLER_BUTTON_A)));
  // Plugged in again, pad 1 starts from the centre; pad 2 still leans left.
  EXPECT_EQ(play({stick(SDL_CONTROLLER_AXIS_LEFTX, 32767, 1), stick(SDL_CONTROLLER_AXIS_LEFTX, -32768, 2)}),
            std::vector<MappedKey>{MappedKey::Right});
  // Stick positions are kept for pads that were never opened, so following them does not raise
  // this count.
  EXPECT_EQ(pads.padsOpen(), 0u);
}

}  // namespace
}  // namespace engine
