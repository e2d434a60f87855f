/*
 * Checks that class-wide fields can be read by name and reset to their first values, and that the
 * random generator keeps to its ranges and repeats for a seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/class_state.hpp"
#include "platform/core/random.hpp"

namespace engine {
namespace {

struct Sample {
  // The string is the key that classFieldValue() looks up; the number is the value a reset brings
  // back.
  static inline ClassWide<float> speed{"Sample.speed", 5.0f};
  static inline ClassWide<bool> flag{"Sample.flag", false};
  static inline ClassWide<int> count{"Sample.count", 0};
};

TEST(ClassStateTest, ResetRestoresClassLoadValuesAndSnapshotsByName) {
  Sample::speed += 1.5f;
  Sample::flag = true;
  ++Sample::count;
  EXPECT_FLOAT_EQ(Sample::speed, 6.5f);
  EXPECT_EQ(classFieldValue("Sample.count"), 1);
  resetClassState();
  EXPECT_FLOAT_EQ(Sample::speed, 5.0f);
  EXPECT_FALSE(Sample::flag);
  EXPECT_EQ(classFieldValue("Sample.flag"), false);
  // An unknown name gives a null value, not an error.
  EXPECT_TRUE(classFieldValue("Sample.nothing").is_null());
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesIncludeBoth) {
  Random r(7);
  std::set<int> seen;
  // With 2000 draws from 15 values, missing one is next to impossible, so the set must hold
  // exactly 0 to 14.
  for (int i = 0; i < 2000; ++i) seen.insert(r.range(0, 15));
  EXPECT_EQ(seen.size(), 15u);
  EXPECT_EQ(*seen.rbegin(), 14);
  // An empty range gives its lower bound.
  EXPECT_EQ(r.range(3, 3), 3);
  for (int i = 0; i < 1000; ++i) {
    const float f = r.range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
}  // namespace engine
