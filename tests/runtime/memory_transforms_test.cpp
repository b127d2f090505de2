// The transforms on the paged variable memory: size rounding, ranges, blocks
// that would leave their page, negative indices and the shared MDCT contexts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "runtime/memory_transforms.h"
#include "runtime/vorpex_memory.h"
#include "tests/support/fft_test_support.h"
#include "transform/fft.h"
#include "transform/fft_tables.h"

namespace {

// Each test gets its own empty paged memory, while the FFT tables and the MDCT contexts are shared
// by the whole process. That is why some tests below need a length no other test uses.
class MemoryTransforms : public ::testing::Test {
 protected:
  // The tests also call the transforms directly, so the tables have to be ready before the first
  // one runs.
  static void SetUpTestSuite() { fftEnsureInit(); }

  // Fills reals [index, index + count) with a random signal and returns it.
  std::vector<double> fill(std::int32_t index, std::int32_t count, unsigned seed) {
    std::vector<double> values = fft_test::randomSignal(count, seed);
    // Makes the length exactly count, so that the result can be compared with a read of the same
    // range.
    values.resize(count);
    // The pointer is good only up to the end of its page, so index to index + count must not cross
    // a multiple of 65536.
    double* p = memory.memoryAt(index);
    for (std::int32_t i = 0; i < count; ++i) p[i] = values[i];
    return values;
  }
  std::vector<double> read(std::int32_t index, std::int32_t count) {
    // The same limit holds here: the range has to lie in one page.
    const double* p = memory.memoryAt(index);
    return std::vector<double>(p, p + count);
  }

