// The arithmetic of the chain that depends on the sample rate alone, and the
// level scale. Every constant is the 64-bit real nearest its decimal value.
#pragma once

#include <numbers>

#include "effect/chain_math.h"

// Release constants: the meters fall fast, the detector ten times slower.
inline constexpr double kMeterRelease = 1.01;
inline constexpr double kDetectorRelease = 0.1;
inline constexpr double kKilo = 0.001;
inline constexpr double kCentringSpeed = 0.1;

struct ChainFactors {
  double releaseBase = 0.0;  // K, the square of the sample rate in kilohertz
  double meterRelease = 0.0;  // m, applied to the meter envelopes per frame
  double detectorRelease = 0.0;  // d, applied to the detector envelope per frame
  double centringStep = 0.0;  // s, how far the running extremes fall back per frame
};

// A sample rate of 0 gives K = 0 and factors of exp(-inf) = 0: envelopes that
// follow each frame without release, and extremes that never fall back.
inline ChainFactors chainFactorsFor(double sampleRate) {
  ChainFactors f;
  f.releaseBase = sampleRate * kKilo * sampleRate * kKilo;
  f.meterRelease = chainExp(-kMeterRelease / f.releaseBase);
  f.detectorRelease = chainExp(-kDetectorRelease / f.releaseBase);
  f.centringStep = sampleRate * kKilo * kKilo * kCentringSpeed;
  return f;
}

namespace chain {

// 6 per doubling, 0 at full scale; a magnitude of 0 gives minus infinity, which
// every user limits by its floor.
inline double level(double magnitude) { return chainLog(magnitude) / std::numbers::ln2 * 6.0; }

}  // namespace chain
