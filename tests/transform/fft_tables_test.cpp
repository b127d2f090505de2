// The twiddle and scramble tables and the cycle leader lists, each checked
// against a definition independent of the one the library builds from.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/support/fft_test_support.h"
#include "transform/fft.h"
#include "transform/fft_tables.h"

namespace {

// The suite-level set-up runs once, before the first test, so every test below reads tables that
// are already filled. No test builds tables of its own. They compare the shared arrays with values
// recomputed here.
class FftTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fftEnsureInit(); }
};

// T_N by its recursive description: even frequencies in the first half, 1 mod 4
// in the last quarter, 3 mod 4 in the third, each part in its own size's order.
std::vector<std::int32_t> scrambleByHalves(std::int32_t n) {
  // Both stops are needed: n = 4 asks for a quarter of size 1, and n = 2 would otherwise ask for a
  // quarter of size 0 and never end.
  if (n == 1) return {0};
  if (n == 2) return {0, 1};
  const std::vector<std::int32_t> half = scrambleByHalves(n / 2), quarter = scrambleByHalves(n / 4);
  std::vector<std::int32_t> t(n);
  // The index is the frequency and the value its position. For n = 8, half is {0, 3, 1, 2}, which
  // gives t[0] = 0, t[2] = 3, t[4] = 1 and t[6] = 2.
  for (std::int32_t m = 0; m < n / 2; ++m) t[2 * m] = half[m];
  for (std::int32_t m = 0; m < n / 4; ++m) {
    t[4 * m + 1] = 3 * n / 4 + quarter[m];
    // Frequency 4m + 3 is 4(m + 1) - 1, so this quarter is read one step ahead and wraps at the
    // end. For n = 8, t[3] = 4 + quarter[1] = 5 and t[7] = 4 + quarter[0] = 4.
    t[4 * m + 3] = n / 2 + quarter[(m + 1) % (n / 4)];
  }
  return t;
}

// Returns the smallest index of each cycle longer than one, in ascending order, because the scan
// meets a cycle first at its lowest member. In T_8 the walk 1, 6, 2, 3, 5, 7, 4 returns to 1, so
// the only leader is 1. The values of t must lie within 0 to n - 1.
std::vector<std::int32_t> leadersByWalkingCycles(const std::int32_t* t, std::int32_t n) {
  std::vector<bool> seen(n, false);
  std::vector<std::int32_t> leaders;
  for (std::int32_t i = 1; i < n; ++i) {
    // Fixed points need no move and give no leader. Index 0 is left out of the scan, being a fixed
    // point in these tables.
    if (seen[i] || t[i] == i) continue;
    leaders.push_back(i);
    for (std::int32_t j = i; !seen[j]; j = t[j]) seen[j] = true;
  }
  return leaders;
}

TEST_F(FftTables, SetUpHasRun) { EXPECT_NE(fftInitDone.load(), 0); }

TEST_F(FftTables, SmallestScrambleTablesAreAsListed) {
  const std::vector<std::vector<std::int32_t>> expected = {
      {0, 1},
      {0, 3, 1, 2},
      {0, 6, 3, 5, 1, 7, 2, 4},
      {0, 12, 6, 11, 3, 15, 5, 9, 1, 13, 7, 10, 2, 14, 4, 8}};
  for (const auto& want : expected) {
    const std::int32_t n = std::int32_t(want.size());
    EXPECT_EQ(std::vector<std::int32_t>(fftScrambleTable(n), fftScrambleTable(n) + n), want);
  }
}

TEST_F(FftTables, EveryScrambleTableFollowsItsRecursiveDescription) {
  for (std::int32_t n : fft_test::powersOfTwo(2, kFftMaxSize)) {
    const std::int32_t* t = fftScrambleTable(n);
    EXPECT_EQ(std::vector<std::int32_t>(t, t + n), scrambleByHalves(n)) << "N = " << n;
    // The even-frequency rule halves both the size and the index, so N/2 leads down to T_2[1] = 1
    // whatever N is.
    EXPECT_EQ(t[n / 2], 1) << "frequency N/2 at position 1, N = " << n;
    if (n >= 4) {
      EXPECT_EQ(t[1], 3 * n / 4) << n;
      EXPECT_EQ(t[n - 1], n / 2) << n;
    }
  }
}

