// The whole chain against the plain model beside it (chain_model.h), frame by
// frame through the processing callbacks: every switch combination, both
// precisions, several rates, and switches, resumes and rate changes that land
// between two frames of a stream. The stage tests switch their neighbours off;
// this is what notices two stages run in the wrong order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

#include "tests/effect/chain_model.h"
#include "tests/effect/effect_host.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The model computes with the same exponential, logarithm and power as the
// chain, in the same order, so nothing short of the same bits will do.
bool agrees(double product, double model) {
  return std::memcmp(&product, &model, sizeof product) == 0 ||
         (std::isnan(product) && std::isnan(model));
}

// A generator of our own: the same stream from every standard library.
class Noise {
 public:
  double next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) * 0x1p-53 * 2.0 - 1.0;
  }

 private:
  std::uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

struct Stereo {
  std::vector<double> left, right;
  void push(double l, double r) {
    left.push_back(l);
    right.push_back(r);
  }
};

// Noise on a DC offset, a sweep over the whole band, bursts beyond full scale
// (within +-2), silence, then noise broken by values that are not finite and by
// magnitudes under the detector's lowest.
Stereo unevenSignal(double rate) {
  Stereo s;
  Noise noise;
  for (int i = 0; i < 1500; ++i) s.push(0.3 + 0.4 * noise.next(), -0.25 + 0.6 * noise.next());
  double phase = 0.0;
  const int sweep = 2000;
  for (int i = 0; i < sweep; ++i) {
    phase += 2.0 * std::numbers::pi * 20.0 * std::pow(rate / 40.0, double(i) / sweep) / rate;
    s.push(0.8 * std::sin(phase), 0.6 * std::cos(1.5 * phase));
  }
  for (int i = 0; i < 1200; ++i) {
    const bool burst = i % 100 < 40;
    const double wave = std::sin(2.0 * std::numbers::pi * i / 13.0);
    s.push(burst ? 1.95 * wave : 0.05 * noise.next(), burst ? 0.3 - 1.6 * wave : 0.0);
  }
  for (int i = 0; i < 800; ++i) s.push(0.0, 0.0);
  const double oddities[] = {kNaN, kInf, -kInf, 0.0009, -0.0, 5e-324, 0.001, 1.0, -1.0};
  for (int i = 0; i < 700; ++i) {
    double l = 0.5 * noise.next(), r = 0.3 * noise.next();
    if (i % 7 == 0) l = oddities[(i / 7) % 9];
    if (i % 11 == 0) r = oddities[(i / 11 + 4) % 9];
    if (i >= 400 && i < 500) l = r = 0.0004 * noise.next();
    s.push(l, r);
  }
  return s;
}

ChainModelSwitches switchesOf(unsigned bits) {
  return {double(bits & 1), double(bits >> 1 & 1), double(bits >> 2 & 1), double(bits >> 3 & 1)};
}

struct Event {
  std::size_t frame;
  int switches = -1;  // the four switches as bits, slider 1 lowest; -1 leaves them
  float rate = 0.0f;  // a new sample rate, set before the resume
  bool resume = false;
};

struct ChainRun {
  float rate;
  unsigned switches;
  bool floats;
  std::vector<Event> events;
};

std::string describe(const ChainRun& run) {
  return "rate " + std::to_string(run.rate) + ", switches " + std::to_string(run.switches) +
         (run.floats ? ", floats" : ", doubles") + (run.events.empty() ? "" : ", with events");
}

struct Field {
  const char* name;
  double ChainState::*product;
  double ChainModelState::*model;
};

constexpr Field kFields[] = {
    {"inputEnvelopeLeft", &ChainState::inputEnvelopeLeft, &ChainModelState::inputEnvelopeLeft},
    {"inputEnvelopeRight", &ChainState::inputEnvelopeRight, &ChainModelState::inputEnvelopeRight},
    {"inputLevelLeft", &ChainState::inputLevelLeft, &ChainModelState::inputLevelLeft},
    {"inputLevelRight", &ChainState::inputLevelRight, &ChainModelState::inputLevelRight},
    {"signalLeft", &ChainState::signalLeft, &ChainModelState::signalLeft},
    {"signalRight", &ChainState::signalRight, &ChainModelState::signalRight},
    {"preFilterPrevInLeft", &ChainState::preFilterPrevInLeft,
     &ChainModelState::preFilterPrevInLeft},
    {"preFilterPrevInRight", &ChainState::preFilterPrevInRight,
     &ChainModelState::preFilterPrevInRight},
    {"preFilterPrevOutLeft", &ChainState::preFilterPrevOutLeft,
     &ChainModelState::preFilterPrevOutLeft},
    {"preFilterPrevOutRight", &ChainState::preFilterPrevOutRight,
     &ChainModelState::preFilterPrevOutRight},
    {"detectorInput", &ChainState::detectorInput, &ChainModelState::detectorInput},
    {"detectorEnvelope", &ChainState::detectorEnvelope, &ChainModelState::detectorEnvelope},
    {"detectorLevel", &ChainState::detectorLevel, &ChainModelState::detectorLevel},
    {"preCompGain", &ChainState::preCompGain, &ChainModelState::preCompGain},
    {"runningMaxLeft", &ChainState::runningMaxLeft, &ChainModelState::runningMaxLeft},
    {"runningMinLeft", &ChainState::runningMinLeft, &ChainModelState::runningMinLeft},
    {"runningMaxRight", &ChainState::runningMaxRight, &ChainModelState::runningMaxRight},
    {"runningMinRight", &ChainState::runningMinRight, &ChainModelState::runningMinRight},
    {"outputEnvelopeLeft", &ChainState::outputEnvelopeLeft, &ChainModelState::outputEnvelopeLeft},
    {"outputEnvelopeRight", &ChainState::outputEnvelopeRight,
     &ChainModelState::outputEnvelopeRight},
    {"outputLevelLeft", &ChainState::outputLevelLeft, &ChainModelState::outputLevelLeft},
    {"outputLevelRight", &ChainState::outputLevelRight, &ChainModelState::outputLevelRight},
};

