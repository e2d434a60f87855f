/*
 * Gives KeyboardMapper key presses at chosen times and checks what comes of them: a swipe, a
 * double tap or a button click. For gestures, keyDown() queues pointer events on Input, world
 * frames play them, and run() shows every frame's pointer state to a SwipeWatcher that judges it
 * as the game would. Clicks take no such detour: the button's handler has run by the time
 * keyDown() returns. A test of gestures must therefore run enough frames for them to finish, while
 * a test of clicks can look at once. KeyScreens adds a canvas with overlapping screens, to check
 * which button a key reaches.
 */
#include "platform/desktop/keyboard_mapper.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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

enum class Swipe { Left, Right, Up, Down };

// What the game's swipe detection asks of a gesture: a touch that starts below the top
// eighth of the screen and, while still down, travels farther than width / 15 along a
// slope steeper or flatter than 45 degrees.
class SwipeWatcher {
 public:
  // Must be called once after every frame, since it relies on flags that hold for a single frame.
  void observe(const Input& input) {
    const float h = static_cast<float>(input.screenHeight());
    const Vec2 p = input.pointerPosition();
    // y grows upwards, so the top eighth is cut off at the high end: on a 720 high screen 720 - 90
    // leaves touches below 630.
    const bool inZone = p.y > 0 && p.y < h - static_cast<float>(input.screenHeight() / 8);
    // A frame with the pointer outside the zone changes nothing; the tracking flag and the start
    // point stay as they were.
    if (!inZone) return;
    if (!tracking_ && input.pointerPressedThisFrame()) {
      tracking_ = true;
      start_ = p;
    }
    if (!tracking_) return;
    const Vec2 d = p - start_;
    // On a 1280 wide screen the pointer must travel more than 85.3 pixels, on a 720 wide one more
    // than 48. An exact diagonal has no direction, so tracking goes on until the pointer moves off
    // it or is released.
    if (glm::length(d) > static_cast<float>(input.screenWidth()) / 15.0f && std::abs(d.x) != std::abs(d.y)) {
      swipes.push_back(std::abs(d.y) > std::abs(d.x) ? (d.y > 0 ? Swipe::Up : Swipe::Down)
                                                      : (d.x > 0 ? Swipe::Right : Swipe::Left));
      // One touch counts as one swipe: after this a new press is needed, however far the pointer
      // still travels.
      tracking_ = false;
    } else if (input.pointerReleasedThisFrame()) {
      tracking_ = false;
    }
  }
  std::vector<Swipe> swipes;

 private:
  bool tracking_ = false;
  Vec2 start_{0.0f};
};

class KeyboardMapperTest : public ::testing::Test {
 protected:
  KeyboardMapperTest() {
    world.parts().input = &input;
    world.addSystem(input);
  }

  // Runs frames, feeding every snapshot to the watcher and counting presses.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The order matters: the world frame plays the queued input, the mapper is told that the
      // frame is over, and then the watcher looks at the result. The frame number goes up last, so
      // pressFrames holds the number of the frame in which the press was seen.
      world.frame(1.0 / 60);
      mapper.frameDone();
      watcher.observe(input);
      if (input.pointerPressedThisFrame()) pressFrames.push_back(frame);
      ++frame;
    }
  }

  World world;
  Input input;
  KeyboardMapper mapper;
  SwipeWatcher watcher;
  std::vector<int> pressFrames;
  // Also passed to keyDown() as the time in seconds by several tests, so keys pressed after
  // different numbers of frames lie at least a whole second apart.
  int frame = 0;
};

