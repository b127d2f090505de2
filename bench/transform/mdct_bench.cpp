// mdctForward and mdctBackward beside an MDCT built on FFTW: the usual folding
// of N inputs to N/2, then a DCT-IV of N/2 points (REDFT11, planned outside the
// timed loop), and for the backward side the DCT-IV followed by the unfolding.
#include <fftw3.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/transform/ratio_reporter.h"
#include "transform/mdct.h"

namespace {

// Checks the library's MDCT against an FFTW-built one, then times the two side by side. For each
// size, main first has referenceAgrees run both on the same input, and a mismatch ends the program
// before anything is timed. The four timed subjects then build their context or plan, input and
// output ahead of the loop, so only the transform itself is measured. Inputs are seeded by their
// length, which gives a subject and its reference identical numbers.
std::vector<double> randomReals(int count) {
  std::mt19937 gen(count);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  std::vector<double> v(count);
  for (double& x : v) x = dist(gen);
  return v;
}

// The FFTW-based reference, m = N/2 coefficients.
class FftwMdct {
 public:
  explicit FftwMdct(int n)
      : n_(n), m_(n / 2), folded_(fftw_alloc_real(m_)), spectrum_(fftw_alloc_real(m_)) {
    // FFTW_MEASURE overwrites both arrays while planning, so the plan is made before any data goes
    // in. It stays bound to these two buffers, which is why both directions pass their data
    // through folded_ and spectrum_.
    plan_ = fftw_plan_r2r_1d(m_, folded_, spectrum_, FFTW_REDFT11, FFTW_MEASURE);
  }
  ~FftwMdct() {
    fftw_destroy_plan(plan_);
    fftw_free(folded_);
    fftw_free(spectrum_);
  }

  // X[k] * 2 (REDFT11 carries a factor 2).
  void forward(const double* x, double* out) {
    const int h = m_ / 2;
    // The input is taken as four quarters of h values, so n must be a multiple of 4. With n = 8, h
    // = 2: folded_[0] = -x[5] - x[6], and folded_[2] = x[0] - x[3].
    for (int i = 0; i < h; ++i) folded_[i] = -x[3 * h - 1 - i] - x[3 * h + i];
    for (int i = h; i < m_; ++i) folded_[i] = x[i - h] - x[3 * h - 1 - i];
    fftw_execute(plan_);
    for (int k = 0; k < m_; ++k) out[k] = spectrum_[k];
  }

  // y[n] * 2.
  void backward(const double* c, double* out) {
    // The DCT-IV is its own inverse up to scale, so the forward plan serves here too.
    for (int k = 0; k < m_; ++k) folded_[k] = c[k];
    fftw_execute(plan_);
    const int h = m_ / 2;
    // The m outputs unfold to n by symmetry. With n = 8 and spectrum u0 to u3, out is u2, u3, -u3,
    // -u2, -u1, -u0, -u0, -u1.
    for (int i = 0; i < h; ++i) out[i] = spectrum_[i + h];
    for (int i = h; i < 3 * h; ++i) out[i] = -spectrum_[2 * m_ - 1 - (i + h)];
    for (int i = 3 * h; i < n_; ++i) out[i] = -spectrum_[i + h - 2 * m_];
  }

 private:
  // Declared ahead of the buffers because members initialise in this order and the allocations
  // read m_.
  int n_, m_;
  double* folded_;
  double* spectrum_;
  fftw_plan plan_;
};

struct ContextHolder {
  explicit ContextHolder(int n) : context(mdctCreate(n)) {}
  ~ContextHolder() { mdctDestroy(context); }
  MdctContext* context;
};

void oursForward(benchmark::State& state) {
  const int n = int(state.range(0));
  ContextHolder c(n);
  const std::vector<double> in = randomReals(n);
  std::vector<double> out(n / 2);
  for (auto _ : state) {
    mdctForward(c.context, in.data(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
}

void oursBackward(benchmark::State& state) {
  const int n = int(state.range(0));
  ContextHolder c(n);
  const std::vector<double> in = randomReals(n / 2);
  std::vector<double> out(n);
  for (auto _ : state) {
    mdctBackward(c.context, in.data(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
}

void fftwForward(benchmark::State& state) {
  const int n = int(state.range(0));
  FftwMdct reference(n);
  const std::vector<double> in = randomReals(n);
  std::vector<double> out(n / 2);
  for (auto _ : state) {
    reference.forward(in.data(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
}

void fftwBackward(benchmark::State& state) {
  const int n = int(state.range(0));
  FftwMdct reference(n);
  const std::vector<double> in = randomReals(n / 2);
  std::vector<double> out(n);
  for (auto _ : state) {
    reference.backward(in.data(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
}

const std::vector<int> kSizes = {256, 2048, 4096};

// A benchmark against a reference that computes something else is worthless:
// both must give the same numbers up to their fixed scalings.
bool referenceAgrees(int n) {
  ContextHolder c(n);
  FftwMdct reference(n);
  const std::vector<double> x = randomReals(n);
  std::vector<double> ours(n / 2), theirs(n / 2), back(n), theirsBack(n);
  mdctForward(c.context, x.data(), ours.data());
  reference.forward(x.data(), theirs.data());
  double worst = 0;
  // The library's forward result carries a factor 4/n and FFTW's a factor 2; both sides are
  // brought to the plain sum. For n = 256 ours is multiplied by 64 and theirs halved.
  for (int k = 0; k < n / 2; ++k) worst = std::max(worst, std::abs(ours[k] * n / 4 - theirs[k] / 2));
  mdctBackward(c.context, ours.data(), back.data());
  // Both backward transforms get the same coefficients, so a forward difference cannot leak into
  // this comparison.
  reference.backward(ours.data(), theirsBack.data());
  for (int i = 0; i < n; ++i) worst = std::max(worst, std::abs(back[i] - theirsBack[i] / 2));
  std::printf("N = %d: largest difference from the FFTW-based MDCT %.3g\n", n, worst);
  return worst < 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  for (int n : kSizes)
    if (!referenceAgrees(n)) return 1;
  using Subject = std::pair<const char*, void (*)(benchmark::State&)>;
  const Subject subjects[] = {{"mdct_forward", oursForward},
                              {"fftw_mdct_forward", fftwForward},
                              {"mdct_backward", oursBackward},
                              {"fftw_mdct_backward", fftwBackward}};
  // Sizes form the outer loop so that a subject and its reference run close together in time.
  for (int size : kSizes)
    for (const auto& [name, function] : subjects) benchmark::RegisterBenchmark(name, function)->Arg(size);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Must follow the run, which fills the reporter's times; a subject filtered out on the command
  // line shows as a dash.
  reporter.printRatios({{"mdct_forward", "fftw_mdct_forward"}, {"mdct_backward", "fftw_mdct_backward"}},
                       kSizes);
  benchmark::Shutdown();
  return 0;
}
