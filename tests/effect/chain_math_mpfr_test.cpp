// The chain's functions against GNU MPFR over their whole range and, densely,
// where the chain uses them: the error, in units in the last place of the exact
// result, stays below 1 everywhere. The count per function is 1,000,000;
// PQ_CHAIN_MATH_ARGUMENTS sets another (a run by hand uses 10,000,000).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "effect/chain_math.h"

namespace {
using Reference = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Draw = std::function<double(std::mt19937_64&)>;

struct Worst {
  double ulps = 0.0;
  double x = 0.0;
};

long argumentCount() {
  const char* text = std::getenv("PQ_CHAIN_MATH_ARGUMENTS");
  const long n = text != nullptr ? std::atol(text) : 0;
  return n > 0 ? n : 1000000;
}

// The distance of y from the exact f(x), in units of the last place of the
// double grid at f(x) (whose spacing is 2^-1074 among the subnormals). A result
// beyond the largest double counts as exact when y is the infinity it rounds to.
double ulpError(Reference f, double x, double y, mpfr_t exact, mpfr_t diff) {
  mpfr_set_d(diff, x, MPFR_RNDN);
  f(exact, diff, MPFR_RNDN);
  if (mpfr_nan_p(exact)) return std::isnan(y) ? 0.0 : INFINITY;
  if (mpfr_inf_p(exact) || std::isinf(y)) {
    if (!std::isinf(y)) return INFINITY;
    if (mpfr_inf_p(exact)) return (y > 0) == (mpfr_sgn(exact) > 0) ? 0.0 : INFINITY;
    return mpfr_cmp_d(exact, 0x1.fffffffffffffp+1023) > 0 ? 0.0 : INFINITY;
  }
  if (mpfr_zero_p(exact)) return y == 0.0 ? 0.0 : INFINITY;
  const long e = std::max(mpfr_get_exp(exact) - 53, -1074L);
  mpfr_sub_d(diff, exact, y, MPFR_RNDN);
  mpfr_abs(diff, diff, MPFR_RNDN);
  mpfr_mul_2si(diff, diff, -e, MPFR_RNDN);
  return mpfr_get_d(diff, MPFR_RNDU);
}

Worst measureRange(double (*ours)(double), Reference f, const std::vector<Draw>& draws,
                   long count, std::uint64_t seed) {
  mpfr_t exact, diff;
  mpfr_init2(exact, 160);
  mpfr_init2(diff, 1300);  // holds y - f(x) exactly across the whole range
  std::mt19937_64 generator(seed);
  Worst worst;
  for (long i = 0; i < count; ++i) {
    const double x = draws[i % draws.size()](generator);
    const double ulps = ulpError(f, x, ours(x), exact, diff);
    if (!(ulps <= worst.ulps)) worst = {ulps, x};
  }
  mpfr_clears(exact, diff, nullptr);
  mpfr_free_cache();
  return worst;
}

// The arguments shared out over the processor's threads.
Worst measure(double (*ours)(double), Reference f, const std::vector<Draw>& draws) {
  const long count = argumentCount();
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<Worst> worst(threads);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      worst[t] = measureRange(ours, f, draws, count / threads + (t < count % threads), 1234 + t);
    });
  for (auto& thread : pool) thread.join();
  mpfr_free_cache2(MPFR_FREE_GLOBAL_CACHE);
  return *std::max_element(worst.begin(), worst.end(),
                           [](const Worst& a, const Worst& b) { return a.ulps < b.ulps; });
}

// A double whose bit pattern is uniform between those of 0 and limit, with a
// random sign when asked.
Draw uniformBits(double limit, bool signed_) {
  return [=](std::mt19937_64& g) {
    std::uniform_int_distribution<std::uint64_t> bits(0, std::bit_cast<std::uint64_t>(limit));
    const double x = std::bit_cast<double>(bits(g));
    return signed_ && (g() & 1) ? -x : x;
  };
}

Draw uniform(double low, double high) {
  return [=](std::mt19937_64& g) { return std::uniform_real_distribution<double>(low, high)(g); };
}

// Magnitudes spread evenly over the decades from 10^low to 10^high.
Draw decades(double low, double high, double sign) {
  return [=](std::mt19937_64& g) {
    return sign * std::pow(10.0, std::uniform_real_distribution<double>(low, high)(g));
  };
}

void report(const char* name, const Worst& w) {
  std::printf("%s: %ld arguments, largest error %.4f ulp at %a\n", name, argumentCount(), w.ulps,
              w.x);
  EXPECT_LT(w.ulps, 1.0) << name << " at " << std::hexfloat << w.x;
}

TEST(ChainMathMpfr, LogarithmIsFaithful) {
  const std::vector<Draw> draws = {
      uniformBits(0x1.fffffffffffffp+1023, false),
      decades(-12.0, 3.0, 1.0),  // the envelopes the levels are taken of
      uniform(1.0 - 0x1p-6, 1.0 + 0x1p-6),
      uniform(0.5, 2.0),
  };
  report("chainLog", measure(chainLog, mpfr_log, draws));
}

TEST(ChainMathMpfr, ExponentialIsFaithful) {
  const std::vector<Draw> draws = {
      uniformBits(746.0, true),
      uniform(-745.2, 709.8),
      decades(-9.0, 1.0, -1.0),  // the release factors' exponents
      uniform(-1.0, 1.0),
  };
  report("chainExp", measure(chainExp, mpfr_exp, draws));
}

TEST(ChainMathMpfr, PowerOfTwoIsFaithful) {
  const std::vector<Draw> draws = {
      uniformBits(1080.0, true),
      uniform(-1080.0, 1024.0),
      uniform(-7.0, 7.0),  // the pre-compression's gains
      uniform(-7.0, 7.0),
  };
  report("chainExp2", measure(chainExp2, mpfr_exp2, draws));
}
}  // namespace
