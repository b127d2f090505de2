/*
 * Takes one stereo frame from the input meters through mono mix, high-pass, shared detector and
 * gain, centring and clipping to the output meters. What must outlast the frame lives in the
 * caller's state. Each stage rewrites the signal the next one reads, so the order of the calls is
 * part of the result: the detector, for one, measures the signal after the high-pass.
 */
#include "tests/effect/chain_model.h"

#include <algorithm>
#include <cmath>

#include "effect/chain_math.h"

namespace {
// The exponential, logarithm and power of two of the model, in one place: the
// chain's own, so that the model must give the chain's bits. Everything else
// here is the model's.
double modelExp(double x) { return chainExp(x); }
double modelLog(double x) { return chainLog(x); }
double modelExp2(double x) { return chainExp2(x); }

constexpr double kLn2 = 0.6931471805599453;

// NaN and infinities become 0 before they are kept, so one such sample cannot stay in an envelope
// or filter.
double stored(double x) { return std::isfinite(x) ? x : 0.0; }
bool on(double sliderValue) { return std::fabs(stored(sliderValue)) >= 0.00001; }
// Six units to a doubling: 1.0 gives 0, 0.5 about -6. Zero gives minus infinity, which the
// callers' floors of -43 and -40 catch.
double levelOf(double magnitude) { return modelLog(magnitude) / kLn2 * 6.0; }

void meter(double channel, double release, double& envelope, double& meterLevel) {
  const double magnitude = stored(std::fabs(channel));
  envelope = stored(std::max(magnitude, release * envelope));
  meterLevel = stored(std::max(-43.0, levelOf(envelope)));
}

void highPass(double& signal, double& prevIn, double& prevOut) {
  const double y = stored((0.9 * prevOut + signal) - prevIn);
  prevOut = y;
  prevIn = signal;
  signal = y;
}

void centre(double& signal, double& runningMax, double& runningMin, double step) {
  // The extremes close in by step each frame, so old peaks fade. From rest at 48 kHz (step
  // 0.0048), an input of 0.5 leaves 0.4952 and 0.0048, midpoint 0.25, and comes out as 0.25.
  runningMax = stored(std::max(runningMax, signal) - step);
  runningMin = stored(std::min(runningMin, signal) + step);
  const double midpoint = (runningMax + runningMin) * 0.5;
  signal = stored(signal - midpoint);
}
}  // namespace

void chainModelFrame(ChainModelState& s, const ChainModelSwitches& switches, double sampleRate,
                     double& channel0, double& channel1) {
  const double k = sampleRate * 0.001 * sampleRate * 0.001;
  const double m = modelExp(-1.01 / k);
  const double d = modelExp(-0.1 / k);
  const double step = sampleRate * 0.001 * 0.001 * 0.1;

  meter(channel0, m, s.inputEnvelopeLeft, s.inputLevelLeft);
  meter(channel1, m, s.inputEnvelopeRight, s.inputLevelRight);

  if (on(switches[2])) {
    s.signalLeft = stored(channel0);
    s.signalRight = stored(channel1);
  } else {
    s.signalLeft = s.signalRight = stored((channel0 + channel1) * 0.5);
  }

  if (!on(switches[1])) {
    highPass(s.signalLeft, s.preFilterPrevInLeft, s.preFilterPrevOutLeft);
    highPass(s.signalRight, s.preFilterPrevInRight, s.preFilterPrevOutRight);
  }

  double x = std::max(std::fabs(s.signalLeft), std::fabs(s.signalRight));
  // Silence counts as 0.044: once the envelope has decayed, the level is near -27 and the gain
  // near 24, not the 37 that the -40 floor would give.
  if (!std::isfinite(x) || x < 0.001) x = 0.044;
  if (x > 1.0) x = 1.0;
  s.detectorInput = x;
  s.detectorEnvelope = stored(std::max(s.detectorInput, d * s.detectorEnvelope));
  s.detectorLevel = stored(std::max(-40.0, levelOf(s.detectorEnvelope)));

  if (!on(switches[0])) {
    s.preCompGain = stored(-3.0 - s.detectorLevel);
    s.signalLeft = stored(modelExp2(s.preCompGain / 6.0) * s.signalLeft);
    s.signalRight = stored(modelExp2(s.preCompGain / 6.0) * s.signalRight);
  }

  centre(s.signalLeft, s.runningMaxLeft, s.runningMinLeft, step);
  centre(s.signalRight, s.runningMaxRight, s.runningMinRight, step);

  // With this switch on the channels keep their input, though the stages above have still advanced
  // their state.
  if (!on(switches[3])) {
    channel0 = std::min(std::max(s.signalLeft, -1.0), 1.0);
    channel1 = std::min(std::max(s.signalRight, -1.0), 1.0);
  }

  meter(channel0, m, s.outputEnvelopeLeft, s.outputLevelLeft);
  meter(channel1, m, s.outputEnvelopeRight, s.outputLevelRight);
}

// Envelopes and running extremes carry on across a resume.
void chainModelResume(ChainModelState& s) {
  s.preFilterPrevInLeft = s.preFilterPrevInRight = 0.0;
  s.preFilterPrevOutLeft = s.preFilterPrevOutRight = 0.0;
}
