// One sample far beyond any signal (a filter upstream blowing up, a corrupt
// sample) costs milliseconds of offset, not minutes; within +-2 the centring
// stage is exactly what it always was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "tests/effect/effect_host.h"

namespace {
struct Switches {
  const char* name;
  float preCompression;  // 0 runs the stage, 1 skips it
  float preFilter;
  float mono;
};

constexpr Switches kDefaults{"defaults", 0, 0, 0};
constexpr Switches kNoPreFilter{"no pre-filter", 0, 1, 0};
constexpr Switches kPreFilterAlone{"pre-filter alone, stereo", 1, 0, 1};
constexpr Switches kCentringAlone{"centring alone, stereo", 1, 1, 1};

void setSwitches(EffectInstance& instance, const Switches& s, float bypass = 0.0f) {
  instance.setSwitches(s.preCompression, s.preFilter, s.mono, bypass);
}

// ---- one huge sample in a tone -----------------------------------------------

constexpr double kRates[] = {44100.0, 48000.0, 96000.0};
// A 1 kHz tone fills every 10 ms window with whole periods at these rates, so
// whatever mean a window keeps is offset.
constexpr double kToneHz = 1000.0;
constexpr double kToneAmplitude = 0.5;
constexpr double kLeadInSeconds = 0.1;
constexpr double kWatchSeconds = 0.5;
constexpr double kWindowSeconds = 0.010;
constexpr double kMeanLimit = 0.02;

constexpr double kMagnitudes[] = {1e3, 1e5, 1e30, DBL_MAX};
// Through the pre-filter a sample A would ring as -0.1 A 0.9^n, beyond full
// scale for log(0.07 A) / log(1 / 0.9) frames: about 630 for 1e30, 6700 for
// the largest double. The filter's states keep no more of it than their reach,
// so those cases recover as fast as the others.
constexpr Switches kChainRuns[] = {kDefaults, kNoPreFilter, kPreFilterAlone, kCentringAlone};
// From this long after the sample on, every window's mean is within the limit.
constexpr double kQuietAfterSeconds = 0.025;

std::size_t framesOf(double seconds, double rate) {
  return static_cast<std::size_t>(std::lround(seconds * rate));
}

// The largest magnitude of a window mean of the channel among the windows that
// start at or after the given frame.
double worstMeanFrom(const std::vector<double>& channel, std::size_t from, std::size_t window) {
  std::vector<double> sums(channel.size() + 1, 0.0);
  for (std::size_t i = 0; i < channel.size(); ++i) sums[i + 1] = sums[i] + channel[i];
  double worst = 0.0;
  for (std::size_t start = from; start + window <= channel.size(); ++start)
    worst = std::max(worst, std::fabs(sums[start + window] - sums[start]) / double(window));
  return worst;
}

TEST(CentringReach, OneHugeSampleOffsetsTheOutputForMillisecondsOnly) {
  for (const double magnitude : kMagnitudes) {
    for (const Switches& switches : kChainRuns) {
      for (const double rate : kRates) {
        EffectInstance instance(static_cast<float>(rate));
        setSwitches(instance, switches);
        const std::size_t spike = framesOf(kLeadInSeconds, rate);
        const std::size_t frames = spike + framesOf(kWatchSeconds, rate);
        std::vector<double> left(frames), right(frames);
        for (std::size_t i = 0; i < frames; ++i)
          left[i] = right[i] = kToneAmplitude * std::sin(2.0 * std::numbers::pi * kToneHz *
                                                         static_cast<double>(i) / rate);
        left[spike] = magnitude;
        const auto out = instance.process(left, right);
        const std::size_t quiet = spike + framesOf(kQuietAfterSeconds, rate);
        const std::size_t window = framesOf(kWindowSeconds, rate);
        for (int channel = 0; channel < 2; ++channel)
          EXPECT_LT(worstMeanFrom(out[channel], quiet, window), kMeanLimit)
              << magnitude << ", " << switches.name << ", " << rate << " Hz, channel "
              << channel;
      }
    }
  }
}

// ---- inputs within +-2 -------------------------------------------------------

// Signals within +-2 chosen to drive the working values to their extremes: the
// pre-filter's worst step (a long +2, then -2, gives -4), full-scale squares
// and alternations, noise, channels apart, slow ramps, near silence (where
// pre-compression gains most). Integer arithmetic only, so both builds see the
// same samples.
struct Corpus {
  std::vector<double> left, right;
};

Corpus plusMinusTwo() {
  Corpus c;
  auto add = [&c](double l, double r) {
    c.left.push_back(l);
    c.right.push_back(r);
  };
  for (int i = 0; i < 400; ++i) add(i % 2 ? -2.0 : 2.0, i % 2 ? -2.0 : 2.0);
  for (int hold = 0; hold < 3; ++hold) {
    for (int i = 0; i < 1500; ++i) add(2.0, 2.0);
    for (int i = 0; i < 1500; ++i) add(-2.0, -2.0);
  }
  for (int i = 0; i < 1000; ++i) add((i / 32) % 2 ? -2.0 : 2.0, (i / 7) % 2 ? 2.0 : -2.0);
  std::uint64_t state = 0x9e3779b97f4a7c15u;
  auto uniform = [&state] {  // in [-2, 2], 53 bits from a linear congruence
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state >> 11) * 0x1p-53 * 4.0 - 2.0;
  };
  // Two draws per frame, right channel first: the order of two calls in one
  // argument list is the compiler's choice (GCC and clang differ), and the
  // digest below was taken with this one.
  auto addDrawn = [&](double scale) {
    const double right = uniform() * scale;
    const double left = uniform() * scale;
    add(left, right);
  };
  for (int i = 0; i < 3000; ++i) addDrawn(1.0);
  for (int i = 0; i < 1000; ++i) add(2.0, -2.0);
  for (int i = 0; i < 1000; ++i) add(-2.0, 2.0);
  for (int i = 0; i < 1000; ++i) add(-2.0 + i * 0.004, 2.0 - i * 0.004);
  for (int i = 0; i < 2000; ++i) addDrawn(0.0004);
  for (int i = 0; i < 200; ++i) add(i % 3 ? 2.0 : -2.0, 0.0);
  return c;
}

