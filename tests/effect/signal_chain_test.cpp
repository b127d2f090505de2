// The per-frame chain through processDoubleReplacing, stage by stage: each test
// switches off what would hide the stage it looks at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "tests/effect/effect_host.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SignalChain, SilenceAfterOpenGivesSilenceAndFloors) {
  EffectInstance instance;
  const auto out = instance.process(constant(0.0, 256), constant(0.0, 256));
  const ChainState& chain = instance.effect->chain;
  for (std::size_t i = 0; i < out[0].size(); ++i) {
    ASSERT_EQ(out[0][i], 0.0) << i;
    ASSERT_EQ(out[1][i], 0.0) << i;
  }
  EXPECT_EQ(chain.inputLevelLeft, -43.0);
  EXPECT_EQ(chain.inputLevelRight, -43.0);
  EXPECT_EQ(chain.outputLevelLeft, -43.0);
  EXPECT_EQ(chain.outputLevelRight, -43.0);
  // Silence lies below the detector's floor and is replaced by 0.044. Its level is 6 *
  // log2(0.044), about -27.04, and the gain is -3 minus the level, about 24.04. The output is
  // still 0, as the gain only multiplies.
  EXPECT_EQ(chain.detectorInput, 0.044);
  EXPECT_NEAR(chain.detectorLevel, -27.04, 0.005);
  EXPECT_NEAR(chain.preCompGain, 24.04, 0.005);
}

TEST(SignalChain, MetersStandAtTheFloorFromTheFirstFrame) {
  EffectInstance instance;
  instance.frame(0.0, 0.0);
  // Zero has no finite logarithm, so the level must already be held at -43 on the first frame.
  EXPECT_EQ(instance.effect->chain.inputLevelLeft, -43.0);
  EXPECT_EQ(instance.effect->chain.outputLevelRight, -43.0);
}

TEST(SignalChain, BypassPassesEveryInputExactly) {
  EffectInstance instance;
  instance.setSwitches(0, 0, 0, 1);
  // Values above full scale would show a clip, and the subnormals 5e-324 and 1e-310 would become 0
  // in any arithmetic that flushes them.
  const std::vector<double> left = {1.7, -3.0, kNaN, kInf, -kInf, 0.25, 1e300, -0.0, 5e-324};
  const std::vector<double> right = {-3.0, kNaN, 1.7, -kInf, 0.0, 1e-310, -2.5, kInf, 0.1};
  const auto out = instance.process(left, right);
  for (std::size_t i = 0; i < left.size(); ++i) {
    // Compared as bytes because NaN never equals itself and -0.0 equals 0.0.
    EXPECT_EQ(std::memcmp(&out[0][i], &left[i], sizeof(double)), 0) << i;
    EXPECT_EQ(std::memcmp(&out[1][i], &right[i], sizeof(double)), 0) << i;
  }
}

TEST(SignalChain, BypassPassesFloatsExactly) {
  EffectInstance instance;
  instance.setSwitches(0, 0, 0, 1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float tiny = std::numeric_limits<float>::denorm_min();
  const std::vector<float> left = {1.7f, -3.0f, nan, tiny, 0.1f};
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> right = {-3.0f, tiny, 1.7f, -inf, -0.0f};
  const auto out = instance.processFloat(left, right);
  for (std::size_t i = 0; i < left.size(); ++i) {
    EXPECT_EQ(std::memcmp(&out[0][i], &left[i], sizeof(float)), 0) << i;
    EXPECT_EQ(std::memcmp(&out[1][i], &right[i], sizeof(float)), 0) << i;
  }
}

struct SteadyLevel {
  double magnitude;
  double level;
};

TEST(SignalChain, SteadyMagnitudesGiveTheirLevels) {
  // A level is 6 * log2(magnitude), so each halving takes off 6: 0.5 gives -6 and 0.25 gives -12,
  // while 1.7 gives 6 * 0.76553, about 4.5932.
  const SteadyLevel cases[] = {{0.5, -6.0}, {0.25, -12.0}, {1.7, 4.5932}, {1.0, 0.0}};
  for (const SteadyLevel& c : cases) {
    SCOPED_TRACE(c.magnitude);
    EffectInstance instance;
    // With the bypass on, the output equals the input, so the output meters must show the same
    // levels.
    instance.setSwitches(0, 0, 0, 1);
    std::vector<double> alternating(512);
    for (std::size_t i = 0; i < alternating.size(); ++i)
      alternating[i] = i % 2 ? -c.magnitude : c.magnitude;
    // One channel alternates in sign and the other is constant: the meters follow the magnitude,
    // so both must read the same.
    instance.process(alternating, constant(c.magnitude, 512));
    const ChainState& chain = instance.effect->chain;
    EXPECT_NEAR(chain.inputLevelLeft, c.level, 1e-4);
    EXPECT_NEAR(chain.inputLevelRight, c.level, 1e-4);
    EXPECT_NEAR(chain.outputLevelLeft, c.level, 1e-4);
    EXPECT_NEAR(chain.outputLevelRight, c.level, 1e-4);
  }
}

TEST(SignalChain, NonFiniteInputCountsAsSilenceInTheMeters) {
  EffectInstance instance(0.0f);
  instance.setSwitches(1, 1, 1, 1);
  instance.frame(kNaN, -kInf);
  EXPECT_EQ(instance.effect->chain.inputEnvelopeLeft, 0.0);
  EXPECT_EQ(instance.effect->chain.inputLevelRight, -43.0);
}

// A fixed seed repeats the same sequence on every run.
std::vector<double> noise(std::size_t n, unsigned seed, double scale) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-scale, scale);
  std::vector<double> v(n);
  for (double& x : v) x = uniform(generator);
  return v;
}

