// Known inputs with known transforms, the modes of fftRun, sizes that are not
// served, and the block products.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/support/fft_test_support.h"
#include "transform/fft.h"
#include "transform/fft_kernels.h"
#include "transform/fft_tables.h"

using fft_test::powersOfTwo;
using fft_test::randomSignal;

namespace {

class FftCases : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fftEnsureInit(); }
};

// Scaled by N where it is used, since the sums grow with N: at 1024 points it allows about 1e-9.
constexpr double kTol = 1e-12;

// Complex values are stored as real and imaginary pairs, so n points take 2n doubles and position
// 3 has its real part at index 6.
std::vector<double> impulseAt(std::int32_t n, std::int32_t position) {
  std::vector<double> v(2 * n, 0.0);
  v[2 * position] = 1.0;
  return v;
}

// Here i counts complex values, not doubles; n serves the failure message alone.
void expectComplexNear(const std::vector<double>& v, std::int32_t i, double re, double im, double tol,
                       std::int32_t n) {
  EXPECT_NEAR(v[2 * i], re, tol) << "N = " << n << ", position " << i;
  EXPECT_NEAR(v[2 * i + 1], im, tol) << "N = " << n << ", position " << i;
}

// Only the input at 0 is nonzero, and its factor is 1 in every bin, so the tolerance of 0 demands
// exact ones.
TEST_F(FftCases, ImpulseAtZeroGivesAllOnes) {
  for (std::int32_t n : powersOfTwo(2, kFftMaxSize)) {
    std::vector<double> v = impulseAt(n, 0);
    fftTransform(v.data(), n, kFftForward);
    for (std::int32_t i = 0; i < n; ++i) ASSERT_NO_FATAL_FAILURE(expectComplexNear(v, i, 1, 0, 0, n));
  }
}

TEST_F(FftCases, ConstantGivesNAtPositionZero) {
  for (std::int32_t n : powersOfTwo(2, kFftMaxSize)) {
    std::vector<double> v(2 * n);
    for (std::int32_t i = 0; i < n; ++i) v[2 * i] = 1.0;
    fftTransform(v.data(), n, kFftForward);
    expectComplexNear(v, 0, n, 0, kTol * n, n);
    // Tracks the largest magnitude outside bin 0, giving one check per size instead of one for
    // each bin.
    double rest = 0;
    for (std::int32_t i = 1; i < n; ++i) rest = std::max(rest, std::hypot(v[2 * i], v[2 * i + 1]));
    EXPECT_LE(rest, kTol * n) << "N = " << n;
  }
}

// The input turns once over N points, so all its energy is in bin 1, which the scrambled order
// puts at 3N/4. That is position 3 for N = 4 and 6 for N = 8; N = 2 is left out because 3N/4 is no
// whole position there.
TEST_F(FftCases, FirstHarmonicLandsAtThreeQuarters) {
  for (std::int32_t n : powersOfTwo(4, kFftMaxSize)) {
    std::vector<double> v(2 * n);
    for (std::int32_t i = 0; i < n; ++i) {
      // The angle is computed in long double so that the input's own error stays near a single
      // rounding to double.
      const long double a = 2 * std::numbers::pi_v<long double> * i / n;
      v[2 * i] = double(std::cos(a));
      v[2 * i + 1] = double(std::sin(a));
    }
    fftTransform(v.data(), n, kFftForward);
    const double tol = 1e-13 * n;
    for (std::int32_t i = 0; i < n; ++i) {
      const double want = i == 3 * n / 4 ? n : 0.0;
      ASSERT_NO_FATAL_FAILURE(expectComplexNear(v, i, want, 0, tol, n));
    }
  }
}

// The pass functions, driven by hand through one level of the recursion, give
// what the entry gives for the same size, bit for bit.
TEST_F(FftCases, PassesComposeTheSizesAsTheKernelsDo) {
  // One level of the recursion: a transform of N points is a pass over the whole block plus one
  // transform of N/2 points and two of N/4. The forward flag decides whether the pass comes before
  // or after the smaller transforms.
  struct Case {
    std::int32_t size;
    void (*pass)(double*, const TwiddleTable&, std::int32_t);
    void (*half)(double*);
    void (*quarter)(double*);
    bool forward;
  };
  const Case cases[] = {
      {32, fftPassForward, fftForward16, fftForward8, true},
      {1024, fftPassForwardLarge, fftForward512, fftForward256, true},
      {32, fftPassInverse, fftInverse16, fftInverse8, false},
      {1024, fftPassInverseLarge, fftInverse512, fftInverse256, false},
      {8192, fftPassInverseLarge, fftInverse4096, fftInverse2048, false},
  };
  for (const Case& c : cases) {
    const std::int32_t n = c.size;
    const std::vector<double> x = randomSignal(n, 40u + n);
    std::vector<double> byHand = x, byEntry = x;
    const TwiddleTable twiddles = fftTwiddleTable(n);
    if (c.forward) c.pass(byHand.data(), twiddles, n / 8);
    // Offsets are in doubles, two per point. For N = 32 the half covers doubles 0 to 31, and the
    // quarters start at 32 and 48.
    c.half(byHand.data());
    c.quarter(byHand.data() + n);
    c.quarter(byHand.data() + 3 * n / 2);
    // The inverse undoes the split in reverse, so its pass can combine the three parts only after
    // each has been transformed.
    if (!c.forward) c.pass(byHand.data(), twiddles, n / 8);
    fftTransform(byEntry.data(), n, c.forward ? kFftForward : kFftInverse);
    EXPECT_EQ(byHand, byEntry) << "N = " << n << (c.forward ? " forward" : " inverse");
  }
}

