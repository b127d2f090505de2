// Subnormal numbers cost x86 processors ten to a hundred times the work of
// normal ones, and decaying envelopes reach them in silence; one released by a
// factor above one half then never leaves them, since the smallest subnormal
// times the factor rounds back to itself. While a guard lives, results that
// would be subnormal become 0 and subnormal inputs count as 0 (the SSE control
// bits FTZ and DAZ); the caller's setting comes back when the guard goes.
// Results outside the subnormal range are unchanged. The guard is cheap enough
// to wrap every sample frame, so it is inline.
#pragma once

#include <xmmintrin.h>

#include <cstdint>

class ScopedFlushDenormals {
 public:
  ScopedFlushDenormals() : saved(_mm_getcsr()) {
    _mm_setcsr(saved | kFlushToZero | kDenormalsAreZero);
  }
  ~ScopedFlushDenormals() { _mm_setcsr(saved); }
  ScopedFlushDenormals(const ScopedFlushDenormals&) = delete;
  ScopedFlushDenormals& operator=(const ScopedFlushDenormals&) = delete;

 private:
  static constexpr std::uint32_t kFlushToZero = 1u << 15;
  static constexpr std::uint32_t kDenormalsAreZero = 1u << 6;
  std::uint32_t saved;
};
