// Every size from 2 to 32768, both directions, against FFTW as a second
// independent reference (it reaches the sizes a naive DFT is too slow for).
#include <fftw3.h>
#include <gtest/gtest.h>

#include "tests/support/fft_test_support.h"
#include "transform/fft.h"
#include "transform/fft_tables.h"

using namespace fft_test;

namespace {

std::vector<LComplex> fftwOf(const std::vector<double>& x, std::int32_t n, int sign) {
  std::vector<double> out(2 * n), in = x;
  fftw_plan plan = fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(in.data()),
                                    reinterpret_cast<fftw_complex*>(out.data()), sign, FFTW_ESTIMATE);
  fftw_execute(plan);
  fftw_destroy_plan(plan);
  std::vector<LComplex> result(n);
  for (std::int32_t k = 0; k < n; ++k) result[k] = {out[2 * k], out[2 * k + 1]};
  return result;
}

class FftAgainstFftw : public ::testing::TestWithParam<std::int32_t> {
 protected:
  static void SetUpTestSuite() { fftEnsureInit(); }
};

// FFTW carries its own rounding, so the bound is that of two transforms.
TEST_P(FftAgainstFftw, BothDirections) {
  const std::int32_t n = GetParam();
  const std::vector<double> x = randomSignal(n, 31u + n);
  std::vector<double> forward = x;
  fftTransform(forward.data(), n, kFftForward);
  EXPECT_LE(relativeError(gather(forward, fftScrambleTable(n), n), fftwOf(x, n, FFTW_FORWARD)),
            2 * errorBound(n));

  std::vector<double> inverse = scatter(x, fftScrambleTable(n), n);
  fftTransform(inverse.data(), n, kFftInverse);
  EXPECT_LE(relativeError(inverse, fftwOf(x, n, FFTW_BACKWARD)), 2 * errorBound(n));
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FftAgainstFftw, ::testing::ValuesIn(powersOfTwo(2, 32768)));

}  // namespace
