// The MDCT against its defining sums in long double, the reconstruction of a
// windowed, overlap-added signal, the context's contents and its failure paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <vector>

#include "tests/support/fft_test_support.h"
#include "transform/mdct.h"

namespace {

using Real = long double;

// The seed fixes the sequence, so a failing size fails again with the same input on the same
// standard library. The tests mix n into the seed where they run over several sizes.
std::vector<double> randomReals(std::int32_t count, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  std::vector<double> v(count);
  for (double& x : v) x = dist(gen);
  return v;
}

// cos(2 pi/N (n + 1/2 + N/4)(k + 1/2)) = cos(2 pi q / 8N), q = (4n + 2 + N)(2k + 1).
class MdctReference {
 public:
  // One full turn is stored in 8N steps, enough for every term, because q is a whole number for
  // all n and k.
  explicit MdctReference(std::int32_t n) : n_(n), cosines_(8 * n) {
    for (std::int32_t q = 0; q < 8 * n; ++q)
      cosines_[q] = std::cos(2 * std::numbers::pi_v<Real> * q / (8 * n));
  }
  // The cosine repeats after 8N steps, so the remainder picks the right entry. With N = 4, t = 3
  // and k = 1, q is 18 * 3 = 54, and 54 % 32 = 22. The product is formed in 64 bits before it is
  // reduced.
  Real term(std::int32_t t, std::int32_t k) const {
    return cosines_[(std::int64_t(4 * t + 2 + n_) * (2 * k + 1)) % (8 * n_)];
  }
  // Takes N values to N/2 coefficients straight from the sum, at a cost of N * N/2 terms and with
  // no scaling. Callers put the expected scale into relativeError instead.
  std::vector<Real> forward(const std::vector<double>& x) const {
    std::vector<Real> out(n_ / 2);
    for (std::int32_t k = 0; k < n_ / 2; ++k)
      for (std::int32_t t = 0; t < n_; ++t) out[k] += x[t] * term(t, k);
    return out;
  }
  // Uses the same terms as forward with the roles of t and k exchanged, again unscaled. N/2
  // coefficients give N values.
  std::vector<Real> backward(const std::vector<double>& c) const {
    std::vector<Real> out(n_);
    for (std::int32_t t = 0; t < n_; ++t)
      for (std::int32_t k = 0; k < n_ / 2; ++k) out[t] += c[k] * term(t, k);
    return out;
  }

 private:
  std::int32_t n_;
  std::vector<Real> cosines_;
};

// Root of the summed squared error over that of the scaled reference, so one figure covers the
// whole block. The reference must not be all zeros: the division would then give infinity or NaN,
// and both fail the EXPECT_LE that follows.
double relativeError(const std::vector<double>& got, const std::vector<Real>& want, Real scale) {
  Real diff = 0, norm = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    diff += (got[i] - scale * want[i]) * (got[i] - scale * want[i]);
    norm += scale * want[i] * scale * want[i];
  }
  return double(std::sqrt(diff / norm));
}

struct ContextDeleter {
  // unique_ptr calls this only for a non-null pointer, so a failed mdctCreate needs no special
  // case.
  void operator()(MdctContext* c) const { mdctDestroy(c); }
};
using Context = std::unique_ptr<MdctContext, ContextDeleter>;

Context makeContext(std::int32_t n) { return Context(mdctCreate(n)); }

// Eight rounding units of 2^-53 for each doubling of the length. For 4096 points that is 96 *
// 2^-53, about 1.07e-14.
double bound(std::int32_t n) { return 8 * std::ldexp(1.0, -53) * std::max(1.0, std::log2(double(n))); }

class MdctSums : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(MdctSums, ForwardAndBackwardCarryTheirPathsScaling) {
  const std::int32_t n = GetParam();
  // Above 32 points the forward transform carries 4/N and the backward one carries 1. Up to 32
  // points it is the other way round. The product is 4/N on both paths, so a round trip has the
  // same gain whichever path ran.
  const bool fast = n > 32;
  const Real quarterN = Real(4) / n;
  const MdctReference ref(n);
  const Context c = makeContext(n);
  ASSERT_TRUE(mdctIsComplete(c.get()));

