// The rules every piece of section code obeys when it stores, tests or converts
// a variable. Sections never see NaN or an infinity they made themselves, truth
// and equality carry a tolerance, and conversions to integers nudge the value
// away from zero first so that 2.99995 counts as 3.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace values {

inline constexpr double kTruthTolerance = 0.00001;
inline constexpr double kIntegerNudge = 0.0001;

// The store guard. Written as two ordered comparisons, which SSE2 selects on:
// for std::isfinite, or for std::fabs of a value bound for memory, GCC on i686
// goes through the x87 unit (fcmov, fabs) on every store of the chain.
inline double finiteOrZero(double x) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return x >= -kLargest && x <= kLargest ? x : 0.0;
}

// NaN fails both comparisons and so counts as true.
constexpr bool isTrue(double x) { return !(-kTruthTolerance < x && x < kTruthTolerance); }

// NaN fails both comparisons and so is equal to nothing.
constexpr bool nearlyEqual(double a, double b) {
  const double d = a - b;
  return -kTruthTolerance < d && d < kTruthTolerance;
}

// A value that does not fit (NaN included) gives the most negative integer, as
// the processor's own conversion does, without relying on undefined behaviour.
constexpr std::int32_t toInt(double x) {
  const double y = x < 0.0 ? x - kIntegerNudge : x + kIntegerNudge;
  constexpr double above = 2147483648.0;
  constexpr double below = -2147483649.0;
  if (!(y > below && y < above)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(y);
}

constexpr std::int32_t toColorByte(double v) {
  const std::int32_t c = toInt(v * 255.0);
  if (c > 255) return 255;
  if (c < 0) return 0;
  return c;
}

// Slider numbers computed by section code keep their low seven bits.
constexpr std::int32_t toSliderNumber(double x) { return toInt(x) & 0x7f; }

}  // namespace values
