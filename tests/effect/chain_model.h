// A second, plain reading of the per-frame chain, kept apart from the product's
// code: one function over one state, every stage written out in the order the
// chain runs them. Tests drive the plug-in and this side by side; a stage moved
// or dropped in the product shows up as the first frame where they part.
// The model has no reaches: it holds for inputs within +-2, whose working
// values never come near the ones of the pre-filter and the centring stage
// (the reach tests look after what lies beyond).
#pragma once

#include <array>

struct ChainModelState {
  double inputEnvelopeLeft = 0.0;
  double inputEnvelopeRight = 0.0;
  double inputLevelLeft = 0.0;
  double inputLevelRight = 0.0;
  double signalLeft = 0.0;
  double signalRight = 0.0;
  double preFilterPrevInLeft = 0.0;
  double preFilterPrevInRight = 0.0;
  double preFilterPrevOutLeft = 0.0;
  double preFilterPrevOutRight = 0.0;
  double detectorInput = 0.0;
  double detectorEnvelope = 0.0;
  double detectorLevel = 0.0;
  double preCompGain = 0.0;
  double runningMaxLeft = 0.0;
  double runningMinLeft = 0.0;
  double runningMaxRight = 0.0;
  double runningMinRight = 0.0;
  double outputEnvelopeLeft = 0.0;
  double outputEnvelopeRight = 0.0;
  double outputLevelLeft = 0.0;
  double outputLevelRight = 0.0;
};

// Slider values 1 to 4 as the host left them: pre-compression, pre-filter, mono,
// bypass; 0 runs the stage (and keeps the bypass off).
using ChainModelSwitches = std::array<double, 4>;

// One frame: channels 0 and 1 in, channels 0 and 1 out.
void chainModelFrame(ChainModelState& state, const ChainModelSwitches& switches,
                     double sampleRate, double& channel0, double& channel1);

// What a resume does to the chain: the pre-filter starts again from rest.
void chainModelResume(ChainModelState& state);
