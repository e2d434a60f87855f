/*
 * Checks that text becomes a number only if all of it is one, both in the form that returns an
 * optional and in the form that writes to a target.
 */
#include "platform/core/parse_number.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ParseNumber, OnlyTextThatIsWhollyANumberCounts) {
  const struct { const char* text; std::optional<int> value; } cases[] = {
      {"12", 12}, {"-3", -3}, {"0", 0},
      {"", std::nullopt}, {"12x", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
      {"+1", std::nullopt}, {"99999999999", std::nullopt},  // out of range
  };
  // The quotes in the message make leading and trailing blanks visible.
  for (const auto& c : cases) EXPECT_EQ(parseNumber<int>(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(parseNumber<float>("2.5"), 2.5f);
}

TEST(ParseNumber, AFailedParseLeavesTheTargetAsItWas) {
  int out = 7;
  EXPECT_FALSE(parseNumber("12x", out));  // from_chars alone would have written 12
  EXPECT_EQ(out, 7);
  // The same target is used after the failure, to show that success does overwrite it.
  EXPECT_TRUE(parseNumber("40", out));
  EXPECT_EQ(out, 40);
}

}  // namespace
}  // namespace engine