constexpr double kWorkingLimit = 4.0;  // what +-2 can make of a working value

// White-box: the working value that reaches the centring stage is the output
// before centring plus the midpoint just subtracted. While it and the
// pre-filter's states stay short of their reaches, both stages compute exactly
// what they did before the reaches existed.
TEST(CentringReach, NoWorkingValueOfAnInputWithinTwoComesNearTheReach) {
  const Corpus corpus = plusMinusTwo();
  double largest = 0.0, filterLargest = 0.0;
  for (const double rate : {22050.0, 48000.0, 192000.0}) {
    for (int switches = 0; switches < 16; ++switches) {
      EffectInstance instance(static_cast<float>(rate));
      instance.setSwitches(switches & 1, (switches >> 1) & 1, (switches >> 2) & 1,
                           (switches >> 3) & 1);
      const ChainState& chain = instance.effect->chain;
      double in[2], out[2];
      double* inputs[] = {&in[0], &in[1]};
      double* outputs[] = {&out[0], &out[1]};
      for (std::size_t i = 0; i < corpus.left.size(); ++i) {
        in[0] = corpus.left[i];
        in[1] = corpus.right[i];
        instance.aeffect->processDoubleReplacing(instance.aeffect, inputs, outputs, 1);
        const double left = chain.signalLeft + (chain.runningMaxLeft + chain.runningMinLeft) * 0.5;
        const double right =
            chain.signalRight + (chain.runningMaxRight + chain.runningMinRight) * 0.5;
        largest = std::max({largest, std::fabs(left), std::fabs(right)});
        filterLargest = std::max({filterLargest, std::fabs(chain.preFilterPrevInLeft),
                                  std::fabs(chain.preFilterPrevOutLeft),
                                  std::fabs(chain.preFilterPrevInRight),
                                  std::fabs(chain.preFilterPrevOutRight)});
      }
    }
  }
  EXPECT_LE(largest, kWorkingLimit * (1.0 + 1e-12));
  EXPECT_LT(largest, kCentringReach);
  EXPECT_LE(filterLargest, kWorkingLimit * (1.0 + 1e-12));
  EXPECT_LT(filterLargest, kPreFilterReach);
  EXPECT_GT(filterLargest, 0.99 * kWorkingLimit);
  // A corpus that stayed small would prove nothing about the margin.
  EXPECT_GT(largest, 0.99 * kWorkingLimit);
}

// The chain as it was before the reach, bit for bit, over the same corpus: a
// digest of every output sample. Without pre-compression the output path
// takes only sums, products, maxima and minima, so both builds give these bits.
std::uint64_t digest(std::uint64_t hash, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int byte = 0; byte < 8; ++byte) {
    hash ^= (bits >> (8 * byte)) & 0xff;
    hash *= 0x100000001b3u;
  }
  return hash;
}

TEST(CentringReach, WithinTwoTheOutputIsTheOneBeforeTheReach) {
  const Corpus corpus = plusMinusTwo();
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const double rate : {44100.0, 96000.0}) {
    for (const Switches& s : {kPreFilterAlone, kCentringAlone, Switches{"pre-filter, mono", 1, 0, 0},
                              Switches{"mono alone", 1, 1, 0}}) {
      EffectInstance instance(static_cast<float>(rate));
      setSwitches(instance, s);
      const auto out = instance.process(corpus.left, corpus.right);
      for (std::size_t i = 0; i < corpus.left.size(); ++i)
        hash = digest(digest(hash, out[0][i]), out[1][i]);
    }
  }
  EXPECT_EQ(hash, 5775963096004319124u);
}
}  // namespace