TEST_F(FftTables, CombinedArrayHoldsTheTablesBackToBack) {
  // Together these two lines pin the layout: size 2 begins the array and the largest size ends it.
  // The lengths 2 + 4 + ... + 32768 add up to 65534.
  EXPECT_EQ(fftScrambleTable(2), ScrambleTable);
  EXPECT_EQ(fftScrambleTable(kFftMaxSize) + kFftMaxSize, ScrambleTable + kScrambleTableLength);
  EXPECT_EQ(kScrambleTableLength, 65534);
  // T_8[3] is 5, and the same entry comes back with the two arguments exchanged.
  EXPECT_EQ(fftScrambleEntry(8, 3), 5);
  EXPECT_EQ(fftScrambleEntry(3, 8), 5);
}

// r(i, M) by the plain four-case recursion, one level per call.
std::uint32_t plainScrambleIndex(std::uint32_t i, std::uint32_t m) {
  if (m <= 2) return i;
  if (i < m / 2) return 2 * plainScrambleIndex(i, m / 2);
  if (i < 3 * m / 4) return 4 * plainScrambleIndex(i - m / 2, m / 4) + 1;
  // With i = 3M/4 the inner result is 0 and the subtraction wraps below zero. The mask brings it
  // back into range: for M = 8, i = 6 gives 7.
  return (4 * plainScrambleIndex(i - 3 * m / 4, m / 4) - 1) & (m - 1);
}

TEST_F(FftTables, ScrambleIndexInvertsTheTable) {
  for (std::int32_t n : fft_test::powersOfTwo(2, kFftMaxSize)) {
    const std::int32_t* t = fftScrambleTable(n);
    // Position 0 is left out because its index is 0, and n - 0 would read one past the table's
    // end.
    for (std::int32_t i = 1; i < n; ++i) {
      const std::uint32_t r = plainScrambleIndex(std::uint32_t(i), std::uint32_t(n));
      ASSERT_EQ(fftScrambleIndex(std::uint32_t(i), std::uint32_t(n)), r) << "N = " << n << ", i = " << i;
      // The index is the negated frequency modulo N. For N = 8, i = 6 gives r = 7, and t[8 - 7] =
      // t[1] = 6.
      ASSERT_EQ(t[n - std::int32_t(r)], i) << "N = " << n << ", i = " << i;
    }
  }
}

// Up to 512 points a table has N/4 - 1 entries, and from 1024 on N/8 - 1. This is why 512 and 1024
// both have 127.
TEST_F(FftTables, TwiddleEntryCountsHalveFrom1024) {
  const std::int32_t expected[][2] = {{16, 3},     {32, 7},      {64, 15},     {128, 31},
                                      {256, 63},   {512, 127},   {1024, 127},  {2048, 255},
                                      {4096, 511}, {8192, 1023}, {16384, 2047}, {32768, 4095}};
  for (const auto& [size, count] : expected) {
    EXPECT_EQ(fftTwiddleTable(size).size, size);
    EXPECT_EQ(fftTwiddleTable(size).entryCount, count) << size;
  }
}

TEST_F(FftTables, SixteenPointTableIsTheFixedConstants) {
  const double* f = fftTwiddleTable(16).factors;
  const double want[6] = {0.9238795325112867, 0.3826834323650898, 0.7071067811865476,
                          0.7071067811865475, 0.38268343236508984, 0.9238795325112867};
  // The comparison is exact, since the wanted values for sqrt 1/2 differ between cosine and sine
  // in the last digit. A tolerance would hide an exchange of the two.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f[i], want[i]) << i;
}