TEST_F(KeyboardMapperTest, ArrowKeysSwipeThatWayOnAnyScreenShape) {
  const struct {
    MappedKey key;
    Swipe swipe;
  } cases[] = {{MappedKey::Left, Swipe::Left}, {MappedKey::Right, Swipe::Right},
               {MappedKey::Up, Swipe::Up}, {MappedKey::Down, Swipe::Down}};
  // Landscape, portrait and a small screen need swipes of different length, more than 85.3, 48 and
  // 42.7 pixels, so a fixed length in pixels would not suit them equally.
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{640, 360}}) {
    input.setScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    for (const auto& c : cases) {
      watcher.swipes.clear();
      mapper.keyDown(c.key, frame, world, input);
      const int pressedAt = frame;
      // Two frames more than the swipe itself, so that its release has been played too and
      // pointerDown() must be false.
      run(2 + mapper.mapping().swipeFrames);
      ASSERT_EQ(watcher.swipes.size(), 1u) << "screen " << screen.x << "x" << screen.y;
      EXPECT_EQ(watcher.swipes[0], c.swipe);
      EXPECT_FALSE(input.pointerDown());
      EXPECT_EQ(pressFrames.back(), pressedAt);  // from the very next frame
    }
  }
}

TEST_F(KeyboardMapperTest, KeysPressedTogetherSwipeOneAfterTheOther) {
  mapper.keyDown(MappedKey::Right, 0, world, input);
  mapper.keyDown(MappedKey::Up, 0, world, input);
  mapper.keyDown(MappedKey::Left, 0, world, input);
  // Leaves room for three whole gestures in a row, as a key pressed during a swipe waits for its
  // turn.
  run(3 * (mapper.mapping().swipeFrames + 2));
  EXPECT_EQ(watcher.swipes, (std::vector<Swipe>{Swipe::Right, Swipe::Up, Swipe::Left}));
  // Three separate presses show that the pointer was released between the swipes, not dragged on
  // from one into the next.
  EXPECT_EQ(pressFrames.size(), 3u);
}

TEST_F(KeyboardMapperTest, ShiftTwiceQuicklyDoubleTapsTheCentre) {
  mapper.keyDown(MappedKey::Shift, 10.0, world, input);
  EXPECT_EQ(input.pendingEvents(), 0u);  // one press alone does nothing
  mapper.keyDown(MappedKey::Shift, 10.3, world, input);
  run(8);
  // The presses came 0.3 s apart, but the taps made from them are timed by frames; at 60 frames a
  // second 0.2 s is 12 frames.
  ASSERT_EQ(pressFrames.size(), 2u);
  // A double tap must land within 0.2 s of game time, even at a time scale of 1.
  EXPECT_LE((pressFrames[1] - pressFrames[0]) / 60.0, 0.2);
  EXPECT_TRUE(watcher.swipes.empty());
  EXPECT_NEAR(input.pressPosition().x, 640, 1);

  // The second pair starts long after the first, so its opening press cannot be taken for the end
  // of the earlier double press.
  pressFrames.clear();
  mapper.keyDown(MappedKey::Shift, 20.0, world, input);
  mapper.keyDown(MappedKey::Shift, 20.5, world, input);  // too slow
  run(8);
  EXPECT_TRUE(pressFrames.empty());
}