  const std::vector<double> x = randomReals(n, 3u + n);
  std::vector<double> coefficients(n / 2);
  mdctForward(c.get(), x.data(), coefficients.data());
  EXPECT_LE(relativeError(coefficients, ref.forward(x), fast ? quarterN : 1), bound(n)) << n;

  const std::vector<double> y = randomReals(n / 2, 7u + n);
  std::vector<double> values(n);
  mdctBackward(c.get(), y.data(), values.data());
  EXPECT_LE(relativeError(values, ref.backward(y), fast ? 1 : quarterN), bound(n)) << n;
}

// The range covers both sides of the change of path between 32 and 64 points.
INSTANTIATE_TEST_SUITE_P(PowersOfTwo, MdctSums, ::testing::ValuesIn(fft_test::powersOfTwo(2, 4096)));

// Blocks of N advancing by N/2, windowed on both sides and overlap-added: every
// sample covered by two blocks comes back with gain 1.
class MdctReconstruction : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(MdctReconstruction, WindowedOverlapAddGivesTheSignalBack) {
  const std::int32_t n = GetParam(), hop = n / 2, blocks = 6;
  const Context c = makeContext(n);
  // Six blocks advancing by a hop reach over seven hops, so the last block ends exactly at the end
  // of the signal.
  const std::vector<double> signal = randomReals(hop * (blocks + 1), 17u + n);
  std::vector<double> rebuilt(signal.size(), 0.0), block(n), coefficients(hop);
  for (std::int32_t b = 0; b < blocks; ++b) {
    mdctApplyWindow(c.get(), signal.data() + b * hop, block.data());
    // The order within a block matters: window, forward, backward, window again. The two
    // windowings multiply to sine squared, which adds to 1 with the neighbouring block's cosine
    // squared, and the mirrored copies left by the transform cancel in the same sum.
    mdctForward(c.get(), block.data(), coefficients.data());
    // The block can be overwritten here because the forward transform has already turned it into
    // coefficients.
    mdctBackward(c.get(), coefficients.data(), block.data());
    mdctApplyWindow(c.get(), block.data(), block.data());
    for (std::int32_t i = 0; i < n; ++i) rebuilt[b * hop + i] += block[i];
  }
  // The first and last hop are covered by a single block, so their mirrored parts do not cancel
  // and they are left out.
  for (std::size_t i = hop; i < signal.size() - hop; ++i)
    ASSERT_NEAR(rebuilt[i], signal[i], 1e-12) << "N = " << n << ", sample " << i;
}

// 32 is the largest size on the direct path and 64 the smallest on the fast one.
INSTANTIATE_TEST_SUITE_P(DirectAndFast, MdctReconstruction, ::testing::Values(32, 64, 4096));

TEST(MdctContextContents, SixtyFourPoints) {
  const Context c = makeContext(64);
  EXPECT_EQ(c->length, 64);
  EXPECT_EQ(c->lengthLog2, 6);
  // This is 4/64, the scale that the fast forward path carries.
  EXPECT_EQ(c->outputScale, 0.0625);
  const std::int32_t want[8] = {30, 0, 14, 16, 22, 8, 6, 24};
  // Only the first half of the 16 indices is compared here. The range test below goes through all
  // of them.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c->reversal[i], want[i]) << i;
  EXPECT_DOUBLE_EQ(c->rotations[0], 1.0);
  EXPECT_EQ(c->rotations[1], 0.0);
  EXPECT_DOUBLE_EQ(c->rotations[64 + 1], -0.5 * std::sin(2 * std::numbers::pi / 64));
}

