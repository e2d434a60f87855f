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

namespace engine {
namespace {

enum class Swipe { Left, Right, Up, Down };

// What the game's swipe detection asks of a gesture: a touch that starts below the top
// eighth of the screen and, while still down, travels farther than width / 15 along a
// slope steeper or flatter than 45 degrees.
class SwipeWatcher {
 public:
  void observe(const Input& input) {
    const float h = static_cast<float>(input.screenHeight());
    const Vec2 p = input.pointerPosition();
    const bool inZone = p.y > 0 && p.y < h - static_cast<float>(input.screenHeight() / 8);
    if (!inZone) return;
    if (!tracking_ && input.pointerPressedThisFrame()) {
      tracking_ = true;
      start_ = p;
    }
    if (!tracking_) return;
    const Vec2 d = p - start_;
    if (glm::length(d) > static_cast<float>(input.screenWidth()) / 15.0f && std::abs(d.x) != std::abs(d.y)) {
      swipes.push_back(std::abs(d.y) > std::abs(d.x) ? (d.y > 0 ? Swipe::Up : Swipe::Down)
                                                      : (d.x > 0 ? Swipe::Right : Swipe::Left));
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
  int frame = 0;
};

TEST_F(KeyboardMapperTest, ArrowKeysSwipeThatWayOnAnyScreenShape) {
  const struct {
    MappedKey key;
    Swipe swipe;
  } cases[] = {{MappedKey::Left, Swipe::Left}, {MappedKey::Right, Swipe::Right},
               {MappedKey::Up, Swipe::Up}, {MappedKey::Down, Swipe::Down}};
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{640, 360}}) {
    input.setScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    for (const auto& c : cases) {
      watcher.swipes.clear();
      mapper.keyDown(c.key, frame, world, input);
      const int pressedAt = frame;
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
  run(3 * (mapper.mapping().swipeFrames + 2));
  EXPECT_EQ(watcher.swipes, (std::vector<Swipe>{Swipe::Right, Swipe::Up, Swipe::Left}));
  EXPECT_EQ(pressFrames.size(), 3u);
}

TEST_F(KeyboardMapperTest, ShiftTwiceQuicklyDoubleTapsTheCentre) {
  mapper.keyDown(MappedKey::Shift, 10.0, world, input);
  EXPECT_EQ(input.pendingEvents(), 0u);  // one press alone does nothing
  mapper.keyDown(MappedKey::Shift, 10.3, world, input);
  run(8);
  ASSERT_EQ(pressFrames.size(), 2u);
  // A double tap must land within 0.2 s of game time, even at a time scale of 1.
  EXPECT_LE((pressFrames[1] - pressFrames[0]) / 60.0, 0.2);
  EXPECT_TRUE(watcher.swipes.empty());
  EXPECT_NEAR(input.pressPosition().x, 640, 1);

  pressFrames.clear();
  mapper.keyDown(MappedKey::Shift, 20.0, world, input);
  mapper.keyDown(MappedKey::Shift, 20.5, world, input);  // too slow
  run(8);
  EXPECT_TRUE(pressFrames.empty());
}

TEST_F(KeyboardMapperTest, EscAndEnterClickTheirButtonsOnlyWhileShown) {
  world.beginBuild();
  Canvas& canvas = ui::makeCanvas(world, "canvas");
  int pauses = 0, starts = 0;
  Button& pause = ui::makeButton(canvas.gameObject(), "pause", ui::Layout::at(ui::Anchor::TopRight, {}, {80, 80}), "II",
                                 {}, [&] { ++pauses; });
  ui::makeButton(canvas.gameObject(), "startbutton", ui::Layout::at(ui::Anchor::Bottom, {}, {200, 80}), "Play", {},
                 [&] { ++starts; });
  world.endBuild();

  mapper.keyDown(MappedKey::Pause, 0, world, input);
  mapper.keyDown(MappedKey::Start, 0, world, input);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(starts, 1);
  pause.gameObject().setActive(false);
  mapper.keyDown(MappedKey::Pause, 1, world, input);
  pause.gameObject().setActive(true);
  pause.interactable = false;
  mapper.keyDown(MappedKey::Pause, 2, world, input);
  EXPECT_EQ(pauses, 1);

  mapper.mapping().pauseButton = "startbutton";  // the scene names its own pause button
  mapper.keyDown(MappedKey::Pause, 3, world, input);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(input.pendingEvents(), 0u);  // buttons are clicked, not tapped
}

}  // namespace
}  // namespace engine
