// Console output as usual, plus a table of our time over the reference's time
// per size once every benchmark has run. Benchmarks are named
// "<subject>/<size>"; a row pairs subjects given as (ours, reference). With
// repetitions the fastest of each is kept: on a shared machine noise only ever
// adds time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) keepFastest(run.benchmark_name(), run.GetAdjustedRealTime());
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios(const std::vector<std::pair<std::string, std::string>>& pairs,
                   const std::vector<int>& sizes) const {
    std::printf("\n%-34s", "ratio (ours / reference)");
    for (int size : sizes) std::printf("%8d", size);
    std::printf("\n");
    for (const auto& [ours, reference] : pairs) {
      std::printf("%-34s", (ours + " / " + reference).c_str());
      for (int size : sizes) {
        const auto a = times_.find(ours + "/" + std::to_string(size));
        const auto b = times_.find(reference + "/" + std::to_string(size));
        if (a == times_.end() || b == times_.end())
          std::printf("%8s", "-");
        else
          std::printf("%8.2f", a->second / b->second);
      }
      std::printf("\n");
    }
  }

 private:
  void keepFastest(const std::string& name, double time) {
    const auto [it, inserted] = times_.emplace(name, time);
    if (!inserted && time < it->second) it->second = time;
  }

  std::map<std::string, double> times_;
};
