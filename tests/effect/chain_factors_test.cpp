// The values the chain derives from the sample rate, and the pre-filter's
// corner, from its response and measured with sines through the plug-in.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "effect/chain_factors.h"
#include "tests/effect/effect_host.h"

namespace {
struct RateCase {
  double sampleRate;
  double releaseBase;
  double meterRelease;
  double detectorRelease;
  double centringStep;
  double corner;  // half-power frequency of the pre-filter
};

const RateCase kRates[] = {
    {44100.0, 1944.81, 0.9994808, 0.9999486, 0.00441, 669.5},
    {48000.0, 2304.0, 0.9995617, 0.9999566, 0.0048, 728.7},
    {96000.0, 9216.0, 0.9998904, 0.9999891, 0.0096, 1457.3},
};

TEST(ChainFactors, DerivedValuesOfTheCommonRates) {
  for (const RateCase& c : kRates) {
    SCOPED_TRACE(c.sampleRate);
    const ChainFactors f = chainFactorsFor(c.sampleRate);
    EXPECT_NEAR(f.releaseBase, c.releaseBase, 1e-9);
    EXPECT_NEAR(f.meterRelease, c.meterRelease, 5e-8);
    EXPECT_NEAR(f.detectorRelease, c.detectorRelease, 5e-8);
    EXPECT_NEAR(f.centringStep, c.centringStep, 1e-15);
  }
  // The meters' and the detector's fall in level per second at 44.1 kHz.
  EXPECT_NEAR(-chain::level(chainFactorsFor(44100.0).meterRelease) * 44100.0, 198.2, 0.05);
  EXPECT_NEAR(-chain::level(chainFactorsFor(44100.0).detectorRelease) * 44100.0, 19.63, 0.005);
}

TEST(ChainFactors, ZeroRateMeansNoReleaseAndNoStep) {
  const ChainFactors f = chainFactorsFor(0.0);
  EXPECT_EQ(f.releaseBase, 0.0);
  EXPECT_EQ(f.meterRelease, 0.0);
  EXPECT_EQ(f.detectorRelease, 0.0);
  EXPECT_EQ(f.centringStep, 0.0);
}

TEST(ChainFactors, LevelScaleIsSixPerDoubling) {
  EXPECT_EQ(chain::level(1.0), 0.0);
  EXPECT_NEAR(chain::level(0.5), -6.0, 1e-14);
  EXPECT_NEAR(chain::level(0.25), -12.0, 1e-14);
  EXPECT_NEAR(chain::level(1.7), 4.5932, 1e-4);
  EXPECT_EQ(chain::level(0.0), -std::numeric_limits<double>::infinity());
}

// The plug-in's pre-filter, as its impulse response: the state y1 after each
// frame of a unit impulse. The pole at 0.9 leaves nothing after 600 frames.
std::vector<double> preFilterImpulseResponse(double sampleRate) {
  EffectInstance instance(static_cast<float>(sampleRate));
  instance.setSwitches(1, 0, 1, 1);
  std::vector<double> h;
  for (int i = 0; i < 600; ++i) {
    instance.frame(i == 0 ? 1.0 : 0.0, 0.0);
    h.push_back(instance.effect->chain.preFilterPrevOutLeft);
  }
  return h;
}

// |H|² at a frequency, from the impulse response.
double preFilterPower(const std::vector<double>& h, double frequency, double sampleRate) {
  const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
  std::complex<double> sum = 0.0;
  for (std::size_t n = 0; n < h.size(); ++n) sum += h[n] * std::polar(1.0, -w * double(n));
  return std::norm(sum);
}

double halfPowerFrequency(double sampleRate) {
  const std::vector<double> h = preFilterImpulseResponse(sampleRate);
  double low = 1.0, high = sampleRate / 2.0;
  for (int i = 0; i < 100; ++i) {
    const double mid = (low + high) / 2.0;
    (preFilterPower(h, mid, sampleRate) < 0.5 ? low : high) = mid;
  }
  return low;
}

TEST(PreFilter, HalfPowerCornerFromTheResponse) {
  for (const RateCase& c : kRates) EXPECT_NEAR(halfPowerFrequency(c.sampleRate), c.corner, 0.05);
  const double at100 = preFilterPower(preFilterImpulseResponse(44100.0), 100.0, 44100.0);
  EXPECT_NEAR(10.0 * std::log10(at100), -17.0, 0.05);
}

// The filter's output of each frame is its state y1 right after the frame.
double measuredGain(double frequency, double sampleRate) {
  EffectInstance instance(static_cast<float>(sampleRate));
  instance.setSwitches(1, 0, 1, 1);
  const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
  const std::size_t frames = static_cast<std::size_t>(sampleRate / 2);
  std::vector<double> sine(frames);
  for (std::size_t i = 0; i < frames; ++i) sine[i] = 0.5 * std::sin(w * double(i));
  double peak = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    instance.frame(sine[i], 0.0);
    const double y = instance.effect->chain.preFilterPrevOutLeft;
    if (i > frames / 2) peak = std::max(peak, std::fabs(y));
  }
  return peak / 0.5;
}

TEST(PreFilter, SineAtTheCornerPassesAtHalfPower) {
  EXPECT_NEAR(measuredGain(669.5, 44100.0), std::sqrt(0.5), 0.002);
  EXPECT_NEAR(measuredGain(1457.3, 96000.0), std::sqrt(0.5), 0.002);
  EXPECT_NEAR(20.0 * std::log10(measuredGain(100.0, 44100.0)), -17.0, 0.05);
}
}  // namespace
