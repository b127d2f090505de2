// The reference for the plug-in's speed: the chain's formulas in one plain
// function over float buffers, with the default switches (every stage on, the
// bypass off), the store guards and the release factors computed once, and
// nothing of the runtime around it.
#pragma once

#include <algorithm>
#include <cmath>

// All state between frames lives here, so a signal cut into blocks needs the same instance
// throughout, and a fresh one starts from silence.
struct BareChain {
  explicit BareChain(double sampleRate) {
    // At 44100 Hz k is 44.1 * 44.1 = 1944.81, which makes meter about 0.99948, detector about
    // 0.99995 and step 0.00441.
    const double k = sampleRate * 0.001 * sampleRate * 0.001;
    meter = std::exp(-1.01 / k);
    detector = std::exp(-0.1 / k);
    step = sampleRate * 0.001 * 0.001 * 0.1;
  }

  double meter, detector, step;
  double inEnvL = 0, inEnvR = 0, inLevelL = 0, inLevelR = 0;
  double x1L = 0, x1R = 0, y1L = 0, y1R = 0;
  double detEnv = 0, detLevel = 0;
  double maxL = 0, minL = 0, maxR = 0, minR = 0;
  double outEnvL = 0, outEnvR = 0, outLevelL = 0, outLevelR = 0;
};

// Zero replaces NaN and infinity, so one bad sample can't lodge in the recursive state.
inline double bareGuard(double x) { return std::isfinite(x) ? x : 0.0; }
// Each doubling adds 6: 1.0 gives 0 and 0.5 gives -6. Zero gives minus infinity, which callers cut
// off with their floor.
inline double bareLevel(double x) { return std::log(x) / 0.6931471805599453 * 6.0; }

inline void bareMeter(double magnitude, double release, double& envelope, double& level) {
  envelope = bareGuard(std::max(bareGuard(magnitude), release * envelope));
  level = bareGuard(std::max(-43.0, bareLevel(envelope)));
}

inline void bareFrames(BareChain& c, const float* inL, const float* inR, float* outL, float* outR,
                       int frames) {
  for (int i = 0; i < frames; ++i) {
    const double a = inL[i], b = inR[i];
    bareMeter(std::fabs(a), c.meter, c.inEnvL, c.inLevelL);
    bareMeter(std::fabs(b), c.meter, c.inEnvR, c.inLevelR);
    double l = bareGuard((a + b) * 0.5), r = l;
    const double yl = bareGuard(0.9 * c.y1L + l - c.x1L);
    // The input must be saved in x1L before l is overwritten with the filter's output.
    c.y1L = yl, c.x1L = l, l = yl;
    const double yr = bareGuard(0.9 * c.y1R + r - c.x1R);
    c.y1R = yr, c.x1R = r, r = yr;
    double x = std::max(std::fabs(l), std::fabs(r));
    // Near silence the detector sees 0.044, a level of about -27, so the gain settles near 16
    // instead of climbing to the limit set by the -40 floor.
    if (!std::isfinite(x) || x < 0.001) x = 0.044;
    if (x > 1.0) x = 1.0;
    c.detEnv = bareGuard(std::max(x, c.detector * c.detEnv));
    c.detLevel = bareGuard(std::max(-40.0, bareLevel(c.detEnv)));
    // Level 0 gives 2^-0.5, about 0.71; the floor of -40 gives 2^(37/6), about 72.
    const double gain = std::pow(2.0, bareGuard(-3.0 - c.detLevel) / 6.0);
    l = bareGuard(gain * l), r = bareGuard(gain * r);
    // The peaks take in the current sample before their midpoint is subtracted. From zero at 44100
    // Hz, l = 0.5 gives 0.49559 and 0.00441, midpoint 0.25, so 0.25 remains.
    c.maxL = bareGuard(std::max(c.maxL, l) - c.step);
    c.minL = bareGuard(std::min(c.minL, l) + c.step);
    l = bareGuard(l - (c.maxL + c.minL) * 0.5);
    c.maxR = bareGuard(std::max(c.maxR, r) - c.step);
    c.minR = bareGuard(std::min(c.minR, r) + c.step);
    r = bareGuard(r - (c.maxR + c.minR) * 0.5);
    const double oa = std::min(std::max(l, -1.0), 1.0), ob = std::min(std::max(r, -1.0), 1.0);
    bareMeter(std::fabs(oa), c.meter, c.outEnvL, c.outLevelL);
    bareMeter(std::fabs(ob), c.meter, c.outEnvR, c.outLevelR);
    // Both inputs were read at the top of the frame, so an output may share its buffer with an
    // input.
    outL[i] = static_cast<float>(oa);
    outR[i] = static_cast<float>(ob);
  }
}