// Bin k of this input is exp(-2 pi i k / 8), so the expected list also spells out the scrambled
// order: bins 0, 4, 6, 2, 7, 3, 1, 5. The tolerance is below the spacing of doubles near h and 1,
// so those values have to match exactly.
TEST_F(FftCases, Forward8OfImpulseAtOne) {
  std::vector<double> v = impulseAt(8, 1);
  fftForward8(v.data());
  const double h = kFftSqrtHalf;
  const double want[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {h, h}, {-h, -h}, {h, -h}, {-h, h}};
  for (int i = 0; i < 8; ++i) expectComplexNear(v, i, want[i][0], want[i][1], 1e-16, 8);
}

// Every direction but 0 is the inverse, at every size.
TEST_F(FftCases, InverseOfImpulses) {
  for (std::int32_t direction : {kFftInverse, -1, 2, 2147483647}) {
    SCOPED_TRACE(direction);
    for (std::int32_t n : powersOfTwo(2, kFftMaxSize)) {
      // Scrambled position 1 holds bin N/2, whose inverse is +1, -1, +1 and so on; position 0
      // holds bin 0, whose inverse is constant.
      std::vector<double> ones = impulseAt(n, 0), alternating = impulseAt(n, 1);
      fftTransform(ones.data(), n, direction);
      fftTransform(alternating.data(), n, direction);
      for (std::int32_t i = 0; i < n; ++i) {
        ASSERT_NO_FATAL_FAILURE(expectComplexNear(ones, i, 1, 0, 0, n));
        ASSERT_NO_FATAL_FAILURE(expectComplexNear(alternating, i, i % 2 ? -1 : 1, 0, 1e-12, n));
      }
    }
  }
}

// With two points the only factor is -1 for either sign of the exponent. Here (3 + i) + (5 - 2i) =
// 8 - i and (3 + i) - (5 - 2i) = -2 + 3i.
TEST_F(FftCases, TwoPointsIgnoreTheDirection) {
  for (std::int32_t direction : {0, 1, -7}) {
    std::vector<double> v = {3, 1, 5, -2};
    fftTransform(v.data(), 2, direction);
    EXPECT_EQ(v, (std::vector<double>{8, -1, -2, 3})) << direction;
  }
}

// The natural-order result is 1, -i, -1, i; the output holds bins 0, 2, 3, 1.
TEST_F(FftCases, FourPointsOfTheSecondImpulse) {
  std::vector<double> v = impulseAt(4, 1);
  fftTransform(v.data(), 4, kFftForward);
  EXPECT_EQ(v, (std::vector<double>{1, 0, -1, 0, 0, 1, 0, -1}));
}

// Reordering moves values without arithmetic, so equality is exact. The intermediate check against
// the table matters: two reorders that did nothing would also restore the input.
TEST_F(FftCases, ToScrambledThenToNaturalRestoresBitForBit) {
  for (std::uint32_t log2n = 2; log2n <= 15; ++log2n) {
    const std::int32_t n = 1 << log2n;
    const std::vector<double> original = randomSignal(n, log2n);
    std::vector<double> v = original;
    fftRun(log2n, v.data(), kFftModeToScrambled);
    EXPECT_EQ(v, fft_test::scatter(original, fftScrambleTable(n), n)) << "N = " << n;
    fftRun(log2n, v.data(), kFftModeToNatural);
    EXPECT_EQ(v, original) << "N = " << n;
  }
}

TEST_F(FftCases, UnservedModesAndSizesChangeNothing) {
  struct Case {
    std::uint32_t log2n;
    std::uint32_t mode;
  };
  // Covers unknown modes at a served size, sizes above 2^15 and below 2, and the two reorder modes
  // at 2 points, where there is nothing to move. The exponents 32 and 40 go beyond the width of a
  // 32-bit shift.
  const Case cases[] = {{6, 2},  {6, 3},  {6, 6},  {6, 7}, {6, 4294967295u}, {16, 0}, {16, 1},
                        {16, 4}, {16, 5}, {0, 0},  {0, 1}, {0, 4},           {0, 5},  {1, 4},
                        {1, 5},  {31, 0}, {32, 1}, {40, 4}};
  const std::vector<double> original = randomSignal(64, 3);
  for (const Case& c : cases) {
    std::vector<double> v = original;
    fftRun(c.log2n, v.data(), c.mode);
    EXPECT_EQ(v, original) << "n = " << c.log2n << ", mode " << c.mode;
  }
}

