// The cost per stereo frame of processReplacing through the AEffect record, in
// blocks of 512 frames, beside the bare chain of the same arithmetic measured in
// the same run. The table at the end gives the ratios that matter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "bench/effect/bare_chain.h"
#include "platform/os/denormals.h"
#include "platform/vst/aeffect.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback audioMaster);

namespace {
constexpr int kBlock = 512;
constexpr double kRate = 44100.0;
// The input meters need about 31 s of silence after a loud block to reach the
// subnormal numbers. Unflushed they never leave them: after about 1.6 s they
// reach the smallest one, which times the release factor rounds back to itself.
constexpr int kSubnormalStretchFrames = 31 * 44100;
constexpr int kSubnormalIterations = 100;
constexpr int kLongSilenceFrames = 60 * 44100;

VstIntPtr host(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
  return opcode == audioMasterVersion ? 2400 : 0;
}

struct Signal {
  std::vector<float> left, right;
};

Signal noise(int frames) {
  std::mt19937 generator(7);
  std::uniform_real_distribution<float> uniform(-0.9f, 0.9f);
  Signal s{std::vector<float>(frames), std::vector<float>(frames)};
  for (int i = 0; i < frames; ++i) s.left[i] = uniform(generator), s.right[i] = uniform(generator);
  return s;
}

// Decaying notes with a few harmonics, a new one every quarter second, over a
// little noise: levels that move the way music moves them.
Signal music(int frames) {
  std::mt19937 generator(11);
  std::uniform_real_distribution<double> pitch(110.0, 880.0), hiss(-0.01, 0.01);
  Signal s{std::vector<float>(frames), std::vector<float>(frames)};
  double f = 220.0;
  for (int i = 0; i < frames; ++i) {
    const int noteFrame = i % 11025;
    if (noteFrame == 0) f = pitch(generator);
    const double t = noteFrame / kRate, decay = std::exp(-6.0 * t);
    const double w = 2.0 * std::numbers::pi * f * t;
    const double tone = decay * (0.5 * std::sin(w) + 0.2 * std::sin(2 * w) + 0.1 * std::sin(3 * w));
    s.left[i] = static_cast<float>(tone + hiss(generator));
    s.right[i] = static_cast<float>(0.8 * tone + hiss(generator));
  }
  return s;
}

Signal silence(int frames) { return {std::vector<float>(frames), std::vector<float>(frames)}; }

class Plugin {
 public:
  Plugin() : effect(VSTPluginMain(&host)) {
    effect->dispatcher(effect, effOpen, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effect, effSetSampleRate, 0, 0, nullptr, static_cast<float>(kRate));
    effect->dispatcher(effect, effSetBlockSize, 0, kBlock, nullptr, 0.0f);
    effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0.0f);
  }
  ~Plugin() { effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f); }

  void block(Signal& in, int offset, float* outL, float* outR) {
    float* inputs[] = {in.left.data() + offset, in.right.data() + offset};
    float* outputs[] = {outL, outR};
    effect->processReplacing(effect, inputs, outputs, kBlock);
  }

  AEffect* effect;
};

// Runs the first block of the signal over and over for the given frames.
void feed(Plugin& plugin, Signal in, int frames) {
  std::vector<float> l(kBlock), r(kBlock);
  for (int done = 0; done + kBlock <= frames; done += kBlock)
    plugin.block(in, 0, l.data(), r.data());
}

