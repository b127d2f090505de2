// The per-frame chain: meters, mono, pre-filter, detector, pre-compression,
// centring, clip or bypass, meters. Every stored value passes the store guard;
// nothing here allocates, locks, looks anything up or calls out.
#include <algorithm>
#include <cmath>
#include <limits>

#include "effect/chain_math.h"
#include "effect/tvorpex_effect.h"

using values::finiteOrZero;

namespace {
constexpr double kMeterFloor = -43.0;
constexpr double kDetectorFloor = -40.0;
constexpr double kHalf = 0.5;
constexpr double kPreFilterPole = 0.9;
constexpr double kDetectorLowest = 0.001;
constexpr double kDetectorSubstitute = 0.044;
constexpr double kDetectorCeiling = 1.0;
constexpr double kPreCompTarget = -3.0;
constexpr double kGainPerDoubling = 6.0;
constexpr double kClipLimit = 1.0;
constexpr double kLargest = std::numeric_limits<double>::max();

// |x|, with +0 for -0, and a NaN for a NaN (which is then stored as 0):
// std::fabs goes through the x87 unit in the i686 build when its result is
// bound for memory, and a test of the sign is a branch that noise mispredicts
// every other frame; the larger of x and 0 - x is one maxsd.
double magnitude(double x) { return std::max(0.0 - x, x); }

// The level is shared: the editor draws it.
[[gnu::always_inline]] inline void followPeak(double magnitude, double release, double floorLevel,
                                              double& envelope, double& envelopeLevel) {
  envelope = finiteOrZero(std::max(magnitude, release * envelope));
  storeShared(envelopeLevel, finiteOrZero(std::max(floorLevel, chain::level(envelope))));
}

double clip(double x) { return std::min(std::max(x, -kClipLimit), kClipLimit); }

// First-order high-pass (1 - z^-1) / (1 - 0.9 z^-1). Its pole is fixed, so its
// corner moves with the sample rate: 669.5 Hz at 44.1 kHz, twice that at 88.2.
// Its states are shared: a resume or a restore clears them while audio may run.
// What it keeps of its input and output goes only as far as kPreFilterReach.
void highPass(double& signal, double& prevIn, double& prevOut) {
  const double y = finiteOrZero(kPreFilterPole * loadShared(prevOut) + signal - loadShared(prevIn));
  storeShared(prevOut, std::clamp(y, -kPreFilterReach, kPreFilterReach));
  storeShared(prevIn, std::clamp(signal, -kPreFilterReach, kPreFilterReach));
  signal = y;
}

// The running maximum follows each peak and otherwise falls by the step; the
// minimum mirrors it; the signal is measured from their midpoint. They follow
// a working value only as far as kCentringReach: one that goes further is a
// fault upstream, and at a step a frame the extremes would take minutes to
// fall back from it. The signal itself passes on as it is.
[[gnu::always_inline]] inline void centreChannel(double& signal, double& runningMax,
                                                  double& runningMin, double step) {
  const double followed = std::clamp(signal, -kCentringReach, kCentringReach);
  runningMax = finiteOrZero(std::max(runningMax, followed) - step);
  runningMin = finiteOrZero(std::min(runningMin, followed) + step);
  signal = finiteOrZero(signal - (runningMax + runningMin) * kHalf);
}
}  // namespace

// Each stage is inlined into doSample: a call per stage and frame showed in
// the profile, and inlined the compiler keeps the frame's values in registers.

[[gnu::always_inline]] inline void TVorpexEffect::measureInput() {
  const double left = finiteOrZero(magnitude(samples[0]));
  const double right = finiteOrZero(magnitude(samples[1]));
  followPeak(left, factors.meterRelease, kMeterFloor, chain.inputEnvelopeLeft,
             chain.inputLevelLeft);
  followPeak(right, factors.meterRelease, kMeterFloor, chain.inputEnvelopeRight,
             chain.inputLevelRight);
}

