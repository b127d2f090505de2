/*
 * Runs tables of doubles through the value rules, pinning the results at the edges of each
 * tolerance and range and for NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/value_rules.h"

namespace {
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();

struct IntCase {
  double x;
  std::int32_t expected;
};

TEST(ValueRules, ToIntNudgesAwayFromZeroAndTruncates) {
  // The first pair brackets the nudge: 0.00005 short of 3 still reaches 3, 0.0002 short does not.
  // NaN and values outside the 32-bit range give the smallest integer, even for positive 3e9,
  // while the largest integer itself survives the nudge.
  const IntCase cases[] = {
      {2.99995, 3}, {2.9998, 2}, {-2.99995, -3}, {-0.00005, 0}, {0.5, 0},
      {-0.5, 0},    {nan, intMin}, {3e9, intMin}, {-3e9, intMin}, {2147483647.0, 2147483647},
  };
  for (const IntCase& c : cases) EXPECT_EQ(values::toInt(c.x), c.expected) << "x = " << c.x;
}

TEST(ValueRules, ToColorByteClampsToAByte) {
  // 0.5 * 255 is 127.5, which is cut to 127, not rounded up. NaN becomes 0.
  const IntCase cases[] = {{1.0, 255}, {0.5, 127}, {2.0, 255}, {-0.1, 0}, {nan, 0}};
  for (const IntCase& c : cases) EXPECT_EQ(values::toColorByte(c.x), c.expected) << "v = " << c.x;
}

TEST(ValueRules, TruthHasATolerance) {
  const struct {
    double x;
    // The limit 0.00001 itself counts as true, and so does NaN.
    bool expected;
  } cases[] = {{0.00001, true}, {-0.00001, true}, {0.0000099, false}, {0.0, false}, {nan, true}};
  for (const auto& c : cases) EXPECT_EQ(values::isTrue(c.x), c.expected) << "x = " << c.x;
}

TEST(ValueRules, EqualityHasATolerance) {
  const struct {
    double a, b;
    // A difference of 0.000009 is equal, 0.00002 is not. NaN equals nothing, itself included.
    bool expected;
  } cases[] = {{1.0, 1.000009, true}, {1.0, 1.00002, false}, {nan, 1.0, false},
               {1.0, nan, false},     {nan, nan, false}};
  for (const auto& c : cases)
    EXPECT_EQ(values::nearlyEqual(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(ValueRules, StoreGuardZeroesWhatIsNotFinite) {
  const struct {
    double x, expected;
  } cases[] = {{nan, 0.0}, {inf, 0.0}, {-inf, 0.0}, {1e308, 1e308}, {-2.5, -2.5}};
  for (const auto& c : cases) EXPECT_EQ(values::finiteOrZero(c.x), c.expected) << "x = " << c.x;
}
}  // namespace
