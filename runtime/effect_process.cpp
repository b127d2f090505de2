// The audio path. After the first call of the process nothing here allocates,
// locks or looks anything up: the channel count is a plain read of a
// function-local static and the sample channels are a fixed array.
#include <algorithm>

#include "platform/os/denormals.h"
#include "runtime/callback_guard.h"
#include "runtime/effect_callbacks.h"
#include "runtime/tvorpex.h"

namespace {
// The runtime has 64 sample channels; a wider instance gets its first 64.
std::int32_t processChannelCount(const TVorpex& effect) {
  return std::clamp(Plux_GetNumInputs(effect.pPlux), 0, kSampleChannels);
}

// A host that hands over no buffers gets its block section run and no frame.
template <typename Sample>
bool buffersPresent(Sample** inputs, Sample** outputs, std::int32_t channels) {
  if (inputs == nullptr || outputs == nullptr) return false;
  for (std::int32_t c = 0; c < channels; ++c)
    if (inputs[c] == nullptr || outputs[c] == nullptr) return false;
  return true;
}

// Envelopes that decay in silence would spend long stretches in subnormal
// numbers, which cost the processor many times the work of normal ones, so the
// section runs with them flushed to 0. The copies stay outside: a subnormal
// sample passes to the output bit for bit, and the host's setting is back
// before we return.
void runSample(TVorpex& effect) {
  const ScopedFlushDenormals flushDenormals;
  effect.doSample();
}

template <typename Sample>
void stereoFrames(TVorpex& effect, Sample** inputs, Sample** outputs, std::int32_t frames) {
  const Sample* inLeft = inputs[0];
  const Sample* inRight = inputs[1];
  Sample* outLeft = outputs[0];
  Sample* outRight = outputs[1];
  double* samples = effect.samples.data();
  for (std::int32_t i = 0; i < frames; ++i) {
    samples[0] = static_cast<double>(inLeft[i]);
    samples[1] = static_cast<double>(inRight[i]);
    runSample(effect);
    outLeft[i] = static_cast<Sample>(samples[0]);
    outRight[i] = static_cast<Sample>(samples[1]);
  }
}

template <typename Sample>
void anyFrames(TVorpex& effect, Sample** inputs, Sample** outputs, std::int32_t frames,
               std::int32_t channels) {
  double* samples = effect.samples.data();
  for (std::int32_t i = 0; i < frames; ++i) {
    for (std::int32_t c = 0; c < channels; ++c) samples[c] = static_cast<double>(inputs[c][i]);
    runSample(effect);
    for (std::int32_t c = 0; c < channels; ++c) outputs[c][i] = static_cast<Sample>(samples[c]);
  }
}

template <typename Sample>
void processBlock(TVorpex& effect, Sample** inputs, Sample** outputs, std::int32_t frames,
                  std::int32_t channels) {
  effect.doBlock();
  if (frames <= 0 || !buffersPresent(inputs, outputs, channels)) return;
  if (channels == 2)
    stereoFrames(effect, inputs, outputs, frames);
  else
    anyFrames(effect, inputs, outputs, frames, channels);
}
}  // namespace

// Each callback has its own count, fixed by the first instance that calls it
// and shared by all; the static's initialisation is thread-safe, so a second
// thread arriving meanwhile waits for it.
void Effect_ProcessReplacing(CPlux* plux, float** inputs, float** outputs,
                             std::int32_t sampleFrames) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return;
  static const std::int32_t channels = processChannelCount(*effect);
  guarded([&] { processBlock(*effect, inputs, outputs, sampleFrames, channels); });
}

void Effect_ProcessDoubleReplacing(CPlux* plux, double** inputs, double** outputs,
                                   std::int32_t sampleFrames) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return;
  static const std::int32_t channels = processChannelCount(*effect);
  guarded([&] { processBlock(*effect, inputs, outputs, sampleFrames, channels); });
}
