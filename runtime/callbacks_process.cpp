// The audio path. After the first call of the process nothing here allocates,
// locks or looks anything up: the channel count is a plain read of a
// function-local static and the sample channels are a fixed array.
#include <algorithm>

#include "platform/os/denormals.h"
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
// frames run with them flushed to 0, under one guard for a whole run of frames
// rather than one per frame. The conversions between the host's floats and the
// sample channels stay outside it, since flushing acts on them too: a
// subnormal float passes to the output bit for bit, and the host's setting is
// back before we return. Doubles are only moved, which flushing leaves alone.
constexpr std::int32_t kScratchSamples = 512;

template <typename Sample>
void frameRun(TVorpex& effect, Sample** inputs, Sample** outputs, std::int32_t frames,
              std::int32_t channels) {
  double* samples = effect.samples.data();
  for (std::int32_t i = 0; i < frames; ++i) {
    for (std::int32_t c = 0; c < channels; ++c) samples[c] = inputs[c][i];
    effect.doSample();
    for (std::int32_t c = 0; c < channels; ++c) outputs[c][i] = samples[c];
  }
}

void stereoRun(TVorpex& effect, double* const inputs[2], double* const outputs[2],
               std::int32_t frames) {
  const double* inLeft = inputs[0];
  const double* inRight = inputs[1];
  double* outLeft = outputs[0];
  double* outRight = outputs[1];
  double* samples = effect.samples.data();
  for (std::int32_t i = 0; i < frames; ++i) {
    samples[0] = inLeft[i];
    samples[1] = inRight[i];
    effect.doSample();
    outLeft[i] = samples[0];
    outRight[i] = samples[1];
  }
}

void runFrames(TVorpex& effect, double** inputs, double** outputs, std::int32_t frames,
               std::int32_t channels) {
  const ScopedFlushDenormals flushDenormals;
  if (channels == 2)
    stereoRun(effect, inputs, outputs, frames);
  else
    frameRun(effect, inputs, outputs, frames, channels);
}

// Floats go through a scratch of doubles, a stretch of frames at a time: widened
// before the guard is set, narrowed after it is gone.
void runFrames(TVorpex& effect, float** inputs, float** outputs, std::int32_t frames,
               std::int32_t channels) {
  double scratch[kScratchSamples];
  const std::int32_t stretch = channels > 0 ? kScratchSamples / channels : kScratchSamples;
  double* lanes[kSampleChannels];
  for (std::int32_t c = 0; c < channels; ++c) lanes[c] = scratch + c * stretch;
  for (std::int32_t done = 0; done < frames; done += stretch) {
    const std::int32_t n = std::min(stretch, frames - done);
    for (std::int32_t c = 0; c < channels; ++c)
      for (std::int32_t i = 0; i < n; ++i) lanes[c][i] = static_cast<double>(inputs[c][done + i]);
    {
      const ScopedFlushDenormals flushDenormals;
      if (channels == 2)
        stereoRun(effect, lanes, lanes, n);
      else
        frameRun(effect, lanes, lanes, n, channels);
    }
    for (std::int32_t c = 0; c < channels; ++c)
      for (std::int32_t i = 0; i < n; ++i) outputs[c][done + i] = static_cast<float>(lanes[c][i]);
  }
}

template <typename Sample>
void processBlock(TVorpex& effect, Sample** inputs, Sample** outputs, std::int32_t frames,
                  std::int32_t channels) {
  effect.doBlock();
  if (frames <= 0 || !buffersPresent(inputs, outputs, channels)) return;
  runFrames(effect, inputs, outputs, frames, channels);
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
  processBlock(*effect, inputs, outputs, sampleFrames, channels);
}

void Effect_ProcessDoubleReplacing(CPlux* plux, double** inputs, double** outputs,
                                   std::int32_t sampleFrames) {
  TVorpex* effect = effectOf(plux);
  if (effect == nullptr) return;
  static const std::int32_t channels = processChannelCount(*effect);
  processBlock(*effect, inputs, outputs, sampleFrames, channels);
}