  CVorpexMemory memory;
};

// Takes the values by copy and transforms the copy, so the caller's signal stays usable. It needs
// 2 * n reals, as each complex value takes two.
std::vector<double> fftOf(std::vector<double> values, std::int32_t n) {
  fftTransform(values.data(), n, kFftForward);
  return values;
}

TEST_F(MemoryTransforms, FftSizeIsRoundedDownAndRanged) {
  struct Case {
    std::int32_t size;
    std::int32_t transformed;  // complex values, 0 for none
  };
  // Sizes go down to a power of two: 100 becomes 64, and 65535 becomes 32768, which fills the page
  // with its 65536 reals. Below 16, or at 65536, nothing is done; a size too large is not cut to
  // the largest one.
  const Case cases[] = {{15, 0}, {16, 16}, {100, 64}, {65535, 32768}, {65536, 0}, {1, 0}, {-16, 0}};
  for (const Case& c : cases) {
    // Refilled with the same seed each time, so no case sees the result of the one before.
    const std::vector<double> before = fill(0, 65536, 1);
    memoryFft(memory, 0, c.size, 0);
    std::vector<double> want = before;
    if (c.transformed) {
      const std::vector<double> head(before.begin(), before.begin() + 2 * c.transformed);
      const std::vector<double> done = fftOf(head, c.transformed);
      std::copy(done.begin(), done.end(), want.begin());
    }
    // Compares the whole page, so a write past the transformed part would show as well.
    EXPECT_EQ(read(0, 65536), want) << "size " << c.size;
  }
}

TEST_F(MemoryTransforms, FftModesReachTheEntry) {
  const std::vector<double> before = fill(100, 128, 2);
  // Modes other than 0 and 1 must leave the block as it was.
  memoryFft(memory, 100, 64, 5);
  memoryFft(memory, 100, 64, 4);
  memoryFft(memory, 100, 64, 2);
  memoryFft(memory, 100, 64, -1);
  EXPECT_EQ(read(100, 128), before);
  memoryFft(memory, 100, 64, 0);
  memoryFft(memory, 100, 64, 1);
  const std::vector<double> roundTrip = read(100, 128);
  // Neither direction scales, so forward and back multiply the signal by the length, here 64.
  for (int i = 0; i < 128; ++i) EXPECT_NEAR(roundTrip[i], 64 * before[i], 1e-12);
}

TEST_F(MemoryTransforms, FreshPageTransformsZeros) {
  memoryFft(memory, 5 * 65536 + 8, 1024, 0);
  // Checked before read(), which would create the page itself and hide a transform that had not.
  ASSERT_EQ(memory.memory.count(5), 1u);
  EXPECT_EQ(read(5 * 65536, 65536), std::vector<double>(65536, 0.0));
}

TEST_F(MemoryTransforms, LargestFftOnlyAtTheStartOfAPage) {
  const std::vector<double> before = fill(0, 65536, 3);
  // 32768 complex values are 65536 reals, so from offset 1 the block would run one real past the
  // page.
  memoryFft(memory, 1, 32768, 0);
  EXPECT_EQ(read(0, 65536), before);
  memoryFft(memory, 0, 32768, 0);
  EXPECT_EQ(read(0, 65536), fftOf(before, 32768));
}

TEST_F(MemoryTransforms, BlocksMayNotLeaveTheirPage) {
  // The last 32 reals of page 0 serve as the probe: four calls that overrun must leave them alone,
  // and one that fits must change them.
  const std::vector<double> tail = fill(65536 - 32, 32, 4);
  memoryFft(memory, 65536 - 30, 16, 0);  // 32 reals from offset 65506
  // 32 reals from offset 65505 end at 65537, one too many.
  memoryMdct(memory, 65536 - 31, 32, false);
  // Two complex values are 4 reals, and from offset 65534 only 2 are left.
  memoryConvolveComplex(memory, 65536 - 2, 65536 - 32, 2);  // the destination leaves
  memoryConvolveComplex(memory, 65536 - 32, 65536 - 2, 2);  // the source leaves
  EXPECT_EQ(read(65536 - 32, 32), tail);
  memoryFft(memory, 65536 - 32, 16, 0);  // ends exactly at the page's end
  EXPECT_NE(read(65536 - 32, 32), tail);
}

TEST_F(MemoryTransforms, NegativeIndicesAddressTheirOwnPages) {
  // Index -1 is the last real of page -1, so each block below would leave that page at once,
  // though index 0 follows on in the numbering.
  const std::vector<double> last = fill(-1, 1, 5);
  memoryFft(memory, -1, 16, 0);
  memoryMdct(memory, -1, 32, false);
  memoryMdct(memory, -1, 32, true);
  memoryConvolveComplex(memory, -1, -1, 2);
  EXPECT_EQ(read(-1, 1), last);
  EXPECT_EQ(memory.memory.count(-1), 1u);

  const std::vector<double> block = fill(-65536, 32, 6);  // offset 0 of page -1
  memoryFft(memory, -65536, 16, 0);
  EXPECT_EQ(read(-65536, 32), fftOf(block, 16));
}

TEST_F(MemoryTransforms, ConvolutionMultipliesAnEvenCount) {
  struct Case {
    std::int32_t count;
    std::int32_t multiplied;
  };
  // The count is in complex values and an odd one loses its last: 3 multiplies 2 pairs, which
  // changes the first 4 reals, and 1 multiplies none.
  for (const Case& c : {Case{3, 2}, Case{1, 0}, Case{0, 0}, Case{4, 4}, Case{-3, 0}}) {
    CVorpexMemory fresh;
    // Different pages and different offsets, so a mix-up of destination and source would show.
    const std::int32_t destination = 3 * 65536 + 10, source = 7 * 65536 + 20;
    double* d = fresh.memoryAt(destination);
    double* s = fresh.memoryAt(source);
    const double left[] = {1, 2, 2, -1, 0.5, 0, -1, -1}, right[] = {3, -1, -1, 4, 0, 2, -1, -1};
    std::copy(left, left + 8, d);
    std::copy(right, right + 8, s);
    memoryConvolveComplex(fresh, destination, source, c.count);
    // Worked by hand for all four pairs: (1 + 2i)(3 - i) = 5 + 5i and (2 - i)(-1 + 4i) = 2 + 9i.
    const double product[] = {5, 5, 2, 9, 0, 1, 0, 2};
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(d[i], i < 2 * c.multiplied ? product[i] : left[i]) << c.count << " " << i;
      EXPECT_EQ(s[i], right[i]);
    }
  }
}

