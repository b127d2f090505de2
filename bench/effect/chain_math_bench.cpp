// The chain's logarithm, exponential and power of two beside the C library's
// and SLEEF's scalar functions of 1-ulp accuracy, on the same arguments in the
// same run: levels of envelopes for the logarithm, release exponents for the
// exponential, pre-compression gains for the power of two. Each is timed as a
// chain of dependent calls (latency, as the chain's frame sees it) and as
// independent calls (throughput).
#include <benchmark/benchmark.h>
#include <sleef.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "effect/chain_math.h"

namespace {
constexpr int kArguments = 4096;

std::vector<double> arguments(double low, double high, bool decades) {
  std::mt19937_64 generator(3);
  std::uniform_real_distribution<double> u(low, high);
  std::vector<double> x(kArguments);
  for (double& v : x) v = decades ? std::pow(10.0, u(generator)) : u(generator);
  return x;
}

const std::vector<double>& levels() {
  static const auto x = arguments(-12.0, 0.5, true);
  return x;
}
const std::vector<double>& releases() {
  static const auto x = arguments(-0.01, -1e-6, false);
  return x;
}
const std::vector<double>& gains() {
  static const auto x = arguments(-0.5, 6.2, false);
  return x;
}

template <double (*F)(double)>
void throughput(benchmark::State& state, const std::vector<double>* x) {
  for (auto _ : state) {
    double sum = 0.0;
    for (double v : *x) sum += F(v);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kArguments);
}

// Each argument depends on the previous result by a term that is always 0, so
// the calls cannot overlap.
template <double (*F)(double)>
void latency(benchmark::State& state, const std::vector<double>* x) {
  for (auto _ : state) {
    double carry = 0.0;
    for (double v : *x) carry = F(v + carry * 0.0) * 0.0;
    benchmark::DoNotOptimize(carry);
  }
  state.SetItemsProcessed(state.iterations() * kArguments);
}

double libLog(double x) { return std::log(x); }
double libExp(double x) { return std::exp(x); }
double libExp2(double x) { return std::exp2(x); }
double sleefLog(double x) { return Sleef_log_u10(x); }
double sleefExp(double x) { return Sleef_exp_u10(x); }
double sleefExp2(double x) { return Sleef_exp2_u10(x); }

using Function = double (*)(double);
template <Function F>
void registerPair(const char* name, const std::vector<double>& (*args)()) {
  benchmark::RegisterBenchmark((std::string("throughput/") + name).c_str(),
                               [args](benchmark::State& s) { throughput<F>(s, &args()); })
      ->Repetitions(8);
  benchmark::RegisterBenchmark((std::string("latency/") + name).c_str(),
                               [args](benchmark::State& s) { latency<F>(s, &args()); })
      ->Repetitions(8);
}

void registerAll() {
  registerPair<chainLog>("chainLog", levels);
  registerPair<libLog>("libLog", levels);
  registerPair<sleefLog>("sleefLog", levels);
  registerPair<chainExp>("chainExp", releases);
  registerPair<libExp>("libExp", releases);
  registerPair<sleefExp>("sleefExp", releases);
  registerPair<chainExp2>("chainExp2", gains);
  registerPair<libExp2>("libExp2", gains);
  registerPair<sleefExp2>("sleefExp2", gains);
}

// Every repetition's time per call kept by name; afterwards the ratios of ours
// to each reference over the repetitions, paired in order: minimum and median.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        times[run.run_name.function_name].push_back(run.GetAdjustedRealTime() / kArguments);
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    std::printf("\n%-22s %-22s %9s %9s %8s %8s\n", "ours", "reference", "ns/call", "ref",
                "min", "median");
    for (const char* kind : {"throughput", "latency"})
      for (const char* f : {"Log", "Exp", "Exp2"})
        for (const char* other : {"lib", "sleef"}) row(kind, f, other);
  }

 private:
  void row(const std::string& kind, const std::string& f, const std::string& other) const {
    const auto a = times.find(kind + "/chain" + f), b = times.find(kind + "/" + other + f);
    if (a == times.end() || b == times.end()) return;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a->second.size(), b->second.size()); ++i)
      ratios.push_back(a->second[i] / b->second[i]);
    std::sort(ratios.begin(), ratios.end());
    std::printf("%-22s %-22s %9.2f %9.2f %8.2f %8.2f\n", a->first.c_str(), b->first.c_str(),
                *std::min_element(a->second.begin(), a->second.end()),
                *std::min_element(b->second.begin(), b->second.end()), ratios.front(),
                ratios[ratios.size() / 2]);
  }

  std::map<std::string, std::vector<double>> times;
};
}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