TEST(SignalChain, MonoFromOpenKeepsBothOutputsEqual) {
  EffectInstance instance;
  // The channels differ in seed and scale, so equal outputs can only come from the mono stage.
  const auto out = instance.process(noise(4096, 1, 0.8), noise(4096, 2, 0.3));
  for (std::size_t i = 0; i < out[0].size(); ++i) ASSERT_EQ(out[0][i], out[1][i]) << i;
}

TEST(SignalChain, MonoOnANonFiniteSampleZeroesBothWorkingValues) {
  EffectInstance instance;
  // Mono on, pre-compression and pre-filter off. The detector input is tracked even though its
  // gain is not applied.
  instance.setSwitches(1, 1, 0, 0);
  for (const auto& [left, right] : {std::pair{kNaN, 0.5}, std::pair{0.5, kInf}}) {
    instance.frame(left, right);
    // With both working values at 0 the detector falls below its floor and takes 0.044. Had the
    // finite channel kept its 0.5, that would show here instead.
    EXPECT_EQ(instance.effect->chain.detectorInput, 0.044);
  }
}

TEST(SignalChain, MonoOffANonFiniteSampleZeroesOnlyItsChannel) {
  EffectInstance instance(0.0f);
  // The pre-filter is on because its previous inputs record the working value of each channel,
  // which makes the zeroing visible.
  instance.setSwitches(1, 0, 1, 0);
  instance.frame(kNaN, 0.5);
  EXPECT_EQ(instance.effect->chain.preFilterPrevInLeft, 0.0);
  EXPECT_EQ(instance.effect->chain.preFilterPrevInRight, 0.5);
}

TEST(SignalChain, CentringAloneBringsAConstantToZero) {
  EffectInstance instance;
  instance.setSwitches(1, 1, 1, 0);
  const auto out = instance.process(constant(0.5, 300), constant(0.5, 300));
  EXPECT_EQ(out[0][0], 0.25);
  for (std::size_t n = 1; n <= 300; ++n) {
    // The trackers start at 0, so frame 1 gives 0.5 minus the midpoint 0.25. The midpoint then
    // closes in by 0.002205 a frame: frame 114 still leaves 0.25 - 113 * 0.002205 = 0.000835, and
    // frame 115 would pass zero, so it stops at exactly 0.
    const double expected = n < 115 ? 0.25 - 0.002205 * double(n - 1) : 0.0;
    ASSERT_NEAR(out[0][n - 1], expected, 1e-12) << "frame " << n;
    ASSERT_EQ(out[1][n - 1], out[0][n - 1]) << "frame " << n;
  }
  EXPECT_GT(out[0][113], 0.0);
}