TEST_F(MemoryTransforms, ConvolutionCreatesBothPagesEvenWithoutWork) {
  // A count of 1 rounds to 0, yet both addresses are looked up first, and that creates their
  // pages.
  memoryConvolveComplex(memory, 9 * 65536, 11 * 65536, 1);
  EXPECT_EQ(memory.memory.count(9), 1u);
  EXPECT_EQ(memory.memory.count(11), 1u);
}

TEST_F(MemoryTransforms, ConvolutionOfABlockWithItselfSquares) {
  double* p = memory.memoryAt(40);
  const double values[] = {1, 2, 2, -1};
  std::copy(values, values + 4, p);
  memoryConvolveComplex(memory, 40, 40, 2);
  // (1 + 2i) squared is -3 + 4i and (2 - i) squared is 3 - 4i; each pair is read in full before
  // its result is stored.
  EXPECT_EQ(read(40, 4), (std::vector<double>{-3, 4, 3, -4}));
}

// The windowed forward transform of a context for n, as the memory form should
// give it.
std::vector<double> windowedForward(const std::vector<double>& x, std::int32_t n) {
  // The context is the shared one for this length, which the memory form also uses, so results can
  // be compared exactly.
  MdctContext* c = memoryMdctContext(n);
  // The transform takes n samples and gives n / 2 coefficients.
  std::vector<double> windowed(n), out(n / 2);
  mdctApplyWindow(c, x.data(), windowed.data());
  mdctForward(c, windowed.data(), out.data());
  return out;
}

TEST_F(MemoryTransforms, MdctLengthsFrom32To4096) {
  // Lengths run from 32 to 4096: 16 and 31 are too short, and 8192 is refused, not cut to 4096.
  for (std::int32_t size : {16, 31, 8192}) {
    const std::vector<double> before = fill(0, 8192, 7);
    memoryMdct(memory, 0, size, false);
    memoryMdct(memory, 0, size, true);
    EXPECT_EQ(read(0, 8192), before) << size;
  }
  for (std::int32_t size : {32, 33, 4096, 8191}) {
    // Between the limits the size is rounded down to a power of two, so 33 works as 32 and 8191 as
    // 4096.
    const std::int32_t n = size >= 4096 ? 4096 : 32;
    const std::vector<double> before = fill(64, n, 8);
    memoryMdct(memory, 64, size, false);
    const std::vector<double> after = read(64, n);
    const std::vector<double> want = windowedForward(before, n);
    for (std::int32_t k = 0; k < n / 2; ++k) ASSERT_EQ(after[k], want[k]) << size << " " << k;
    // Only n / 2 coefficients are written back; the upper half of the block keeps its samples.
    for (std::int32_t i = n / 2; i < n; ++i) ASSERT_EQ(after[i], before[i]) << size << " " << i;
  }
}

TEST_F(MemoryTransforms, MdctInverseIsWindowedBackward) {
  for (std::int32_t n : {32, 256}) {
    // The inverse reads n / 2 coefficients and writes n samples, so only the first half needs
    // filling.
    const std::vector<double> coefficients = fill(0, n / 2, 9);
    memoryMdct(memory, 0, n, true);
    MdctContext* c = memoryMdctContext(n);
    std::vector<double> want(n);
    mdctBackward(c, coefficients.data(), want.data());
    // The window is applied after the inverse, in place, where the forward direction applies it
    // before.
    mdctApplyWindow(c, want.data(), want.data());
    EXPECT_EQ(read(0, n), want) << n;
  }
}

TEST_F(MemoryTransforms, MdctRoundTripOverlapAddsToTheSignal) {
  const std::int32_t n = 64, hop = 32;
  const std::vector<double> signal = fft_test::randomSignal(4 * hop, 10);
  std::vector<double> rebuilt(4 * hop, 0.0);
  // Blocks of 64 start at 0, 32 and 64, each overlapping half of the one before, and together they
  // cover the 128 samples.
  for (std::int32_t b = 0; b < 3; ++b) {
    double* block = memory.memoryAt(1000);
    // The transforms overwrite the block, so it is loaded from the signal again for each position.
    std::copy(signal.begin() + b * hop, signal.begin() + b * hop + n, block);
    memoryMdct(memory, 1000, n, false);
    memoryMdct(memory, 1000, n, true);
    for (std::int32_t i = 0; i < n; ++i) rebuilt[b * hop + i] += block[i];
  }
  // The first and last 32 samples lie in one block only and lack the overlap that cancels the
  // aliasing. Samples 32 to 95 are covered twice and come back without any scaling.
  for (std::int32_t i = hop; i < 3 * hop; ++i) EXPECT_NEAR(rebuilt[i], signal[i], 1e-13) << i;
}

