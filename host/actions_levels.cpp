// Levels of a WAV file, so a run can say in numbers what it did to the sound:
// peak and RMS in dBFS and linear, the DC offset, and how much is left below
// 60 Hz (the rumble a high-pass should take away).
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "host/action_args.h"
#include "host/actions.h"
#include "host/report.h"
#include "host/wav_file.h"

namespace {

constexpr double kLowCorner = 60.0;
// Four one-pole sections fall by 24 dB per octave: enough to keep a chord in the
// hundreds of hertz out of the low band's figure.
constexpr int kLowSections = 4;

struct ChannelLevels {
  double peak = 0.0;
  double rms = 0.0;
  double dc = 0.0;
  double lowRms = 0.0;
};

double decibels(double linear) {
  return linear > 0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

double meanOf(const std::vector<double>& samples) {
  double sum = 0.0;
  for (double v : samples) sum += v;
  return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

// RMS of what a low-pass at kLowCorner passes of the signal without its mean.
double lowBandRms(const std::vector<double>& samples, double mean, double sampleRate) {
  double pole = std::exp(-2.0 * std::numbers::pi * kLowCorner / sampleRate);
  double state[kLowSections] = {};
  double energy = 0.0;
  for (double v : samples) {
    double x = v - mean;
    for (double& s : state) x = s = (1.0 - pole) * x + pole * s;
    energy += x * x;
  }
  return samples.empty() ? 0.0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

ChannelLevels levelsOf(const std::vector<double>& samples, double sampleRate) {
  ChannelLevels levels;
  double energy = 0.0;
  for (double v : samples) {
    levels.peak = std::max(levels.peak, std::fabs(v));
    energy += v * v;
  }
  if (samples.empty()) return levels;
  levels.rms = std::sqrt(energy / static_cast<double>(samples.size()));
  levels.dc = meanOf(samples);
  levels.lowRms = lowBandRms(samples, levels.dc, sampleRate);
  return levels;
}

void reportLevel(const std::string& key, double linear) {
  reportDouble(key, linear);
  reportDouble(key + ".dbfs", decibels(linear));
}

}  // namespace

bool actionLevels(Session&, const Action& action) {
  std::string path = textArg(action, 0);
  if (path.empty()) return failAction(action, "expected a WAV file path");
  std::string name = textArg(action, 1, "file");
  AudioData audio;
  std::string error;
  if (!readWav(path, audio, error)) return failAction(action, error);
  if (!(audio.sampleRate > 0)) return failAction(action, "the file has no sample rate");
  std::string base = "levels." + name;
  report(base + ".path", path);
  report(base + ".frames", static_cast<std::int64_t>(audio.frames()));
  for (std::size_t c = 0; c < audio.channels.size(); ++c) {
    ChannelLevels levels = levelsOf(audio.channels[c], audio.sampleRate);
    std::string key = base + "." + std::to_string(c);
    reportLevel(key + ".peak", levels.peak);
    reportLevel(key + ".rms", levels.rms);
    reportDouble(key + ".dc", levels.dc);
    reportLevel(key + ".below60", levels.lowRms);
  }
  return true;
}
