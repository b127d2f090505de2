// The plug-in's cost per stereo frame of processReplacing, timed with the
// steady clock: a program of its own, since Google Benchmark has no mingw build
// here. The same source builds natively and for Win32, so that
// compare_builds.sh can set the DLL's code under Wine beside the Linux module's.
//   effect_timing [REPETITIONS]
// prints the nanoseconds per frame of each repetition, then their minimum and
// median.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <vector>

#include "platform/vst/aeffect.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback audioMaster);

namespace {
constexpr int kBlock = 512;
constexpr int kBlocks = 64;
constexpr int kPasses = 20;  // over the whole signal, per repetition
constexpr double kRate = 44100.0;

VstIntPtr host(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
  return opcode == audioMasterVersion ? 2400 : 0;
}

// Our own generator, so both builds time the same signal.
std::vector<float> noise(std::uint32_t seed) {
  std::vector<float> out(kBlock * kBlocks);
  for (float& v : out) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    v = static_cast<float>(0.9 * (seed / 2147483648.0 - 1.0));
  }
  return out;
}

double nanosecondsPerFrame(AEffect* effect, std::vector<float>& left, std::vector<float>& right) {
  std::vector<float> outLeft(kBlock), outRight(kBlock);
  const auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < kPasses; ++pass)
    for (int b = 0; b < kBlocks; ++b) {
      float* inputs[] = {left.data() + b * kBlock, right.data() + b * kBlock};
      float* outputs[] = {outLeft.data(), outRight.data()};
      effect->processReplacing(effect, inputs, outputs, kBlock);
    }
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / (double(kPasses) * kBlocks * kBlock);
}
}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  AEffect* effect = VSTPluginMain(&host);
  if (effect == nullptr) return 1;
  effect->dispatcher(effect, effOpen, 0, 0, nullptr, 0.0f);
  effect->dispatcher(effect, effSetSampleRate, 0, 0, nullptr, static_cast<float>(kRate));
  effect->dispatcher(effect, effSetBlockSize, 0, kBlock, nullptr, 0.0f);
  effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0.0f);
  std::vector<float> left = noise(7), right = noise(11);
  nanosecondsPerFrame(effect, left, right);  // warm up
  std::vector<double> times;
  for (int r = 0; r < repetitions; ++r) {
    times.push_back(nanosecondsPerFrame(effect, left, right));
    std::printf("repetition %d: %.2f ns/frame\n", r, times.back());
  }
  std::sort(times.begin(), times.end());
  std::printf("min: %.2f\nmedian: %.2f\n", times.front(), times[times.size() / 2]);
  effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
  return 0;
}
