// The chain's own natural logarithm, exponential and power of two: within one
// unit in the last place of the exact result over the whole double range, in
// plain double arithmetic with no fused multiply-add, so that every build on
// every thread gets the same bits. The C libraries differ in their last bits,
// and the Windows one computes on the x87 unit, whose precision the calling
// thread sets.
//
// The bodies are inline on purpose: a double returned from an out-of-line call
// travels through the x87 stack on i686, and the chain calls these every frame.
// The tables live in chain_math.cpp.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace chain_math_detail {
struct PowerStep {
  double hi, lo;  // 2^(j/64), and the rest of it
};
struct LogStep {
  double centre;  // of the step's mantissas, 10 bits long
  double factor;  // about 1/centre, 10 bits long
  double offset;  // centre * factor - 1, exactly
  double logHi, logLo;  // -log(factor): a multiple of 2^-43, and the rest
};
inline constexpr int kPowerSteps = 64;
inline constexpr int kLogSteps = 256;
extern const PowerStep kPowerTable[kPowerSteps];
extern const LogStep kLogTable[kLogSteps];

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Adding and subtracting it rounds a double below 2^51 to an integer.
inline constexpr double kRoundingShift = 0x1.8p52;
// Likewise to a multiple of 1/64, for a double below 2^45; the multiple n/64
// leaves n in the low bits of the sum, as kRoundingShift leaves an integer.
inline constexpr double kStepShift = 0x1.8p46;

inline double fromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
inline std::uint64_t toBits(double x) { return std::bit_cast<std::uint64_t>(x); }
inline std::uint32_t highWord(double x) { return static_cast<std::uint32_t>(toBits(x) >> 32); }
// 2^k for k from -1022 to 1023, made without a 64-bit bit pattern: on i686
// that pattern is written to memory in two halves and read back whole, which
// the processor cannot forward, and the stall cost more than the rest of the
// function. Outside the floats' range, a product of two exact table powers.
inline constexpr int kFineSteps = 64;
inline constexpr auto kCoarsePowers = [] {
  std::array<double, 32> p{};
  for (int i = 0; i < 32; ++i) p[i] = std::bit_cast<double>(std::uint64_t(64 * i + 1) << 52);
  return p;
}();
inline constexpr auto kFinePowers = [] {
  std::array<double, kFineSteps> p{};
  for (int j = 0; j < kFineSteps; ++j) p[j] = std::bit_cast<double>(std::uint64_t(j + 1023) << 52);
  return p;
}();
// Within the range of floats, the float's 32-bit pattern travels whole (a
// normal float: widening it is exact, flushing or not).
inline double powerOfTwo(int k) {
  if (k >= -126 && k <= 127)
    return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(k + 127) << 23));
  const int n = k + 1022;
  return kCoarsePowers[n >> 6] * kFinePowers[n & (kFineSteps - 1)];
}

// y * 2^k for y near [1, 2) and k from -1090 to 1024. In the normal range the
// product is exact; below it the one rounding is the step into the subnormals.
inline double scaled(double y, int k) {
  if (k > 1023) return y * powerOfTwo(1023) * powerOfTwo(k - 1023);
  if (k < -1022) return y * powerOfTwo(k + 64) * powerOfTwo(-64);
  return y * powerOfTwo(k);
}

// The integer n that x * 64 or x * 64 / ln2 was rounded to by adding
// kRoundingShift: it sits in the low bits of the sum.
inline std::int32_t roundedInteger(double shiftedSum) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(toBits(shiftedSum)));
}

// 2^(n/64) * (1 + q): the table step times the reduced power.
inline double fromSteps(std::int32_t n, double q) {
  const PowerStep& s = kPowerTable[n & (kPowerSteps - 1)];
  return scaled(s.hi + (s.hi * q + s.lo), n >> 6);
}

// log(1 + r) - r for |r| <= 0.003, from its series through r^8.
// The polynomials are taken in pairs of terms (Estrin's scheme) rather than
// one term after another: a shorter chain of dependent operations.
inline double logSeriesTail(double r) {
  const double r2 = r * r;
  const double r4 = r2 * r2;
  return r2 * ((-0.5 + r * (1.0 / 3)) + r2 * (-0.25 + r * 0.2) +
               r4 * ((-1.0 / 6 + r * (1.0 / 7)) - r2 * 0.125));
}

// log(1 + r) for |r| up to a little over 2^-7, where r = x - 1 is exact.
inline double logNearOne(double r) {
  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double tail = (-0.5 + r * (1.0 / 3)) + r2 * (-0.25 + r * 0.2) +
                      r4 * ((-1.0 / 6 + r * (1.0 / 7)) + r2 * (-0.125 + r * (1.0 / 9)));
  return r + r2 * tail;
}

// Upper halves of bit patterns.
inline constexpr std::uint32_t kNearOneLow = 0x3FEFC000;  // 1 - 2^-7
inline constexpr std::uint32_t kNearOneHigh = 0x3FF02000;  // up to 1 + 2^-7 and a little
inline constexpr std::uint32_t kLogOffsetHigh = 0x3FE6A000;  // 181/256, about 1/sqrt(2)
inline constexpr std::uint32_t kSmallestNormalHigh = 0x00100000;
inline constexpr std::uint32_t kInfinityHigh = 0x7FF00000;
inline constexpr double kLn2Hi = 0x1.62e42fefa38p-1;  // 42 bits: e * kLn2Hi is exact
inline constexpr double kLn2Lo = 0x1.ef35793c7673p-45;
}  // namespace chain_math_detail