// The shapes of the game's screens: a run's HUD with its pause and boost buttons, a menu with one
// button, a modal offer over the HUD with a notice that may show, and a modal results
// screen with two buttons side by side.
class KeyScreens : public KeyboardMapperTest {
 protected:
  KeyScreens() {
    world.addSystem(ui);
    input.setScreen(1280, 720);
    world.beginBuild();
    GameObject& root = ui::makeCanvas(world, "canvas").gameObject();
    hud = &ui::makeGroup(root, "hud", ui::Layout::fill()).gameObject();
    ui::markKey(button(*hud, "pause", ui::Layout::at(ui::Anchor::TopRight, {-20, -20}, {80, 80})), KeyRole::Back);
    ui::markKey(button(*hud, "boost", ui::Layout::at(ui::Anchor::BottomLeft, {20, 20}, {120, 120})), KeyRole::Action);
    menu = &ui::makeGroup(root, "menu", ui::Layout::fill()).gameObject();
    start = &button(*menu, "start", ui::Layout::at(ui::Anchor::Bottom, {0, 40}, {300, 80}));
    ui::markKey(*start, KeyRole::Main);
    // Offer and results are panels over the whole screen and come after the HUD in the canvas, so
    // they cover its buttons. The menu is a plain group without such a backdrop.
    offer = &ui::makePanel(root, "offer", ui::Layout::fill(), Color::black().withAlpha(0.5f)).gameObject();
    ui::markKey(button(*offer, "use", ui::Layout::at(ui::Anchor::Bottom, {0, 100}, {400, 100})), KeyRole::Main);
    // Placed at height 260 over "use" at 100, so that Up moves the focus from "use" to the notice
    // and Down moves it back.
    Button& notice = button(*offer, "notice", ui::Layout::at(ui::Anchor::Bottom, {0, 260}, {500, 60}));
    ui::markKey(notice, KeyRole::Back);
    // The local reference hides the member of the same name, hence this->.
    this->notice = &notice.gameObject();
    results = &ui::makePanel(root, "results", ui::Layout::fill(), Color::black().withAlpha(0.5f)).gameObject();
    ui::markKey(button(*results, "again", ui::Layout::at(ui::Anchor::Bottom, {-200, 100}, {300, 100})), KeyRole::Main);
    // Has no key role, so a key can reach it only by moving the focus there from "again", which
    // stands at the same height to its left.
    share = &button(*results, "share", ui::Layout::at(ui::Anchor::Bottom, {200, 100}, {300, 100}));
    world.endBuild();
  }

  Button& button(GameObject& parent, const char* name, const ui::Layout& layout) {
    return ui::makeButton(parent, name, layout, name, {}, [this, name] { clicks.push_back(name); });
  }
  // Shows exactly the screens named in the list, such as "hud offer notice".
  void show(const std::string& screens) {
    // Looks for each name as a substring, which works because no screen's name is part of
    // another's. The notice is a child of the offer, so it appears only when both are listed.
    for (auto [object, name] : {std::pair{hud, "hud"}, {menu, "menu"}, {offer, "offer"}, {notice, "notice"},
                                {results, "results"}})
      object->setActive(screens.find(name) != std::string::npos);
    run(1);
  }
  void press(std::initializer_list<MappedKey> keys) {
    // Every key of one call gets the same time, so {Shift, Shift} is a double press without any
    // gap.
    for (MappedKey key : keys) mapper.keyDown(key, frame, world, input);
  }

  UiSystem ui;
  GameObject *hud, *menu, *offer, *notice, *results;
  Button *start, *share;
  std::vector<std::string> clicks;
};

// Indexed by the value of MappedKey, so the order here must follow that enum.
constexpr const char* kKeyNames[] = {"Left", "Right", "Up", "Down", "Space", "Enter", "Escape", "Shift"};

