#include "scenes/icons.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/media/sprite_store.hpp"
#include "scenes/characters.hpp"

namespace railrun {
namespace {

int alpha(const engine::Bitmap& b, int x, int y) { return b.pixel(x, y)[3]; }

// Each picture shows something (a fair share of it covered) and lies wholly inside its
// frame: its outermost pixels are clear, so no shape was cut off at an edge.
TEST(IconsTest, EveryPictureShowsWithinItsFrame) {
  icons::registerAll();
  std::vector<std::string> names = {icons::kMagnet, icons::kSneakers, icons::kWings,    icons::kJetpack,
                                    icons::kKey,    icons::kBox,      icons::kBoard,    icons::kDoubleCoins,
                                    icons::kCoin,   icons::kSoundOn,  icons::kSoundOff, icons::kPause,
                                    icons::kClose,  icons::kSettings, icons::kVideo,    icons::kTrain};
  for (const CharacterLook& look : kCharacters) names.push_back(icons::figure(look));
  names.push_back(icons::board("vanchinh", engine::Color::hex(0x17bebb)));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::Bitmap* b = engine::sprites().find(name);
    ASSERT_NE(b, nullptr);
    int covered = 0, edge = 0;
    for (int y = 0; y < b->height; ++y)
      for (int x = 0; x < b->width; ++x) {
        if (alpha(*b, x, y) > 128) ++covered;
        if ((x == 0 || y == 0 || x == b->width - 1 || y == b->height - 1) && alpha(*b, x, y) > 0) ++edge;
      }
    EXPECT_GT(covered, b->width * b->height / 10);
    EXPECT_EQ(edge, 0);
  }
}

// The card's corners are round and clear, its face opaque white, and its shadow falls
// below it, darker than what is beside the card and softer than the face.
TEST(IconsTest, TheCardIsRoundOnASoftShadowBelowIt) {
  icons::registerAll();
  const engine::Bitmap* card = engine::sprites().find(icons::kCard);
  ASSERT_NE(card, nullptr);
  const int w = card->width, h = card->height;
  EXPECT_EQ(alpha(*card, 0, 0), 0);
  EXPECT_EQ(alpha(*card, 5, 4), 0);  // inside the face's rectangle, outside its rounded corner
  EXPECT_EQ(alpha(*card, w / 2, h / 2), 255);
  EXPECT_EQ(card->pixel(w / 2, h / 2)[0], 255);
  const int below = alpha(*card, w / 2, h - 3), above = alpha(*card, w / 2, 1);
  EXPECT_GT(below, above);
  EXPECT_GT(below, 0);
  EXPECT_LT(below, 200);
  EXPECT_LT(card->pixel(w / 2, h - 3)[0], 80);
}

TEST(IconsTest, TheButtonStandsOnADarkerLip) {
  icons::registerAll();
  const engine::Bitmap* button = engine::sprites().find(icons::kButton);
  ASSERT_NE(button, nullptr);
  const int w = button->width, h = button->height;
  const int face = button->pixel(w / 2, h / 2)[0];
  const int lip = button->pixel(w / 2, h - static_cast<int>(icons::kButtonLip) / 2)[0];
  EXPECT_EQ(face, 255);
  EXPECT_LT(lip, 200);
  EXPECT_EQ(alpha(*button, w / 2, h - 2), 255);
  EXPECT_EQ(alpha(*button, 0, 0), 0);
}

// A hero's picture wears that hero's colours: one painted per look, kept by name.
TEST(IconsTest, EachHeroHasItsOwnPicture) {
  const std::string first = icons::figure(kCharacters[0]);
  const auto revision = engine::sprites().revision(first);
  EXPECT_EQ(icons::figure(kCharacters[0]), first);
  EXPECT_EQ(engine::sprites().revision(first), revision);  // not painted again
  EXPECT_NE(icons::figure(kCharacters[1]), first);
  const engine::Bitmap* boy = engine::sprites().find(first);
  const engine::Bitmap* girl = engine::sprites().find(icons::figure(kCharacters[1]));
  ASSERT_TRUE(boy && girl);
  EXPECT_NE(boy->rgba, girl->rgba);
}

}  // namespace
}  // namespace railrun
