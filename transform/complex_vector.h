// One complex double as a two-lane vector (real lane first), the unit every
// butterfly of the FFT works on. Loads and stores go through memcpy, so buffers
// need only the alignment of a double (8 bytes is all a 32-bit Windows heap
// promises). The compiler maps the lanes onto SSE2 on both targets; the lane
// picks use __builtin_shufflevector, the one spelling GCC (12 on) and clang share.
#pragma once

#include <cstdint>
#include <cstring>

namespace cvec {

using V2 = double __attribute__((vector_size(16)));
using V2Bits = std::int64_t __attribute__((vector_size(16)));

inline V2 load(const double* p) {
  V2 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void store(double* p, V2 v) { std::memcpy(p, &v, sizeof v); }

constexpr V2 splat(double x) { return V2{x, x}; }
inline V2 realLanes(V2 v) { return __builtin_shufflevector(v, v, 0, 0); }
inline V2 imagLanes(V2 v) { return __builtin_shufflevector(v, v, 1, 1); }
inline V2 swapLanes(V2 v) { return __builtin_shufflevector(v, v, 1, 0); }

// Sign flips are exact, so a bit operation stands in for a multiplication by -1.
inline constexpr std::int64_t kSignBit = INT64_MIN;
inline V2 negateReal(V2 v) { return reinterpret_cast<V2>(reinterpret_cast<V2Bits>(v) ^ V2Bits{kSignBit, 0}); }
inline V2 negateImag(V2 v) { return reinterpret_cast<V2>(reinterpret_cast<V2Bits>(v) ^ V2Bits{0, kSignBit}); }

inline V2 timesI(V2 z) { return negateReal(swapLanes(z)); }       // i*z
inline V2 timesMinusI(V2 z) { return negateImag(swapLanes(z)); }  // -i*z

// A factor w = c + is prepared once for the products of one butterfly:
// re = (c, c), im = (-s, s), so that z*w = z*re + swap(z)*im.
struct Factor {
  V2 re;
  V2 im;
};

inline Factor factorOf(V2 w) { return {realLanes(w), negateReal(imagLanes(w))}; }
// The factor whose real and imaginary parts are w's exchanged.
inline Factor swappedFactorOf(V2 w) { return {imagLanes(w), negateReal(realLanes(w))}; }
inline Factor factorOf(double c, double s) { return {V2{c, c}, V2{-s, s}}; }

inline V2 multiply(V2 z, const Factor& w) { return z * w.re + swapLanes(z) * w.im; }
inline V2 multiplyConj(V2 z, const Factor& w) { return z * w.re - swapLanes(z) * w.im; }

// z*(1+i)/sqrt(2) and z*(1-i)/sqrt(2): the eighth-circle factor needs no table.
inline V2 timesEighth(V2 z, V2 sqrtHalf) { return (z + timesI(z)) * sqrtHalf; }
inline V2 timesEighthConj(V2 z, V2 sqrtHalf) { return (z + timesMinusI(z)) * sqrtHalf; }

}  // namespace cvec