// e^x.
inline double chainExp(double x) {
  using namespace chain_math_detail;
  if (!(x > -708.0 && x < 708.0)) {
    if (x != x) return x + x;
    if (x > 709.8) return kInfinity;
    if (x < -745.2) return 0.0;
  }
  // x = n ln2/64 + r with |r| <= ln2/128; the high part of ln2/64 has 35 bits,
  // so n times it is exact for every n this range gives.
  constexpr double kStepsPerUnit = 0x1.71547652b82fep+6;  // 64 / ln 2
  constexpr double kStepHi = 0x1.62e42fefcp-7;
  constexpr double kStepLo = -0x1.c610ca86c3899p-43;
  const double shiftedSum = x * kStepsPerUnit + kRoundingShift;
  const double n = shiftedSum - kRoundingShift;
  const double r = (x - n * kStepHi) - n * kStepLo;
  const double r2 = r * r;
  const double q = r + r2 * ((0.5 + r * (1.0 / 6)) + r2 * (1.0 / 24 + r * (1.0 / 120)) +
                             (r2 * r2) * (1.0 / 720));
  return fromSteps(roundedInteger(shiftedSum), q);
}

// 2^x.
inline double chainExp2(double x) {
  using namespace chain_math_detail;
  if (!(x > -1020.0 && x < 1020.0)) {
    if (x != x) return x + x;
    if (x >= 1024.0) return kInfinity;
    if (x < -1080.0) return 0.0;
  }
  // x = n/64 + r exactly, |r| <= 1/128; 2^r - 1 from its series in r ln 2.
  // Adding kStepShift rounds x to a multiple of 1/64 straight away, as scaling
  // by 64 first and rounding to an integer would, one multiplication sooner.
  const double shiftedSum = x + kStepShift;
  const double r = x - (shiftedSum - kStepShift);
  constexpr double c1 = 0x1.62e42fefa39efp-1, c2 = 0x1.ebfbdff82c58fp-3,
                   c3 = 0x1.c6b08d704a0cp-5, c4 = 0x1.3b2ab6fba4e77p-7,
                   c5 = 0x1.5d87fe78a6731p-10, c6 = 0x1.430912f86c787p-13;
  const double r2 = r * r;
  const double q = r * ((c1 + r * c2) + r2 * (c3 + r * c4) + (r2 * r2) * (c5 + r * c6));
  return fromSteps(roundedInteger(shiftedSum), q);
}

// The natural logarithm: log(0) = -inf, log of a negative = NaN.
//
// Everything it needs of x's bits lies in their upper half: on i686 that is
// one register, where the whole pattern would take two and a detour through
// memory to come back to the SSE unit.
inline double chainLog(double x) {
  using namespace chain_math_detail;
  std::uint32_t high = highWord(x);
  double normal = x;
  int exponentBias = 0;
  if (high - kSmallestNormalHigh >= kInfinityHigh - kSmallestNormalHigh) {
    if (x == 0.0) return -kInfinity;
    if (x != x) return x + x;
    if (high >> 31) return std::numeric_limits<double>::quiet_NaN();
    if (x == kInfinity) return x;
    normal = x * 0x1p52;  // a subnormal, made normal
    high = highWord(normal);
    exponentBias = -52;
  }
  if (high - kNearOneLow <= kNearOneHigh - kNearOneLow) return logNearOne(x - 1.0);

  // x = 2^e * m with m in [181/256, 181/128); the step of m gives a factor f
  // near 1/m, and log x = e ln2 - log f + log(1 + r) with r = m f - 1. m lies
  // within a step's half width of the step's centre c, so m - c is exact and
  // at most 43 bits long, and times the 10-bit factor exact again: r is that
  // product plus the table's exact c f - 1, and the product is all of r that
  // the long sum needs.
  const std::uint32_t shifted = high - kLogOffsetHigh;
  const LogStep& s = kLogTable[(shifted >> 12) & (kLogSteps - 1)];
  const std::int32_t exponent = static_cast<std::int32_t>(shifted) >> 20;
  const double m = exponent < 1023 ? normal * powerOfTwo(-exponent)
                                   : normal * powerOfTwo(-512) * powerOfTwo(512 - exponent);
  const double rHi = (m - s.centre) * s.factor;
  const double r = rHi + s.offset;
  const double e = static_cast<double>(exponent + exponentBias);

  // e ln2hi - log f is exact: both are multiples of 2^-43 below 2^10. Adding
  // rHi rounds, and the error is kept; outside the path near 1, |b| is
  // never below |rHi|, which is what the short form of that needs.
  const double b = e * kLn2Hi + s.logHi;
  const double sum = b + rHi;
  const double sumError = (b - sum) + rHi;
  // The series comes last: it is the end of the longest chain of operations.
  const double small = (sumError + e * kLn2Lo) + (s.logLo + s.offset);
  return sum + (small + logSeriesTail(r));
}
