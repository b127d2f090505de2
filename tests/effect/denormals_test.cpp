// Subnormal numbers are flushed while the chain runs: results outside the
// subnormal range stay as they are, and decaying states reach exactly 0
// instead of lingering in subnormals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "effect/chain_factors.h"
#include "platform/os/denormals.h"
#include "tests/effect/effect_host.h"

namespace {
bool isSubnormal(double x) { return std::fpclassify(x) == FP_SUBNORMAL; }

// The chain's own kinds of arithmetic on normal values.
double mix(double x) {
  return std::exp(-1.01 / (x * x)) * x + std::log(x) / std::numbers::ln2 * 6.0 +
         std::pow(2.0, x / 6.0) - 0.9 * x;
}

TEST(FlushDenormals, NormalResultsAreUnchanged) {
  const double inputs[] = {0.001, 0.044, 0.25, 0.5, 0.7071, 1.0, 1.7, 44.1, 1944.81, 1e300, 3e-300};
  for (const double x : inputs) {
    const double plain = mix(x);
    double flushed = 0.0;
    {
      const ScopedFlushDenormals guard;
      volatile double v = x;
      flushed = mix(v);
    }
    EXPECT_EQ(std::memcmp(&plain, &flushed, sizeof(double)), 0) << x;
  }
}

// Unflushed, this envelope would never get there: the smallest subnormal times
// a factor above one half rounds back to itself.
TEST(FlushDenormals, MeterDecayReachesZeroWithoutSubnormals) {
  volatile double factor = chainFactorsFor(44100.0).meterRelease;
  double x = 1.0;
  int steps = 0;
  {
    const ScopedFlushDenormals guard;
    while (x != 0.0 && steps < 2000000) {
      x = x * factor;
      ASSERT_FALSE(isSubnormal(x)) << steps;
      ++steps;
    }
  }
  EXPECT_EQ(x, 0.0);
  EXPECT_GT(steps, 1300000);
}

TEST(FlushDenormals, CallersSettingComesBack) {
  volatile double smallest = std::numeric_limits<double>::min();
  { const ScopedFlushDenormals guard; }
  EXPECT_TRUE(isSubnormal(smallest / 2.0));
}

// At 1 kHz the meters release in a few hundred frames, so silence drives their
// envelopes and the pre-filter's states down through the whole range quickly.
TEST(FlushDenormals, SilentChainStatesReachExactlyZero) {
  EffectInstance instance(1000.0f);
  instance.process(constant(0.8, 64), constant(-0.6, 64));
  const ChainState& chain = instance.effect->chain;
  for (int i = 0; i < 20000; ++i) {
    instance.frame(0.0, 0.0);
    const double states[] = {chain.inputEnvelopeLeft, chain.inputEnvelopeRight,
                             chain.outputEnvelopeLeft, chain.outputEnvelopeRight,
                             chain.preFilterPrevOutLeft, chain.preFilterPrevOutRight};
    for (const double s : states) ASSERT_FALSE(isSubnormal(s)) << "frame " << i;
  }
  EXPECT_EQ(chain.inputEnvelopeLeft, 0.0);
  EXPECT_EQ(chain.outputEnvelopeRight, 0.0);
  EXPECT_EQ(chain.preFilterPrevOutLeft, 0.0);
  EXPECT_EQ(chain.inputLevelLeft, -43.0);
}
}  // namespace