// Host blocks of uneven length, cut again wherever an event falls.
constexpr std::size_t kBlocks[] = {1, 250, 0, 77, 512, 3, 1024, 160};

class ChainDrive {
 public:
  explicit ChainDrive(const ChainRun& run) : run_(run), instance_(run.rate), rate_(run.rate) {
    setSwitches(run.switches);
  }

  // Answers false at the first frame or block end where the two part.
  bool run(const Stereo& in) {
    std::size_t start = 0, block = 0, next = 0;
    while (start < in.left.size()) {
      while (next < run_.events.size() && run_.events[next].frame <= start) apply(run_.events[next++]);
      std::size_t end = std::min(in.left.size(), start + kBlocks[block++ % std::size(kBlocks)]);
      if (next < run_.events.size()) end = std::min(end, run_.events[next].frame);
      if (!processBlock(in, start, end)) return false;
      start = end;
    }
    return true;
  }

 private:
  void setSwitches(unsigned bits) {
    switches_ = switchesOf(bits);
    instance_.setSwitches(float(switches_[0]), float(switches_[1]), float(switches_[2]),
                          float(switches_[3]));
  }

  void apply(const Event& e) {
    if (e.switches >= 0) setSwitches(unsigned(e.switches));
    if (e.rate > 0.0f) {
      instance_.setSampleRate(e.rate);
      rate_ = e.rate;
    }
    if (e.resume) {
      instance_.suspend();
      instance_.resume();
      chainModelResume(model_);
    }
  }

  bool processBlock(const Stereo& in, std::size_t start, std::size_t end) {
    std::vector<double> left(in.left.begin() + long(start), in.left.begin() + long(end));
    std::vector<double> right(in.right.begin() + long(start), in.right.begin() + long(end));
    std::vector<std::vector<double>> out(2);
    if (run_.floats) {
      std::vector<float> l(left.begin(), left.end()), r(right.begin(), right.end());
      const auto outFloat = instance_.processFloat(l, r);
      for (int c = 0; c < 2; ++c) out[c].assign(outFloat[c].begin(), outFloat[c].end());
      left.assign(l.begin(), l.end());
      right.assign(r.begin(), r.end());
    } else {
      out = instance_.process(left, right);
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
      double l = left[i], r = right[i];
      chainModelFrame(model_, switches_, double(rate_), l, r);
      if (run_.floats) {
        l = double(float(l));
        r = double(float(r));
      }
      if (!agrees(out[0][i], l) || !agrees(out[1][i], r)) {
        ADD_FAILURE() << describe(run_) << ": frame " << start + i << " gives " << out[0][i]
                      << ", " << out[1][i] << "; the model " << l << ", " << r;
        return false;
      }
    }
    return sameState(end);
  }

  bool sameState(std::size_t frame) const {
    for (const Field& f : kFields) {
      const double product = instance_.effect->chain.*f.product, model = model_.*f.model;
      if (!agrees(product, model)) {
        ADD_FAILURE() << describe(run_) << ": " << f.name << " after frame " << frame << " is "
                      << product << "; the model " << model;
        return false;
      }
    }
    return true;
  }

  const ChainRun run_;
  EffectInstance instance_;
  ChainModelState model_;
  ChainModelSwitches switches_{};
  float rate_;
};

TEST(ChainModel, EverySwitchCombinationPrecisionAndRate) {
  for (const float rate : {44100.0f, 48000.0f, 96000.0f, 22050.0f, 12345.678f}) {
    const Stereo in = unevenSignal(rate);
    for (const bool floats : {false, true})
      for (unsigned switches = 0; switches < 16; ++switches)
        ChainDrive(ChainRun{rate, switches, floats, {}}).run(in);
  }
}

// Each switch flips between two frames, both ways; a resume restarts the
// pre-filter mid-stream, and a new rate takes effect at the resume after it.
TEST(ChainModel, SwitchesResumesAndRatesChangedBetweenFrames) {
  const Stereo in = unevenSignal(48000.0);
  for (const bool floats : {false, true})
    for (unsigned switches = 0; switches < 16; ++switches) {
      const std::vector<Event> events = {
          {1000, int(switches ^ 1u)},       {1601, int(switches ^ 3u)},
          {2600, -1, 0.0f, true},           {3333, int(switches ^ 12u)},
          {4100, -1, 96000.0f, true},       {5000, int(switches ^ 15u)},
          {5801, int(switches)},
      };
      ChainDrive(ChainRun{48000.0f, switches, floats, events}).run(in);
    }
}
}  // namespace