// Length 1024 is used by this test alone, so its context does not exist yet.
TEST_F(MemoryTransforms, ContextThatCouldNotBeMadeIsTriedAgain) {
  // Every allocation fails, so the transform has no context and must leave the block unchanged.
  memoryMdctSetAllocator([](std::size_t, std::size_t) -> void* { return nullptr; });
  const std::vector<double> before = fill(0, 1024, 11);
  memoryMdct(memory, 0, 1024, false);
  EXPECT_EQ(read(0, 1024), before);
  EXPECT_EQ(memoryMdctContext(1024), nullptr);

  // Every array but the workspace: incomplete, so also not kept.
  static int remaining;
  remaining = 4;
  memoryMdctSetAllocator([](std::size_t count, std::size_t size) -> void* {
    // Starting from 4, four calls succeed and the fifth brings the count to -1 and fails.
    return --remaining < 0 ? nullptr : std::calloc(count, size);
  });
  EXPECT_EQ(memoryMdctContext(1024), nullptr);

  // Null brings back the default allocation. The same length now works, which shows that neither
  // failure was remembered.
  memoryMdctSetAllocator(nullptr);
  memoryMdct(memory, 0, 1024, false);
  EXPECT_EQ(read(0, 512), windowedForward(before, 1024));
}

// Counts the threads that build a context; the first lingers in its first
// allocation so that a second builder, if the creation let one in, gets there
// while the first is still at work.
std::atomic<int> contextBuilders{0};
void* lingeringAllocation(std::size_t count, std::size_t size) {
  // One flag for each thread, so a thread that allocates several arrays is counted once.
  thread_local bool counted = false;
  if (!counted) {
    counted = true;
    // fetch_add gives the value before the addition, so only the first builder sees 0 and sleeps.
    if (contextBuilders.fetch_add(1) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return std::calloc(count, size);
}

// Length 2048 is used by this test alone: both threads ask for a context that
// does not exist yet and must end up with the same one, made once.
TEST_F(MemoryTransforms, TwoThreadsAskForTheSameNewLength) {
  memoryMdctSetAllocator(lingeringAllocation);
  const std::int32_t n = 2048;
  const std::vector<double> signal = fft_test::randomSignal(n, 12);
  // Each thread transforms its own memory; the context is the only thing they share.
  CVorpexMemory memories[2];
  for (CVorpexMemory& m : memories) std::copy(signal.begin(), signal.begin() + n, m.memoryAt(0));
  std::atomic<int> waiting{2};
  MdctContext* seen[2] = {nullptr, nullptr};
  auto caller = [&](int id) {
    waiting.fetch_sub(1);
    // Each thread waits here until both have arrived, so that they ask for the context at nearly
    // the same time.
    while (waiting.load() > 0) {
    }
    memoryMdct(memories[id], 0, n, false);
    seen[id] = memoryMdctContext(n);
  };
  std::thread first(caller, 0), second(caller, 1);
  // Both joins come before the allocator is reset and the results are read, so no thread is still
  // using either.
  first.join();
  second.join();
  memoryMdctSetAllocator(nullptr);
  // Holds only while no other test asks for length 2048 first, since an existing context would
  // need no builder.
  EXPECT_EQ(contextBuilders.load(), 1);
  ASSERT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  const std::vector<double> want = windowedForward(signal, n);
  for (CVorpexMemory& m : memories)
    EXPECT_EQ(std::vector<double>(m.memoryAt(0), m.memoryAt(0) + n / 2), want);
}

}  // namespace
