// The title's letters rise, then slide off together once and the title hides.

#include <gtest/gtest.h>

#include <vector>

#include "shell/openitrotxt.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace {

class IntroText : public engine::UiTest {
 protected:
  // Three letters level with each other, so every rise takes as long and the last two
  // end after the last one began.
  openitrotxt& title(int letters) {
    engine::GameObject& group = engine::ui::makeGroup(root, "intro", engine::ui::Layout::fill()).gameObject();
    engine::GameObject& load = engine::ui::makeGroup(group, "load", engine::ui::Layout::fill()).gameObject();
    for (int i = 0; i < letters; ++i) {
      const engine::ui::Layout at =
          engine::ui::Layout::at(engine::ui::Anchor::BottomLeft, {100.0f + 120 * static_cast<float>(i), 0}, {100, 100});
      items.push_back(&engine::ui::makeGroup(load, "letter", at));
    }
    auto& intro = group.addComponent<openitrotxt>();
    intro.load = &load;
    return intro;
  }
  std::vector<engine::RectTransform*> items;
};

TEST_F(IntroText, LettersRiseThenSlideOffOnceAndTheTitleHides) {
  openitrotxt& intro = title(3);
  frame();
  std::vector<engine::Vec2> from;
  for (engine::RectTransform* item : items) from.push_back(item->screenPosition());
  for (int i = 0; i < 60 * 10 && intro.gameObject().activeSelf(); ++i) frame();
  EXPECT_FALSE(intro.gameObject().activeSelf()) << "the title hides when its letters are off";
  EXPECT_EQ(intro.x, 3);
  const float top = 4.0f * (1440 / 10);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::Vec2 at = items[i]->screenPosition();
    EXPECT_GE(at.y, top) << "letter " << i << " rose to the line";
    EXPECT_LT(at.y, top + 15);
    EXPECT_FLOAT_EQ(at.x, from[i].x - 1000) << "letter " << i << " slid off once: 100 steps of 10 pixels";
  }
}

}  // namespace