TEST(SignalChain, AlternatingTwoIsClippedToFullScale) {
  EffectInstance instance;
  instance.setSwitches(1, 1, 1, 0);
  std::vector<double> in(200);
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = i % 2 ? -2.0 : 2.0;
  const auto out = instance.process(in, in);
  for (std::size_t i = 0; i < in.size(); ++i) {
    ASSERT_EQ(out[0][i], i % 2 ? -1.0 : 1.0) << i;
    ASSERT_EQ(out[1][i], out[0][i]) << i;
  }
  // The output meter reads the signal after the clip: 1 gives level 0, where an unclipped 2 would
  // give 6.
  EXPECT_EQ(instance.effect->chain.outputLevelLeft, 0.0);
  EXPECT_EQ(instance.effect->chain.outputLevelRight, 0.0);
}

TEST(SignalChain, PreFilterStatesAfterFramesOfAConstant) {
  const double c = 0.3;
  for (const std::size_t n : {1u, 2u, 10u, 57u}) {
    SCOPED_TRACE(n);
    EffectInstance instance;
    instance.setSwitches(1, 0, 1, 0);
    instance.process(constant(c, n), constant(-c, n));
    const ChainState& chain = instance.effect->chain;
    // The first frame passes c whole, and each further frame of unchanged input multiplies the
    // output by 0.9: from 0.3 it is 0.27 after 2 frames and about 0.1162 after 10.
    EXPECT_NEAR(chain.preFilterPrevOutLeft, c * std::pow(0.9, double(n - 1)), 1e-15);
    EXPECT_NEAR(chain.preFilterPrevOutRight, -c * std::pow(0.9, double(n - 1)), 1e-15);
    EXPECT_EQ(chain.preFilterPrevInLeft, c);
    EXPECT_EQ(chain.preFilterPrevInRight, -c);
  }
}

TEST(SignalChain, PreFilterSwitchedOffKeepsItsStates) {
  EffectInstance instance;
  instance.setSwitches(1, 0, 1, 0);
  instance.process(constant(0.3, 5), constant(0.3, 5));
  const double held = instance.effect->chain.preFilterPrevOutLeft;
  instance.setSwitches(1, 1, 1, 0);
  instance.process(constant(0.9, 20), constant(0.9, 20));
  // Five frames left 0.3 * 0.9^4 = 0.19683. The 20 frames of 0.9 must not touch it, nor the
  // previous input, so switching the filter on again resumes from the old states.
  EXPECT_EQ(instance.effect->chain.preFilterPrevOutLeft, held);
  EXPECT_EQ(instance.effect->chain.preFilterPrevInLeft, 0.3);
}

struct DetectorCase {
  double magnitude;
  double detectorInput;
};

TEST(SignalChain, DetectorLimitsItsInput) {
  // Below 0.001 the input is replaced, not raised to the limit: 0.0009 becomes 0.044, while 0.001
  // itself is kept. Above 1 it is cut to 1.
  const DetectorCase cases[] = {{0.0009, 0.044}, {0.001, 0.001}, {0.02, 0.02},
                                {0.044, 0.044},  {1.0, 1.0},     {1.5, 1.0}};
  for (const DetectorCase& c : cases) {
    SCOPED_TRACE(c.magnitude);
    // A new instance for each case, so no envelope from a louder case is still falling.
    EffectInstance instance;
    instance.setSwitches(1, 1, 1, 1);
    // The louder channel decides, by magnitude: for 0.02 the left gives 0.01 and the right -0.02,
    // and the detector must see 0.02. Mono is off so that the two are not mixed first.
    instance.frame(c.magnitude * 0.5, -c.magnitude);
    EXPECT_EQ(instance.effect->chain.detectorInput, c.detectorInput);
  }
}

struct GainCase {
  double magnitude;  // detected as such at a sample rate of 0
  double detectorLevel;
  double factor;
};

// At a sample rate of 0 the detector has no release, and alternating signs keep
// the centring midpoint at 0, so the output shows the gain itself.
TEST(SignalChain, PreCompressionGainLaw) {
  // The gain is -3 minus the detector level, and the factor is 2^(gain / 6). For 2^-1.5 the level
  // is 6 * -1.5 = -9, the gain 6 and the factor 2; at level 0 the gain is -3 and the factor
  // 2^-0.5. No product goes beyond full scale, so the clip does not interfere.
  const GainCase cases[] = {{std::pow(2.0, -1.5), -9.0, 2.0},
                            {std::pow(2.0, -0.5), -3.0, 1.0},
                            {1.0, 0.0, std::sqrt(0.5)}};
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.detectorLevel);
    EffectInstance instance(0.0f);
    instance.setSwitches(0, 1, 1, 0);
    std::vector<double> in(8);
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = i % 2 ? -c.magnitude : c.magnitude;
    const auto out = instance.process(in, in);
    EXPECT_NEAR(instance.effect->chain.detectorLevel, c.detectorLevel, 1e-12);
    // Frame 0 is left out: only one sign has been seen by then, so the midpoint is half the peak
    // and the output is halved.
    for (std::size_t i = 1; i < in.size(); ++i)
      EXPECT_NEAR(out[0][i] / in[i], c.factor, 1e-12) << i;
  }
}

