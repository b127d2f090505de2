// fftTransform in place beside FFTW (complex double, in place, FFTW_MEASURE
// planned outside the timed loop) on the same buffers, 64 to 32768 points.
#include <fftw3.h>

#include <cstring>
#include <random>
#include <vector>

#include "bench/transform/ratio_reporter.h"
#include "transform/fft.h"
#include "transform/fft_tables.h"

namespace {

// Repeated in-place transforms grow the values by sqrt(N) each time; the input
// comes back every few iterations, long before anything could overflow, at the
// same cost for every subject.
constexpr int kRefreshEvery = 8;

struct Signal {
  explicit Signal(int n) : original(2 * n) {
    std::mt19937 gen(n);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    for (double& x : original) x = dist(gen);
    buffer = static_cast<double*>(fftw_malloc(sizeof(double) * 2 * n));
    refresh();
  }
  ~Signal() { fftw_free(buffer); }
  void refresh() { std::memcpy(buffer, original.data(), original.size() * sizeof(double)); }

  std::vector<double> original;
  double* buffer;
};

template <class Step>
void runTimed(benchmark::State& state, Signal& signal, Step step) {
  int sinceRefresh = 0;
  for (auto _ : state) {
    if (++sinceRefresh == kRefreshEvery) {
      signal.refresh();
      sinceRefresh = 0;
    }
    step();
    benchmark::ClobberMemory();
  }
}

void ours(benchmark::State& state, std::int32_t direction, bool toNatural) {
  const int n = int(state.range(0));
  std::uint32_t log2n = 0;
  while ((1 << log2n) < n) ++log2n;
  Signal signal(n);
  runTimed(state, signal, [&] {
    if (direction == kFftInverse && toNatural) fftRun(log2n, signal.buffer, kFftModeToScrambled);
    fftTransform(signal.buffer, n, direction);
    if (direction == kFftForward && toNatural) fftRun(log2n, signal.buffer, kFftModeToNatural);
  });
}

void fftw(benchmark::State& state, int sign) {
  const int n = int(state.range(0));
  Signal signal(n);
  auto* data = reinterpret_cast<fftw_complex*>(signal.buffer);
  fftw_plan plan = fftw_plan_dft_1d(n, data, data, sign, FFTW_MEASURE);
  signal.refresh();
  runTimed(state, signal, [&] { fftw_execute(plan); });
  fftw_destroy_plan(plan);
}

void oursForward(benchmark::State& s) { ours(s, kFftForward, false); }
void oursInverse(benchmark::State& s) { ours(s, kFftInverse, false); }
void oursForwardNatural(benchmark::State& s) { ours(s, kFftForward, true); }
void oursInverseNatural(benchmark::State& s) { ours(s, kFftInverse, true); }
void fftwForward(benchmark::State& s) { fftw(s, FFTW_FORWARD); }
void fftwBackward(benchmark::State& s) { fftw(s, FFTW_BACKWARD); }

const std::vector<int> kSizes = {64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};

// Size by size, each subject beside its reference, so that the two of a pair
// run close together in time.
void registerAll() {
  const std::pair<const char*, void (*)(benchmark::State&)> subjects[] = {
      {"fft_forward", oursForward},
      {"fftw_forward", fftwForward},
      {"fft_inverse", oursInverse},
      {"fftw_backward", fftwBackward},
      {"fft_forward_natural", oursForwardNatural},
      {"fft_inverse_natural", oursInverseNatural}};
  for (int size : kSizes)
    for (const auto& [name, function] : subjects) benchmark::RegisterBenchmark(name, function)->Arg(size);
}

}  // namespace

int main(int argc, char** argv) {
  fftEnsureInit();
  registerAll();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios({{"fft_forward", "fftw_forward"},
                        {"fft_inverse", "fftw_backward"},
                        {"fft_forward_natural", "fftw_forward"},
                        {"fft_inverse_natural", "fftw_backward"}},
                       kSizes);
  benchmark::Shutdown();
  return 0;
}