void runPlugin(benchmark::State& state, Signal in, int silentFramesBefore) {
  Plugin plugin;
  if (silentFramesBefore > 0) {
    feed(plugin, noise(4 * kBlock), 4 * kBlock);
    feed(plugin, silence(kBlock), silentFramesBefore);
  }
  std::vector<float> l(kBlock), r(kBlock);
  const int blocks = static_cast<int>(in.left.size()) / kBlock;
  int n = 0;
  for (auto _ : state) {
    plugin.block(in, (n++ % blocks) * kBlock, l.data(), r.data());
    benchmark::DoNotOptimize(l.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}

void bareBlocks(BareChain& chain, const Signal& in, int frames) {
  std::vector<float> l(kBlock), r(kBlock);
  for (int done = 0; done + kBlock <= frames; done += kBlock)
    bareFrames(chain, in.left.data(), in.right.data(), l.data(), r.data(), kBlock);
}

void runBare(benchmark::State& state, Signal in, int silentFramesBefore, bool flush) {
  BareChain chain(kRate);
  if (silentFramesBefore > 0) {
    bareBlocks(chain, noise(kBlock), 4 * kBlock);
    bareBlocks(chain, silence(kBlock), silentFramesBefore);
  }
  std::vector<float> l(kBlock), r(kBlock);
  const int blocks = static_cast<int>(in.left.size()) / kBlock;
  int n = 0;
  for (auto _ : state) {
    const int offset = (n++ % blocks) * kBlock;
    const float* inL = in.left.data() + offset;
    const float* inR = in.right.data() + offset;
    if (flush) {
      const ScopedFlushDenormals guard;
      bareFrames(chain, inL, inR, l.data(), r.data(), kBlock);
    } else {
      bareFrames(chain, inL, inR, l.data(), r.data(), kBlock);
    }
    benchmark::DoNotOptimize(l.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}

constexpr int kSignalFrames = 64 * kBlock;

void pluginNoise(benchmark::State& s) { runPlugin(s, noise(kSignalFrames), 0); }
void pluginMusic(benchmark::State& s) { runPlugin(s, music(kSignalFrames), 0); }
void pluginAfterSilence(benchmark::State& s) { runPlugin(s, silence(kBlock), kLongSilenceFrames); }
void pluginSubnormalStretch(benchmark::State& s) {
  runPlugin(s, silence(kBlock), kSubnormalStretchFrames);
}
void bareNoise(benchmark::State& s) { runBare(s, noise(kSignalFrames), 0, false); }
void bareMusic(benchmark::State& s) { runBare(s, music(kSignalFrames), 0, false); }
void bareAfterSilence(benchmark::State& s) {
  runBare(s, silence(kBlock), kLongSilenceFrames, false);
}
void bareSubnormalStretch(benchmark::State& s) {
  runBare(s, silence(kBlock), kSubnormalStretchFrames, false);
}
void bareSubnormalStretchFlushed(benchmark::State& s) {
  runBare(s, silence(kBlock), kSubnormalStretchFrames, true);
}
}  // namespace

BENCHMARK(pluginNoise)->Repetitions(8);
BENCHMARK(bareNoise)->Repetitions(8);
BENCHMARK(pluginMusic)->Repetitions(8);
BENCHMARK(bareMusic)->Repetitions(8);
BENCHMARK(pluginAfterSilence)->Repetitions(8);
BENCHMARK(bareAfterSilence)->Repetitions(8);
BENCHMARK(pluginSubnormalStretch)->Iterations(kSubnormalIterations)->Repetitions(3);
BENCHMARK(bareSubnormalStretch)->Iterations(kSubnormalIterations)->Repetitions(3);
BENCHMARK(bareSubnormalStretchFlushed)->Iterations(kSubnormalIterations)->Repetitions(3);

namespace {
// Console output as usual; afterwards each subject set against its reference:
// the fastest repetition of each (noise on a shared machine only ever adds
// time), and the minimum and median of the ratios of the repetitions paired in
// order, since single ratios on these machines swing by 30%.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      times[run.run_name.function_name].push_back(run.GetAdjustedRealTime() / kBlock);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    const char* const pairs[][3] = {
        {"pluginNoise", "bareNoise", "1.0"},
        {"pluginMusic", "bareMusic", "1.0"},
        {"pluginAfterSilence", "pluginNoise", "1.2"},
        {"pluginSubnormalStretch", "pluginNoise", "1.2"},
        {"bareAfterSilence", "bareNoise", "-"},
        {"bareSubnormalStretch", "bareNoise", "-"},
        {"bareSubnormalStretchFlushed", "bareNoise", "-"},
    };
    std::printf("\n%-30s %-12s %9s %9s %7s %7s %5s\n", "subject", "reference", "ns/frame", "ref",
                "min", "median", "goal");
    for (const auto& [subject, reference, goal] : pairs) {
      const auto a = times.find(subject), b = times.find(reference);
      if (a == times.end() || b == times.end()) continue;
      std::vector<double> ratios;
      for (std::size_t i = 0; i < std::min(a->second.size(), b->second.size()); ++i)
        ratios.push_back(a->second[i] / b->second[i]);
      std::sort(ratios.begin(), ratios.end());
      std::printf("%-30s %-12s %9.2f %9.2f %7.2f %7.2f %5s\n", subject, reference,
                  *std::min_element(a->second.begin(), a->second.end()),
                  *std::min_element(b->second.begin(), b->second.end()), ratios.front(),
                  ratios[ratios.size() / 2], goal);
    }
  }

 private:
  std::map<std::string, std::vector<double>> times;  // nanoseconds per stereo frame
};
}  // namespace

// Repetitions are interleaved at random by default, so that a busy spell of the
// machine falls on the plug-in and its reference alike; flags given on the
// command line come later and win.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
