// The front of the FFT: in-place complex transforms of 2 to 32768 points, the
// mode entry with the reorders between scrambled and natural order, and the
// element-wise complex block products of fast convolution.
//
// Buffers are complex values back to back, each two doubles, real part first.
// Neither direction scales. The forward output and the inverse input are in
// scrambled order (position T_N[k] holds frequency k, see fft_tables.h), so a
// convolution by forward, multiply, inverse needs no reorder and yields N times
// the circular convolution. fftEnsureInit must have run before any transform.
#pragma once

#include <cstdint>

#include "transform/cycle_leader_list.h"

inline constexpr std::int32_t kFftForward = 0;
inline constexpr std::int32_t kFftInverse = 1;

// Modes of fftRun.
inline constexpr std::uint32_t kFftModeForward = 0;
inline constexpr std::uint32_t kFftModeInverse = 1;
inline constexpr std::uint32_t kFftModeToNatural = 4;    // scrambled -> natural
inline constexpr std::uint32_t kFftModeToScrambled = 5;  // natural -> scrambled

// direction 0 forward, anything else inverse; any size but 2, 4, ..., 32768
// leaves the buffer as it is.
void fftTransform(double* buffer, std::int32_t size, std::int32_t direction);

// The size as its base-2 logarithm. Modes 0 and 1 transform (log2Size 1..15),
// 4 and 5 reorder (log2Size 2..15); every other mode or size does nothing.
void fftRun(std::uint32_t log2Size, double* buffer, std::uint32_t mode);

// The CycleLeaderList of N = 2^log2Size, 2..15; an empty list for every other
// size, which has no cycle to walk or no table at all.
CycleLeaderList fftCycleLeaderList(std::uint32_t log2Size);

// dest[k] = dest[k] * src[k]; dest[k] = a[k] * b[k]; dest[k] += a[k] * b[k].
// Two values per step: a count below 2, or an odd count, touches nothing. The
// destination may be one of the sources; partly overlapping blocks may not.
void complexMultiply(double* dest, const double* src, std::int32_t count);
void complexMultiplyTo(double* dest, const double* a, const double* b, std::int32_t count);
void complexMultiplyAdd(double* dest, const double* a, const double* b, std::int32_t count);