[[gnu::always_inline]] inline void TVorpexEffect::selectPair() {
  if (stageEnabled(sliderValues[kMonoSlider])) {
    const double mean = finiteOrZero((samples[0] + samples[1]) * kHalf);
    chain.signalLeft = mean;
    chain.signalRight = mean;
  } else {
    chain.signalLeft = finiteOrZero(samples[0]);
    chain.signalRight = finiteOrZero(samples[1]);
  }
}

// Switched off, the filter's states stand still and it resumes from them.
[[gnu::always_inline]] inline void TVorpexEffect::preFilter() {
  if (!stageEnabled(sliderValues[kPreFilterSlider])) return;
  highPass(chain.signalLeft, chain.preFilterPrevInLeft, chain.preFilterPrevOutLeft);
  highPass(chain.signalRight, chain.preFilterPrevInRight, chain.preFilterPrevOutRight);
}

// Runs in every frame, so the envelope is current when pre-compression is
// switched on. Near silence is detected as 0.044 rather than as nothing, which
// caps the gain for it at about 16.
[[gnu::always_inline]] inline void TVorpexEffect::detectLevel() {
  double x = std::max(magnitude(chain.signalLeft), magnitude(chain.signalRight));
  if (!(x >= kDetectorLowest && x <= kLargest)) x = kDetectorSubstitute;
  if (x > kDetectorCeiling) x = kDetectorCeiling;
  chain.detectorInput = x;
  followPeak(chain.detectorInput, factors.detectorRelease, kDetectorFloor, chain.detectorEnvelope,
             chain.detectorLevel);
}

// One gain for both channels, bringing the detected level to -3.
[[gnu::always_inline]] inline void TVorpexEffect::preCompress() {
  if (!stageEnabled(sliderValues[kPreCompressionSlider])) return;
  chain.preCompGain = finiteOrZero(kPreCompTarget - chain.detectorLevel);
  // 2 ^ (gain / 6), the power taken as a power of two.
  const double gain = chainExp2(chain.preCompGain / kGainPerDoubling);
  chain.signalLeft = finiteOrZero(gain * chain.signalLeft);
  chain.signalRight = finiteOrZero(gain * chain.signalRight);
}

[[gnu::always_inline]] inline void TVorpexEffect::centre() {
  const double step = factors.centringStep;
  centreChannel(chain.signalLeft, chain.runningMaxLeft, chain.runningMinLeft, step);
  centreChannel(chain.signalRight, chain.runningMaxRight, chain.runningMinRight, step);
}

// With the bypass on the sample channels keep the input exactly as it came,
// even when it is not finite.
[[gnu::always_inline]] inline void TVorpexEffect::writeOutput() {
  if (bypassed(sliderValues[kBypassSlider])) return;
  samples[0] = clip(chain.signalLeft);
  samples[1] = clip(chain.signalRight);
}

[[gnu::always_inline]] inline void TVorpexEffect::measureOutput() {
  const double left = finiteOrZero(magnitude(samples[0]));
  const double right = finiteOrZero(magnitude(samples[1]));
  followPeak(left, factors.meterRelease, kMeterFloor, chain.outputEnvelopeLeft,
             chain.outputLevelLeft);
  followPeak(right, factors.meterRelease, kMeterFloor, chain.outputEnvelopeRight,
             chain.outputLevelRight);
}

void TVorpexEffect::doSample() {
  sectionPreamble();
  // Three exponentials a frame would buy nothing: the factors depend on the
  // sample rate alone. One read of the rate: a resume or restore on another
  // thread may change it meanwhile, and the factors must match the rate kept.
  const double rate = loadShared(host.currentSampleRate);
  if (!(rate == factorsRate)) {
    factors = chainFactorsFor(rate);
    factorsRate = rate;
  }
  measureInput();
  selectPair();
  preFilter();
  detectLevel();
  preCompress();
  centre();
  writeOutput();
  measureOutput();
}