// At this size the transform runs directly from the sums, so the fast path's fields stay zero and
// null. MdctSums still requires mdctIsComplete to accept such a context.
TEST(MdctContextContents, ThirtyTwoPointsHaveOnlyLengthAndWindow) {
  const Context c = makeContext(32);
  EXPECT_EQ(c->length, 32);
  EXPECT_NE(c->window, nullptr);
  EXPECT_EQ(c->lengthLog2, 0);
  EXPECT_EQ(c->outputScale, 0.0);
  EXPECT_EQ(c->rotations, nullptr);
  EXPECT_EQ(c->reversal, nullptr);
  EXPECT_EQ(c->workspace, nullptr);
}

TEST(MdctContextContents, ReversalIndicesStayInTheirHalves) {
  for (std::int32_t n : fft_test::powersOfTwo(64, 4096)) {
    const Context c = makeContext(n);
    for (std::int32_t i = 0; i < n / 8; ++i) {
      // The indices come in pairs, N/8 of them. For 64 points the even slots must hold at least 2
      // and the odd slots at most 28.
      EXPECT_GE(c->reversal[2 * i], 2) << n;
      EXPECT_LE(c->reversal[2 * i + 1], n / 2 - 4) << n;
    }
  }
}

TEST(MdctWindow, SineWindowIsSymmetric) {
  for (std::int32_t n : {2, 32, 64, 4096}) {
    const Context c = makeContext(n);
    // The angle starts half a step in, at pi/2N, so neither end of the window is zero.
    EXPECT_EQ(c->window[0], std::sin(std::numbers::pi / (2 * n))) << n;
    // Windowing a block of ones gives the window's own factors as output.
    std::vector<double> ones(n, 1.0), windowed(n);
    mdctApplyWindow(c.get(), ones.data(), windowed.data());
    for (std::int32_t i = 0; i < n / 2; ++i) {
      // The equality is exact, and c->window is read only over its first N/2 entries, with the far
      // half checked through the output.
      ASSERT_EQ(windowed[i], windowed[n - 1 - i]) << n << " " << i;
      ASSERT_EQ(windowed[i], c->window[i]);
    }
  }
}

TEST(MdctNullContext, ChangesNothing) {
  std::vector<double> in = randomReals(64, 1), out(64, 5.0);
  const std::vector<double> before = out;
  mdctForward(nullptr, in.data(), out.data());
  mdctBackward(nullptr, in.data(), out.data());
  mdctApplyWindow(nullptr, in.data(), out.data());
  mdctForwardWindowed(nullptr, in.data(), out.data(), in.data());
  EXPECT_EQ(out, before);
}

// Fails the allocation with the given number (1 = the context itself) and
// every one after it.
int allocationsBeforeFailure = 0;
void* failingAllocator(std::size_t count, std::size_t size) {
  // The counter keeps falling below zero, so after the first refusal all later requests are
  // refused too. Started at 1 for failing allocation 2, it becomes 0 for the context and -1 for
  // the next request.
  if (--allocationsBeforeFailure < 0) return nullptr;
  return std::calloc(count, size);
}
Context makeContextFailingAt(std::int32_t n, int failingAllocation) {
  // The counter has to be set before each mdctCreate, since the previous creation leaves it used
  // up.
  allocationsBeforeFailure = failingAllocation - 1;
  return Context(mdctCreate(n, failingAllocator));
}

