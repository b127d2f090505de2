// Two threads asking for the tables at the same moment, in a process where
// nothing has built them yet: neither may return before every table is
// complete, and no build may follow the one that marked them built. This
// program holds this one test so that the race is real.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <utility>
#include <vector>

#include "transform/fft_tables.h"

// The tables are read-only outside their build; this test alone writes them,
// to see whether a build comes after the one that marked them built.
struct FftTableTestSeam {
  static std::int32_t* scramble() { return FftTableStorage::scrambleData; }
};

namespace {

// What a caller that went on too early would see: any table not yet complete.
bool tablesComplete() {
  for (std::int32_t n = 2; n <= kFftMaxSize; n *= 2) {
    const std::int32_t* t = fftScrambleTable(n);
    std::vector<bool> seen(n, false);
    for (std::int32_t i = 0; i < n; ++i) {
      if (t[i] < 0 || t[i] >= n || seen[t[i]]) return false;
      seen[t[i]] = true;
    }
    if (n >= 4 && t[1] != 3 * n / 4) return false;
  }
  for (std::int32_t n = kFftMinTwiddleSize; n <= kFftMaxSize; n *= 2) {
    const TwiddleTable& table = fftTwiddleTable(n);
    for (std::int32_t j = 0; j < table.entryCount; ++j) {
      const double a = 2 * std::numbers::pi * (j + 1) / n;
      if (std::abs(table.factors[2 * j] - std::cos(a)) > 1e-15) return false;
      if (std::abs(table.factors[2 * j + 1] - std::sin(a)) > 1e-15) return false;
    }
  }
  return true;
}

TEST(FftInitThreads, NoCallerSeesAnIncompleteTable) {
  ASSERT_EQ(fftInitDone.load(), 0) << "something built the tables before this test";
  std::atomic<int> waiting{2};
  std::atomic<bool> swapped{false};
  bool complete[2] = {false, false};
  auto caller = [&](int id) {
    waiting.fetch_sub(1);
    while (waiting.load() > 0) {
    }
    if (id == 0)
      fftEnsureInit();
    else
      fftEnsureInit2();
    const bool marked = fftInitDone.load() != 0;
    while (!swapped.load()) {
    }
    complete[id] = marked && tablesComplete();
  };
  std::thread first(caller, 0), second(caller, 1);
  // The moment the tables are marked built, swap the two entries a build writes
  // last: that keeps every check above true, and no build may come after it
  // and write them again, as a second build racing the first would.
  std::int32_t* t = FftTableTestSeam::scramble() + (kFftMaxSize - 2);
  const std::int32_t a = kFftMaxSize - std::int32_t(fftScrambleIndex(kFftMaxSize - 1, kFftMaxSize));
  const std::int32_t b = kFftMaxSize - std::int32_t(fftScrambleIndex(kFftMaxSize - 2, kFftMaxSize));
  while (fftInitDone.load() == 0) {
  }
  std::swap(t[a], t[b]);
  swapped.store(true);
  first.join();
  second.join();
  EXPECT_TRUE(complete[0]);
  EXPECT_TRUE(complete[1]);
  EXPECT_EQ(t[a], kFftMaxSize - 2) << "the tables were built again after they were marked built";
  EXPECT_EQ(t[b], kFftMaxSize - 1);
  std::swap(t[a], t[b]);
}

}  // namespace
