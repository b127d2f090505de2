/*
 * Builds test signals by evaluating one formula per frame and channel. makeSignal sizes the
 * buffers, then asks sample for each value, which switches on the kind and hands demo on to
 * demoSample. The noise generator is passed by reference down this path, because its state must
 * advance from frame to frame; the other waveforms depend only on the frame index.
 */
#include "host/signal_source.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr std::pair<const char*, SignalKind> kNames[] = {
    {"sine", SignalKind::sine},       {"noise", SignalKind::noise},
    {"constant", SignalKind::constant}, {"alternating", SignalKind::alternating},
    {"silence", SignalKind::silence}, {"impulse", SignalKind::impulse},
    {"demo", SignalKind::demo}};

// A small generator of our own: the same noise on every platform and compiler.
class NoiseSource {
 public:
  // This shift-and-xor generator would stay at zero forever, so a zero seed becomes 1 and gives
  // the same noise as seed 1.
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state runs from 1 to 4294967295, so the result lies strictly between -1 and 1; a state
    // of 2147483648 gives 0.
    return state_ / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

double sineAt(double frequency, double seconds) {
  return std::sin(2 * std::numbers::pi * frequency * seconds);
}

// What the effect is made for: a take with a rumble under it (25 Hz), an offset
// from a bad converter, a passage played too softly and one that overloads.
double demoSample(double seconds, NoiseSource& noise) {
  double chord = 0.25 * sineAt(220.0, seconds) + 0.15 * sineAt(330.0, seconds) +
                 0.1 * sineAt(880.0, seconds) + 0.02 * noise.next();
  double loudness = 1.0;
  // The loudness scales the chord only. The rumble and the offset keep their level, so they
  // dominate this passage.
  if (seconds >= 4.0 && seconds < 6.0) loudness = 0.01;
  if (seconds >= 7.0 && seconds < 8.0) loudness = 3.0;
  return loudness * chord + 0.3 * sineAt(25.0, seconds) + 0.2;
}

double sample(const SignalSpec& spec, std::size_t frame, double sampleRate, NoiseSource& noise) {
  switch (spec.kind) {
    case SignalKind::sine:
      return spec.amplitude *
             std::sin(2 * std::numbers::pi * spec.frequency * static_cast<double>(frame) /
                      sampleRate);
    case SignalKind::noise: return spec.amplitude * noise.next();
    case SignalKind::constant: return spec.amplitude;
    case SignalKind::alternating: return frame % 2 ? -spec.amplitude : spec.amplitude;
    case SignalKind::impulse: return frame == 0 ? spec.amplitude : 0.0;
    case SignalKind::demo: return demoSample(static_cast<double>(frame) / sampleRate, noise);
    case SignalKind::silence: break;
  }
  return 0.0;
}

}  // namespace

std::optional<SignalKind> signalKindNamed(const std::string& name) {
  for (const auto& [text, kind] : kNames) {
    if (name == text) return kind;
  }
  return std::nullopt;
}

AudioData makeSignal(const SignalSpec& spec, std::size_t channels, std::size_t frames,
                     double sampleRate) {
  AudioData audio;
  audio.sampleRate = sampleRate;
  audio.channels.assign(channels, std::vector<double>(frames));
  for (std::size_t c = 0; c < channels; ++c) {
    // A fresh generator per channel makes runs repeatable and channels different: seed 1 gives 1,
    // 7920 and 15839 for the first three.
    NoiseSource noise(spec.seed + static_cast<std::uint32_t>(c) * 7919u);
    for (std::size_t f = 0; f < frames; ++f) audio.channels[c][f] = sample(spec, f, sampleRate, noise);
  }
  return audio;
}
