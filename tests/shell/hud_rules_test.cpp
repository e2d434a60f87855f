// The numbers of the HUD that need no scene: the key price and the leading zeros.

#include <gtest/gtest.h>

#include "shell/autoscale.hpp"
#include "shell/uimanager.hpp"

namespace {

TEST(ContinuePrice, RisesOneTwoThenPowersOfTwo) {
  const int expected[] = {1, 2, 8, 16, 32, 64};
  for (int crash = 1; crash <= 6; ++crash) EXPECT_EQ(UImanager::continuePrice(crash), expected[crash - 1]) << crash;
}

TEST(ContinuePrice, StaysPositiveForAbsurdCrashCounts) {
  EXPECT_GT(UImanager::continuePrice(31), 0);
  EXPECT_GT(UImanager::continuePrice(1000), 0);
}

struct Padding {
  const char* text;
  const char* score;
  const char* coins;
};

TEST(LeadingZeros, ByLengthOfTheText) {
  const Padding cases[] = {
      {"", "0000", "000"},           {"7", "00007", "0007"},         {"42", "000042", "0042"},
      {"123", "000123", "0123"},     {"1234", "001234", "01234"},    {"12345", "012345", "12345"},
      {"123456", "123456", "123456"}, {"1234567", "1234567", "1234567"},
  };
  for (const Padding& c : cases) {
    EXPECT_EQ(autoscale::padScore(c.text), c.score) << c.text;
    EXPECT_EQ(autoscale::padCoins(c.text), c.coins) << c.text;
    if (*c.text == '\0') continue;
    // A frame whose update wrote nothing new pads the padded text again.
    EXPECT_EQ(autoscale::padScore(c.score), c.score) << c.text;
    EXPECT_EQ(autoscale::padCoins(c.coins), c.coins) << c.text;
  }
  EXPECT_EQ(autoscale::padCoins("0"), "0000");
  EXPECT_EQ(autoscale::padCoins("0000"), "0000") << "the board's saved hit showed 00000";
}

}  // namespace
