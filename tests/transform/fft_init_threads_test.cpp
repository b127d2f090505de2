// Two threads asking for the tables at the same moment, in a process where
// nothing has built them yet: neither may return before every table is
// complete. This program holds this one test so that the race is real.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include "transform/fft_tables.h"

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
  bool complete[2] = {false, false};
  auto caller = [&](int id) {
    waiting.fetch_sub(1);
    while (waiting.load() > 0) {
    }
    if (id == 0)
      fftEnsureInit();
    else
      fftEnsureInit2();
    complete[id] = fftInitDone.load() != 0 && tablesComplete();
  };
  std::thread first(caller, 0), second(caller, 1);
  first.join();
  second.join();
  EXPECT_TRUE(complete[0]);
  EXPECT_TRUE(complete[1]);
}

}  // namespace