TEST_F(KeyScreens, EachKeyPressesTheButtonOfTheTopmostScreenOrSwipesInARun) {
  using K = MappedKey;
  // Arrows on a screen move the focus, which starts at the main button. For "hud results" with
  // Right, Right, Left, Space, the first Right goes to "share", the second has nowhere to go, Left
  // returns to "again" and Space presses it. Where the main button has no neighbour in the arrow's
  // direction, Enter still presses it.
  const struct {
    const char* screens;
    std::initializer_list<MappedKey> keys;
    std::vector<std::string> clicks;
    bool swipes;
  } cases[] = {
      {"hud", {K::Escape}, {"pause"}, false},
      {"hud", {K::Enter}, {"boost"}, false},  // no screen: the run's action button
      {"hud", {K::Space}, {}, true},   // a jump
      {"hud", {K::Up}, {}, true},
      {"menu", {K::Enter}, {"start"}, false},
      {"menu", {K::Space}, {"start"}, false},
      {"menu", {K::Escape}, {}, false},
      {"menu", {K::Up, K::Left, K::Down}, {}, false},  // the focus has nowhere to go, and no swipe
      {"hud offer", {K::Enter}, {"use"}, false},
      {"hud offer", {K::Escape}, {}, false},  // the pause button is under the offer's backdrop
      {"hud offer", {K::Shift, K::Shift}, {}, false},
      {"hud offer notice", {K::Escape}, {"notice"}, false},
      {"hud offer notice", {K::Up, K::Enter}, {"notice"}, false},
      {"hud offer notice", {K::Up, K::Down, K::Space}, {"use"}, false},
      {"hud results", {K::Right, K::Enter}, {"share"}, false},
      {"hud results", {K::Right, K::Right, K::Left, K::Space}, {"again"}, false},
      {"hud results", {K::Up, K::Enter}, {"again"}, false},
  };
  for (const auto& c : cases) {
    show(c.screens);
    // Cleared after show(), so that what is checked below comes from this case's keys alone.
    clicks.clear();
    watcher.swipes.clear();
    press(c.keys);
    // Runs frames even where no swipe is expected, since a gesture queued by mistake would be
    // noticed only once it is played.
    run(3 * (mapper.mapping().swipeFrames + 2));
    std::string keys;
    for (MappedKey k : c.keys) keys += std::string(" ") + kKeyNames[static_cast<int>(k)];
    EXPECT_EQ(clicks, c.clicks) << c.screens << ", keys" << keys;
    EXPECT_EQ(!watcher.swipes.empty(), c.swipes) << c.screens << ", keys" << keys;
  }
}

TEST_F(KeyScreens, OneButtonMayBeBothMainAndBack) {
  show("menu");
  // Adds a second role to the one given in the constructor: afterwards Escape and Enter both click
  // the button.
  ui::markKey(*start, KeyRole::Back);
  press({MappedKey::Escape, MappedKey::Enter});
  EXPECT_EQ(clicks, (std::vector<std::string>{"start", "start"}));
}

TEST_F(KeyScreens, AMainButtonThatCannotBePressedLeavesTheKeysToTheRun) {
  show("menu");
  // The menu is still visible but offers no usable main button, so it no longer counts as a screen
  // for the keys. Up becomes a swipe, and Enter clicks nothing because the HUD with its action
  // button is hidden.
  start->interactable = false;
  press({MappedKey::Enter, MappedKey::Up});
  run(mapper.mapping().swipeFrames + 2);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(watcher.swipes.size(), 1u);
}

TEST_F(KeyScreens, TheFocusRingFollowsTheArrowsUntilThePointerIsPressed) {
  show("hud results");
  EXPECT_FALSE(share->hasKeyFocus()) << "no ring until a key asks for one";
  press({MappedKey::Right});
  EXPECT_TRUE(share->hasKeyFocus());
  press({MappedKey::Left});
  EXPECT_FALSE(share->hasKeyFocus());
  press({MappedKey::Right});
  // The point lies in the corner, away from the buttons of the results screen, so the press takes
  // the ring away without clicking anything.
  input.pushPress({5, 5});
  input.pushRelease({5, 5});
  // The press and release are only queued until frames play them, and the ring stays until then.
  run(2);
  EXPECT_FALSE(share->hasKeyFocus());
  press({MappedKey::Enter});
  EXPECT_EQ(clicks, (std::vector<std::string>{"again"})) << "with the ring gone, Enter is the main button's again";

  press({MappedKey::Right});
  show("hud offer");  // the screen closes and its ring with it
  show("hud results");
  // Had the ring survived the change of screens, this would click "share".
  press({MappedKey::Enter});
  EXPECT_EQ(clicks.back(), "again");
  EXPECT_EQ(input.pendingEvents(), 0u);  // buttons are clicked, not tapped
}

}  // namespace
}  // namespace engine
