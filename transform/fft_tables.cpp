#include "transform/fft_tables.h"

#include <cmath>
#include <mutex>
#include <numbers>

std::atomic<std::int32_t> fftInitDone{0};
alignas(16) double FftTableStorage::twiddleData[2 * kTwiddleEntryTotal];
ScrambleArray FftTableStorage::scrambleData;

namespace {

static_assert(twiddleOffset(2 * kFftMaxSize) == kTwiddleEntryTotal);

std::once_flag buildOnce;

void storeFixedSixteen(double* f) {
  // The values the general rule gives; the second entry's parts differ in the last bit.
  const double fixed[6] = {kFftCos8, kFftSin8, kFftSqrtHalf, 0.7071067811865475,
                           0.38268343236508984, kFftCos8};
  for (int i = 0; i < 6; ++i) f[i] = fixed[i];
}

void fillTwiddles(double* twiddles, std::int32_t size) {
  const double step = 2.0 * std::numbers::pi / size;
  double* f = twiddles + 2 * twiddleOffset(size);
  for (std::int32_t j = 0; j < twiddleEntryCount(size); ++j) {
    const double angle = (j + 1) * step;
    f[2 * j] = std::cos(angle);
    f[2 * j + 1] = std::sin(angle);
  }
}

void fillScramble(std::int32_t* scramble, std::int32_t size) {
  std::int32_t* t = scramble + (size - 2);
  t[0] = 0;
  for (std::int32_t i = 1; i < size; ++i)
    t[size - static_cast<std::int32_t>(fftScrambleIndex(i, size))] = i;
}

}  // namespace

void FftTableStorage::build() {
  storeFixedSixteen(twiddleData);
  for (std::int32_t size = 2 * kFftMinTwiddleSize; size <= kFftMaxSize; size *= 2)
    fillTwiddles(twiddleData, size);
  for (std::int32_t size = 2; size <= kFftMaxSize; size *= 2) fillScramble(scrambleData, size);
  fftInitDone.store(1, std::memory_order_release);
}

void fftInitTables() { std::call_once(buildOnce, &FftTableStorage::build); }

void fftEnsureInit() {
  if (fftInitDone.load(std::memory_order_acquire) == 0) fftInitTables();
}

void fftEnsureInit2() { fftEnsureInit(); }

// Two levels of the recursion per call, so that the build of T_32768 recurses
// half as deep: first the half or quarter of m that i falls into, then the
// half or quarter of that part, which recurses.
std::uint32_t fftScrambleIndex(std::uint32_t i, std::uint32_t m) {
  if (m <= 2) return i;
  enum Part { kFirstHalf, kThirdQuarter, kFourthQuarter };
  const Part part = i < m / 2 ? kFirstHalf : i < 3 * m / 4 ? kThirdQuarter : kFourthQuarter;
  const std::uint32_t size = part == kFirstHalf ? m / 2 : m / 4;
  const std::uint32_t start = part == kFirstHalf ? 0 : part == kThirdQuarter ? m / 2 : 3 * m / 4;
  const std::uint32_t j = i - start;
  std::uint32_t r;  // r(j, size)
  if (size <= 2)
    r = j;
  else if (j < size / 2)
    r = 2 * fftScrambleIndex(j, size / 2);
  else if (j < 3 * size / 4)
    r = 4 * fftScrambleIndex(j - size / 2, size / 4) + 1;
  else
    r = (4 * fftScrambleIndex(j - 3 * size / 4, size / 4) - 1) & (size - 1);
  if (part == kFirstHalf) return 2 * r;
  if (part == kThirdQuarter) return 4 * r + 1;
  return (4 * r - 1) & (m - 1);
}

std::int32_t fftScrambleEntry(std::int32_t size, std::int32_t i) {
  return ScrambleTable[size + i - 2];
}

const std::int32_t* fftScrambleTable(std::int32_t size) { return ScrambleTable + (size - 2); }
