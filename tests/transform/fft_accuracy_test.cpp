// Every size against a DFT evaluated in long double, both directions, and the
// round trip without reorder.
#include <gtest/gtest.h>

#include "tests/support/fft_test_support.h"
#include "transform/fft.h"
#include "transform/fft_tables.h"

using namespace fft_test;

namespace {

// Builds the tables once before the first size runs, since both the transforms and the reordering
// in the tests depend on them.
class FftAccuracy : public ::testing::TestWithParam<std::int32_t> {
 protected:
  static void SetUpTestSuite() { fftEnsureInit(); }
};

// The transform leaves its bins in scrambled order, with bin k at position table[k]; for N = 8,
// bin 1 sits at position 6. Gathering through the table restores natural order before the
// comparison.
TEST_P(FftAccuracy, ForwardMatchesNaiveDftInScrambledOrder) {
  const std::int32_t n = GetParam();
  const std::vector<double> x = randomSignal(n, 11u + n);
  std::vector<double> buffer = x;
  fftTransform(buffer.data(), n, kFftForward);
  const double err = relativeError(gather(buffer, fftScrambleTable(n), n), naiveDft(x, n, -1));
  EXPECT_LE(err, errorBound(n)) << "N = " << n;
}

// Mirror image of the forward test: the bins are scattered into scrambled order first, and the
// result comes out in natural order, so it is compared directly.
TEST_P(FftAccuracy, InverseTakesScrambledInputAndMatchesNaiveDft) {
  const std::int32_t n = GetParam();
  const std::vector<double> z = randomSignal(n, 23u + n);
  std::vector<double> buffer = scatter(z, fftScrambleTable(n), n);
  fftTransform(buffer.data(), n, kFftInverse);
  EXPECT_LE(relativeError(buffer, naiveDft(z, n, +1)), errorBound(n)) << "N = " << n;
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwoTo4096, FftAccuracy,
                         ::testing::ValuesIn(powersOfTwo(2, 4096)));

// Neither direction divides by N, so the pair scales the input by N. The inverse takes the order
// the forward leaves, hence no table is used.
TEST(FftRoundTrip, ForwardThenInverseGivesNTimesTheInput) {
  fftEnsureInit();
  for (std::int32_t n : powersOfTwo(2, 32768)) {
    const std::vector<double> x = randomSignal(n, 5u + n);
    std::vector<double> buffer = x;
    fftTransform(buffer.data(), n, kFftForward);
    fftTransform(buffer.data(), n, kFftInverse);
    std::vector<LComplex> want(n);
    for (std::int32_t k = 0; k < n; ++k) want[k] = LComplex(x[2 * k], x[2 * k + 1]) * (long double)n;
    // Twice the bound, because the rounding of two transforms adds up.
    EXPECT_LE(relativeError(buffer, want), 2 * errorBound(n)) << "N = " << n;
  }
}

TEST(FftRoundTrip, ForwardThenToNaturalIsTheDftInNaturalOrder) {
  fftEnsureInit();
  // Starts at 2 points, where the reorder does nothing: the sum and the difference are already in
  // natural order.
  for (std::uint32_t log2n = 1; log2n <= 10; ++log2n) {
    const std::int32_t n = 1 << log2n;
    const std::vector<double> x = randomSignal(n, 99u + n);
    std::vector<double> buffer = x;
    fftRun(log2n, buffer.data(), kFftModeForward);
    fftRun(log2n, buffer.data(), kFftModeToNatural);
    EXPECT_LE(relativeError(buffer, naiveDft(x, n, -1)), errorBound(n)) << "N = " << n;
  }
}

// Reordering first lets the inverse accept bins in natural order, the counterpart of the test
// above.
TEST(FftRoundTrip, ToScrambledThenInverseTakesNaturalInput) {
  fftEnsureInit();
  for (std::uint32_t log2n = 2; log2n <= 10; ++log2n) {
    const std::int32_t n = 1 << log2n;
    const std::vector<double> z = randomSignal(n, 77u + n);
    std::vector<double> buffer = z;
    fftRun(log2n, buffer.data(), kFftModeToScrambled);
    fftRun(log2n, buffer.data(), kFftModeInverse);
    EXPECT_LE(relativeError(buffer, naiveDft(z, n, +1)), errorBound(n)) << "N = " << n;
  }
}

}  // namespace
