// The chain's functions at the edges of their range, against correctly rounded
// results: the same table in the native build and in the Win32 build under Wine.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "effect/chain_math.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Doubles in order as integers, so that neighbours differ by 1 (also across 0).
std::int64_t ordinal(double x) {
  const auto bits = std::bit_cast<std::int64_t>(x);
  return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

std::int64_t ulpsApart(double a, double b) {
  const std::int64_t d = ordinal(a) - ordinal(b);
  return d < 0 ? -d : d;
}

struct Case {
  double x, expected;  // expected: the correctly rounded result
};

void expectFaithful(double (*f)(double), const char* name, const Case& c) {
  const double y = f(c.x);
  EXPECT_LE(ulpsApart(y, c.expected), 1)
      << name << "(" << std::hexfloat << c.x << ") = " << y << ", expected " << c.expected;
}

const Case kLogCases[] = {
    {0x0.0000000000001p-1022, -0x1.74385446d71c3p+9},  // smallest subnormal
    {0x0.fffffffffffffp-1022, -0x1.6232bdd7abcd2p+9},  // largest subnormal
    {0x1p-1022, -0x1.6232bdd7abcd2p+9},
    {0x1.fffffffffffffp+1023, 0x1.62e42fefa39efp+9},
    {0x1p+0, 0.0},
    {0x1.fffffffffffffp-1, -0x1p-53},
    {0x1.0000000000001p+0, 0x1.fffffffffffffp-53},
    {0x1.fcp-1, -0x1.010157588de71p-7},
    {0x1.02p+0, 0x1.fe02a6b106789p-8},
    {0x1.fbfffffffffffp-1, -0x1.010157588deb2p-7},
    {0x1.0200000000001p+0, 0x1.fe02a6b106887p-8},
    {0x1.6ap-1, -0x1.630030b3aac49p-2},
    {0x1p+1, 0x1.62e42fefa39efp-1},
    {0x1p-1, -0x1.62e42fefa39efp-1},
    {0x1.19799812dea11p-40, -0x1.ba18a998fffap+4},  // 1e-12
    {0x1.f4p+9, 0x1.ba18a998fffap+2},  // 1000
    {0x1.6872b020c49bap-5, -0x1.8fd0ffc23aafdp+1},  // 0.044, the detector's substitute
    {0x1.b333333333333p+0, 0x1.0fae81914a991p-1},  // 1.7
    {0.0, -kInf},
    {-0.0, -kInf},
    {kInf, kInf},
};

const Case kExpCases[] = {
    {0.0, 1.0},
    {-0.0, 1.0},
    {0x1p+0, 0x1.5bf0a8b145769p+1},
    {-0x1p+0, 0x1.78b56362cef38p-2},
    {0x1.62e42fefa39efp+9, 0x1.fffffffffff2ap+1023},  // the largest finite result
    {0x1.62e42fefa39fp+9, kInf},  // the first that overflows
    {709.8, kInf},
    {-0x1.6232bdd7abcd2p+9, 0x1.000000000007cp-1022},
    {-0x1.74385446d71c3p+9, 0x0.0000000000001p-1022},
    {-0x1.74910d52d3051p+9, 0x0.0000000000001p-1022},  // the last that does not underflow
    {-0x1.74910d52d3052p+9, 0.0},
    {-0x1.62p+9, 0x1.7c8ab2288c9abp-1022},
    {0x1.62p+9, 0x1.586f6bf260cf1p+1021},
    {0x1.56e1fc2f8f359p-997, 1.0},
    {-0x1.56e1fc2f8f359p-997, 1.0},
    {0x1p-54, 1.0},
    {-0x1.10476b2107dp-11, 0x1.ffbbf2ab63c86p-1},  // the meter release at 44.1 kHz
    {-0x1.6c16c16c16c17p-17, 0x1.fffe93e9c008p-1},  // the detector release at 96 kHz
    {kInf, kInf},
    {-kInf, 0.0},
};

const Case kExp2Cases[] = {
    {0.0, 1.0},
    {0x1p+0, 2.0},
    {-0x1p+0, 0.5},
    {0x1.ff8p+9, 0x1p+1023},
    {0x1.fffffffffffffp+9, 0x1.ffffffffffd3ap+1023},
    {1024.0, kInf},
    {-0x1.ffp+9, 0x1p-1022},
    {-0x1.ff4p+9, 0x0.b504f333f9de6p-1022},
    {-0x1.0c8p+10, 0x0.0000000000001p-1022},  // -1074
    {-0x1.0cap+10, 0x0.0000000000001p-1022},  // -1074.5
    {-0x1.0ccp+10, 0.0},  // -1075: half the smallest subnormal, to even
    {-0x1.0dp+10, 0.0},
    {0x1.fep+9, 0x1p+1020},
    {-0x1.fep+9, 0x1p-1020},
    {0x1.5555555555555p-3, 0x1.1f59ac3c7d6cp+0},  // the gain at a detected level of -4
    {-0x1.8aaaaaaaaaaabp+2, 0x1.c823e074ec128p-7},
    {-0x1p-1, 0x1.6a09e667f3bcdp-1},
    {0x1p-60, 1.0},
    {kInf, kInf},
    {-kInf, 0.0},
};

TEST(ChainMath, EdgesAreWithinOneUlpOfTheCorrectlyRoundedResult) {
  for (const Case& c : kLogCases) expectFaithful(chainLog, "chainLog", c);
  for (const Case& c : kExpCases) expectFaithful(chainExp, "chainExp", c);
  for (const Case& c : kExp2Cases) expectFaithful(chainExp2, "chainExp2", c);
}

TEST(ChainMath, ExactResultsAreExact) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(chainLog(1.0)), 0u);  // +0, not -0
  EXPECT_EQ(chainExp(0.0), 1.0);
  EXPECT_EQ(chainExp2(0.0), 1.0);
  for (int k = -1074; k <= 1023; ++k)
    EXPECT_EQ(chainExp2(k), std::ldexp(1.0, k)) << k;
}

TEST(ChainMath, NotANumberWhereTheLogarithmHasNoValue) {
  for (double x : {-0x0.0000000000001p-1022, -1.0, -kInf, kNaN, -kNaN})
    EXPECT_TRUE(std::isnan(chainLog(x))) << x;
  EXPECT_TRUE(std::isnan(chainExp(kNaN)));
  EXPECT_TRUE(std::isnan(chainExp2(kNaN)));
}
}  // namespace