TEST_F(FftCases, UnservedSizesChangeNothing) {
  const std::vector<double> original = randomSignal(8, 4);
  // The last entry is the smallest 32-bit integer, written as a difference because its magnitude
  // does not fit the type. It has a single bit set, so a bit test for powers of two alone would
  // accept it.
  for (std::int32_t size : {0, 1, 3, 6, 65536, -8, -2147483647 - 1}) {
    std::vector<double> v = original;
    fftTransform(v.data(), size, kFftForward);
    fftTransform(v.data(), size, kFftInverse);
    EXPECT_EQ(v, original) << size;
  }
}

// (1 + 2i)(3 - i) = 5 + 5i; (2 - i)(-1 + 4i) = 2 + 9i; (0.5 + 0i)(0 + 2i) = 0 + i; (-1 - i)(-1 - i) = 2i.
const std::vector<double> kLeft = {1, 2, 2, -1, 0.5, 0, -1, -1};
const std::vector<double> kRight = {3, -1, -1, 4, 0, 2, -1, -1};
// All products and sums of these inputs are exact in double, which is why the tests can compare
// for equality.
const std::vector<double> kProduct = {5, 5, 2, 9, 0, 1, 0, 2};

TEST_F(FftCases, BlockProductsOfFourValues) {
  std::vector<double> dest = kLeft;
  complexMultiply(dest.data(), kRight.data(), 4);
  EXPECT_EQ(dest, kProduct);

  // Filled with 7 so that leftovers would show: this variant must overwrite, while the adding one
  // below starts from 1 and turns the first 5 into 6.
  std::vector<double> to(8, 7.0);
  complexMultiplyTo(to.data(), kLeft.data(), kRight.data(), 4);
  EXPECT_EQ(to, kProduct);

  std::vector<double> sum(8, 1.0);
  complexMultiplyAdd(sum.data(), kLeft.data(), kRight.data(), 4);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(sum[i], kProduct[i] + 1.0) << i;
}

// An odd count is refused as a whole: 3 does not process the first two values and drop the last.
// Each call would change dest if it wrote a product, so one comparison covers all three.
TEST_F(FftCases, BlockProductsSkipCountsBelowTwoAndOddCounts) {
  for (std::int32_t count : {3, 1, 0, -2}) {
    std::vector<double> dest = kLeft;
    complexMultiply(dest.data(), kRight.data(), count);
    complexMultiplyTo(dest.data(), kLeft.data(), kRight.data(), count);
    complexMultiplyAdd(dest.data(), kLeft.data(), kRight.data(), count);
    EXPECT_EQ(dest, kLeft) << count;
  }
}

// Both parts of a source value must be read before either is written. Squaring 1 + 2i gives -3 +
// 4i; if the real part were stored first and then reused, the imaginary part would become -12.
TEST_F(FftCases, BlockProductsWithTheDestinationAsASource) {
  std::vector<double> squared = kLeft;
  complexMultiply(squared.data(), squared.data(), 4);
  // (1 + 2i)^2 = -3 + 4i; (2 - i)^2 = 3 - 4i; 0.25; (-1 - i)^2 = 2i.
  EXPECT_EQ(squared, (std::vector<double>{-3, 4, 3, -4, 0.25, 0, 0, 2}));

  std::vector<double> a = kLeft;
  complexMultiplyTo(a.data(), a.data(), kRight.data(), 4);
  EXPECT_EQ(a, kProduct);
  std::vector<double> b = kRight;
  complexMultiplyAdd(b.data(), kLeft.data(), b.data(), 4);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(b[i], kRight[i] + kProduct[i]) << i;
}

// Forward both blocks, multiply, inverse: N times the circular convolution,
// with no reorder anywhere.
TEST_F(FftCases, ConvolutionNeedsNoReorder) {
  const std::int32_t n = 256;
  const std::vector<double> x = randomSignal(n, 8), y = randomSignal(n, 9);
  std::vector<double> fx = x, fy = y;
  fftTransform(fx.data(), n, kFftForward);
  fftTransform(fy.data(), n, kFftForward);
  // Both spectra are in the same scrambled order, so equal positions hold equal bins and the
  // product needs no table.
  complexMultiply(fx.data(), fy.data(), n);
  fftTransform(fx.data(), n, kFftInverse);
  for (std::int32_t m = 0; m < n; ++m) {
    long double re = 0, im = 0;
    for (std::int32_t j = 0; j < n; ++j) {
      // Adding n keeps the index from going negative: m = 0 and j = 1 give 255.
      const std::int32_t k = (m - j + n) % n;
      re += (long double)x[2 * j] * y[2 * k] - (long double)x[2 * j + 1] * y[2 * k + 1];
      im += (long double)x[2 * j] * y[2 * k + 1] + (long double)x[2 * j + 1] * y[2 * k];
    }
    // The direct sum is multiplied by n because the transforms leave that factor in.
    ASSERT_NEAR(fx[2 * m], double(re * n), 1e-10) << m;
    ASSERT_NEAR(fx[2 * m + 1], double(im * n), 1e-10) << m;
  }
}

}  // namespace