TEST_F(FftTables, EveryEntryIsItsRootOfUnity) {
  for (std::int32_t n : fft_test::powersOfTwo(16, kFftMaxSize)) {
    const TwiddleTable& table = fftTwiddleTable(n);
    for (std::int32_t j = 0; j < table.entryCount; ++j) {
      // Entry j belongs to k = j + 1, as k = 0 is not stored. The cosine sits at 2j and the sine
      // at 2j + 1.
      const long double a = 2 * std::numbers::pi_v<long double> * (j + 1) / n;
      ASSERT_NEAR(table.factors[2 * j], double(std::cos(a)), 2e-16) << n << " " << j;
      ASSERT_NEAR(table.factors[2 * j + 1], double(std::sin(a)), 2e-16) << n << " " << j;
    }
  }
  EXPECT_EQ(fftTwiddleTable(32).factors[0], 0.9807852804032304);
  EXPECT_EQ(fftTwiddleTable(32).factors[1], 0.19509032201612825);
}

// The large passes reach k above N/8 through the table's parts exchanged; at
// 1024 points k = 128, 129 and 255 are the factors (sqrt 1/2, sqrt 1/2),
// entry 126 swapped and entry 0 swapped.
TEST_F(FftTables, LargePassSymmetricFactorsAreTheRootsThemselves) {
  const double* f = fftTwiddleTable(1024).factors;
  const auto root = [](int k) {
    const long double a = 2 * std::numbers::pi_v<long double> * k / 1024;
    return std::pair<double, double>(double(std::cos(a)), double(std::sin(a)));
  };
  EXPECT_NEAR(kFftSqrtHalf, root(128).first, 1e-16);
  EXPECT_NEAR(kFftSqrtHalf, root(128).second, 1e-16);
  // 129 + 127 = 256 is a quarter turn of 1024, so the cosine at 129 is the sine at 127, which is
  // the second part of entry 126. In the same way 255 pairs with 1, entry 0.
  EXPECT_NEAR(f[2 * 126 + 1], root(129).first, 2e-16);
  EXPECT_NEAR(f[2 * 126], root(129).second, 2e-16);
  EXPECT_NEAR(f[1], root(255).first, 2e-16);
  EXPECT_NEAR(f[0], root(255).second, 2e-16);
}

TEST_F(FftTables, CycleLeaderListsAreTheCyclesOfTheirTables) {
  for (std::uint32_t log2n = 2; log2n <= 15; ++log2n) {
    const std::int32_t n = 1 << log2n;
    std::vector<std::int32_t> listed;
    for (const std::int32_t leader : fftCycleLeaderList(log2n)) listed.push_back(leader);
    // The order counts as well as the content: the lists must be ascending and name the smallest
    // member of each cycle.
    EXPECT_EQ(listed, leadersByWalkingCycles(fftScrambleTable(n), n)) << "N = " << n;
  }
  // Equal addresses show that the lists for 4, 8 and 32 points begin at the same storage.
  EXPECT_EQ(fftCycleLeaderList(2).data(), fftCycleLeaderList(3).data());
  EXPECT_EQ(fftCycleLeaderList(2).data(), fftCycleLeaderList(5).data());
  // Index 0 cannot lead a cycle, so a 0 at the front can mark a list without cycles. T_2 = {0, 1}
  // has fixed points only, and the other three values lie outside the sizes 2 to 15 checked above.
  for (std::uint32_t noCycles : {0u, 1u, 16u, 4294967295u})
    EXPECT_EQ(*fftCycleLeaderList(noCycles).data(), 0) << "log2 N = " << noCycles;
}

TEST_F(FftTables, SecondSetUpChangesNothing) {
  const std::vector<std::int32_t> before(ScrambleTable, ScrambleTable + kScrambleTableLength);
  // Factor 17 is the sine of entry 8, that is of k = 9. It stands as a sample for the twiddle
  // tables, while the scramble tables are compared whole.
  const double first = fftTwiddleTable(4096).factors[17];
  fftEnsureInit();
  fftEnsureInit2();
  fftInitTables();
  EXPECT_EQ(std::vector<std::int32_t>(ScrambleTable, ScrambleTable + kScrambleTableLength), before);
  EXPECT_EQ(fftTwiddleTable(4096).factors[17], first);
}

}  // namespace
