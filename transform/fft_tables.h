// Process-wide tables of the split-radix FFT: the twiddle factors of every
// combining pass and the output order of every size. They are built once, on
// the first fftEnsureInit of the process, and are read-only afterwards.
#pragma once

#include <atomic>
#include <cstdint>

inline constexpr std::int32_t kFftMinTwiddleSize = 16;
inline constexpr std::int32_t kFftMaxSize = 32768;
inline constexpr std::int32_t kTwiddleEntryTotal = 8304;
inline constexpr std::int32_t kScrambleTableLength = 65534;

// Quarter circle up to 512 points; from 1024 on only the first eighth is kept
// and the passes rebuild the rest by symmetry.
constexpr std::int32_t twiddleEntryCount(std::int32_t size) {
  return size <= 512 ? size / 4 - 1 : size / 8 - 1;
}

// Where the table of a size starts in the storage shared by all twiddle tables
// (in entries; a table's sizes come smallest first).
constexpr std::int32_t twiddleOffset(std::int32_t size) {
  std::int32_t offset = 0;
  for (std::int32_t n = kFftMinTwiddleSize; n < size; n *= 2) offset += twiddleEntryCount(n);
  return offset;
}

// The 16-point factors are fixed constants; the kernels use them directly.
inline constexpr double kFftCos8 = 0.9238795325112867;   // cos(pi/8)
inline constexpr double kFftSin8 = 0.3826834323650898;   // sin(pi/8)
inline constexpr double kFftSqrtHalf = 0.7071067811865476;

using ScrambleArray = std::int32_t[kScrambleTableLength];

// The storage of every table. Only the one-time build writes it (and a test of
// that build, through its own seam); everything else reads it through the
// const views below.
class FftTableStorage {
 public:
  // The factors of every twiddle table, back to back.
  static constexpr const double* twiddles() { return twiddleData; }
  static constexpr const ScrambleArray& scramble() { return scrambleData; }

 private:
  friend void fftInitTables();
  friend struct FftTableTestSeam;
  static void build();

  alignas(16) static double twiddleData[2 * kTwiddleEntryTotal];
  static ScrambleArray scrambleData;
};

// The TwiddleTable of one size: the factors a combining pass of `size` points
// multiplies by. Entry j is e^(+2*pi*i*(j+1)/size), complex pairs (real part
// first) back to back.
struct TwiddleTable {
  std::int32_t size;
  std::int32_t entryCount;
  const double* factors;
};

// The table of a power of two from 16 to 32768 points. Its place in the
// storage is fixed, so a kernel of a known size gets it as a constant.
constexpr TwiddleTable fftTwiddleTable(std::int32_t size) {
  return {size, twiddleEntryCount(size), FftTableStorage::twiddles() + 2 * twiddleOffset(size)};
}

// Nonzero once every table is complete.
extern std::atomic<std::int32_t> fftInitDone;

// All fifteen scramble tables T_2 .. T_32768 back to back, smallest first:
// T_N starts at index N - 2. T_N[k] is the buffer position of frequency k.
inline constexpr const ScrambleArray& ScrambleTable = FftTableStorage::scramble();

// Builds the tables on the first call in the process; any number of threads
// may call it at once, and none returns before every table is complete.
void fftEnsureInit();
// The same under a second name, kept for callers of the library's older
// interface; nothing in this plug-in calls it.
void fftEnsureInit2();
// The one-time build itself; safe to call again, it then does nothing.
void fftInitTables();

// r(i, m) for m a power of two: the frequency order of the split-radix passes.
std::uint32_t fftScrambleIndex(std::uint32_t i, std::uint32_t m);
// T_size[i]; symmetric in its two arguments by construction.
std::int32_t fftScrambleEntry(std::int32_t size, std::int32_t i);
const std::int32_t* fftScrambleTable(std::int32_t size);