TEST(SignalChain, SampleRateZeroMetersFollowEachFrameWithoutRelease) {
  EffectInstance instance(0.0f);
  instance.setSwitches(0, 0, 0, 1);
  instance.frame(1.0, 1.0);
  instance.frame(0.25, 0.5);
  const ChainState& chain = instance.effect->chain;
  // The 1.0 of the frame before leaves no trace, since without a release each envelope is the
  // magnitude of its own frame.
  EXPECT_NEAR(chain.inputLevelLeft, -12.0, 1e-12);
  EXPECT_NEAR(chain.inputLevelRight, -6.0, 1e-12);
  EXPECT_NEAR(chain.outputLevelLeft, -12.0, 1e-12);
  instance.frame(0.0, 0.0);
  EXPECT_EQ(chain.inputLevelLeft, -43.0);
}

TEST(SignalChain, SampleRateZeroTrackersHoldTheExtremesSinceOpen) {
  EffectInstance instance(0.0f);
  instance.setSwitches(1, 1, 1, 0);
  // Mono is off, so each channel tracks its own samples. The last left value, 0.1, lies between
  // the extremes and moves neither.
  instance.process({0.4, -0.2, 0.1}, {0.0, 0.0, 0.0});
  EXPECT_EQ(instance.effect->chain.runningMaxLeft, 0.4);
  EXPECT_EQ(instance.effect->chain.runningMinLeft, -0.2);
  EXPECT_EQ(instance.effect->chain.runningMinRight, 0.0);
}

TEST(SignalChain, ResumeClearsThePreFilterOnly) {
  EffectInstance instance;
  instance.process(noise(2048, 3, 0.9), noise(2048, 4, 0.9));
  // Silence sets the meters falling, while the pre-filter output shrinks by 0.9 a frame to about
  // 0.00003 of its value, small but not yet 0.
  instance.process(constant(0.0, 100), constant(0.0, 100));
  // A copy, while after below refers to the live state and goes on changing with later frames.
  const ChainState before = instance.effect->chain;
  // Guards the check further down: if the filter output were already 0, resume would have nothing
  // to clear.
  ASSERT_NE(before.preFilterPrevOutLeft, 0.0);
  instance.suspend();
  instance.resume();
  const ChainState& after = instance.effect->chain;
  EXPECT_EQ(after.preFilterPrevInLeft, 0.0);
  EXPECT_EQ(after.preFilterPrevInRight, 0.0);
  EXPECT_EQ(after.preFilterPrevOutLeft, 0.0);
  EXPECT_EQ(after.preFilterPrevOutRight, 0.0);
  EXPECT_EQ(after.inputEnvelopeLeft, before.inputEnvelopeLeft);
  EXPECT_EQ(after.outputLevelRight, before.outputLevelRight);
  EXPECT_EQ(after.detectorEnvelope, before.detectorEnvelope);
  EXPECT_EQ(after.runningMaxLeft, before.runningMaxLeft);
  EXPECT_EQ(after.runningMinRight, before.runningMinRight);
  // A falling meter goes on falling from where it stood.
  instance.frame(0.0, 0.0);
  EXPECT_LT(after.inputLevelLeft, before.inputLevelLeft);
  // One frame at 44.1 kHz lowers the level by less than 0.01; an envelope restarted at 0 would
  // drop straight to -43.
  EXPECT_GT(after.inputLevelLeft, before.inputLevelLeft - 0.01);
}

TEST(SignalChain, ANonFiniteSwitchCountsAsZero) {
  EffectInstance instance;
  // Written straight into the slider values, past setParameter and its snapping to steps.
  instance.effect->sliderValues[kBypassSlider] = kNaN;
  const auto [left, right] = instance.frame(3.0, 3.0);
  // Counted as zero, the bypass is off, so 3.0 is processed and clipped; a bypass taken as on
  // would return 3.0.
  EXPECT_LE(left, 1.0);
  EXPECT_EQ(left, right);
}
}  // namespace