TEST(MdctCreateFailure, EachStepStopsWithWhatItHas) {
  EXPECT_EQ(makeContextFailingAt(128, 1), nullptr);
  const Context noWindow = makeContextFailingAt(128, 2);
  EXPECT_EQ(noWindow->length, 128);
  EXPECT_EQ(noWindow->window, nullptr);
  EXPECT_EQ(noWindow->reversal, nullptr);
  // Allocation 4 is the rotations and 5 the workspace, with the reversal made earlier. Failing 4
  // therefore leaves the reversal in place and the two later ones null.
  const Context noRotations = makeContextFailingAt(128, 4);
  EXPECT_NE(noRotations->reversal, nullptr);
  EXPECT_EQ(noRotations->rotations, nullptr);
  EXPECT_EQ(noRotations->workspace, nullptr);
  // The logarithm is still 0 at this point, so a nonzero value means that creation got past the
  // rotations.
  EXPECT_EQ(noRotations->lengthLog2, 0);
  EXPECT_FALSE(mdctIsComplete(noRotations.get()));
  // Creation makes five allocations, so a failure set for the sixth never happens and the context
  // is complete.
  EXPECT_TRUE(mdctIsComplete(makeContextFailingAt(128, 6).get()));
}

TEST(MdctCreateFailure, MissingWorkspaceTakesTheDirectPath) {
  const Context complete = makeContext(128);
  const Context partial = makeContextFailingAt(128, 5);
  ASSERT_NE(partial->rotations, nullptr);
  ASSERT_EQ(partial->workspace, nullptr);
  const std::vector<double> x = randomReals(128, 2);
  std::vector<double> fast(64), direct(64);
  mdctForward(complete.get(), x.data(), fast.data());
  mdctForward(partial.get(), x.data(), direct.data());
  // For 128 points the fast path's 4/N is 1/32 and the direct forward sum is unscaled, hence the
  // factor 32. Backward, the direct path has the 1/32, so the factor changes sides.
  for (int k = 0; k < 64; ++k) EXPECT_NEAR(direct[k], 32 * fast[k], 1e-12) << k;

  const std::vector<double> y = randomReals(64, 4);
  std::vector<double> fastBack(128), directBack(128);
  mdctBackward(complete.get(), y.data(), fastBack.data());
  mdctBackward(partial.get(), y.data(), directBack.data());
  for (int i = 0; i < 128; ++i) EXPECT_NEAR(directBack[i] * 32, fastBack[i], 1e-12) << i;
}

TEST(MdctCreateFailure, NoWindowMeansNoWindowing) {
  const Context noWindow = makeContextFailingAt(64, 2);
  std::vector<double> in = randomReals(64, 1), out(64, 5.0);
  mdctApplyWindow(noWindow.get(), in.data(), out.data());
  // Without a window the call writes nothing: the output keeps its 5.0 and does not become a plain
  // copy of the input.
  EXPECT_EQ(out, std::vector<double>(64, 5.0));
}

// The windowed form gives what windowing and then transforming gives, works in
// the caller's area and leaves the context's own workspace alone.
TEST(MdctForwardWindowed, MatchesWindowThenForwardInPlace) {
  for (std::int32_t n : {32, 64, 512}) {
    const Context c = makeContext(n);
    const std::vector<double> x = randomReals(n, 9u + n);
    std::vector<double> windowed(n), want(n / 2);
    mdctApplyWindow(c.get(), x.data(), windowed.data());
    mdctForward(c.get(), windowed.data(), want.data());
    std::vector<double> workspaceBefore;
    // The copy is taken after the plain mdctForward above, so that only the windowed call lies
    // between it and the comparison. At 32 points there is no workspace to compare.
    if (c->workspace) workspaceBefore.assign(c->workspace, c->workspace + n);

    std::vector<double> block = x, work(n);
    // Input and output are the same array, while the scratch area of N values is the caller's.
    mdctForwardWindowed(c.get(), block.data(), block.data(), work.data());
    for (std::int32_t k = 0; k < n / 2; ++k) EXPECT_EQ(block[k], want[k]) << n << " " << k;
    // Only N/2 coefficients are written, so the upper half of the block must still hold the input.
    for (std::int32_t i = n / 2; i < n; ++i) EXPECT_EQ(block[i], x[i]) << n << " " << i;
    if (c->workspace) {
      EXPECT_EQ(std::vector<double>(c->workspace, c->workspace + n), workspaceBefore);
    }
  }
}

}  // namespace
