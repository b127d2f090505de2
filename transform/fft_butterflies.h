// The radix steps shared by the passes and the written-out kernels, on values
// already loaded into registers. Each works on the four values A, B, C, D of one
// k of a split-radix pass, or on a whole 2-, 4- or 8-point transform.
#pragma once

#include "transform/complex_vector.h"
#include "transform/fft_tables.h"

namespace fftstep {

using cvec::V2;

// Forward step without the factor: C <- u + i*v, D <- u - i*v.
inline void forwardSplit(V2& a, V2& b, V2& c, V2& d) {
  const V2 u = a - c;
  const V2 v = b - d;
  a += c;
  b += d;
  const V2 iv = cvec::timesI(v);
  c = u + iv;
  d = u - iv;
}

inline void forwardStep(V2& a, V2& b, V2& c, V2& d, const cvec::Factor& w) {
  forwardSplit(a, b, c, d);
  c = cvec::multiply(c, w);
  d = cvec::multiplyConj(d, w);
}

inline void forwardStepEighth(V2& a, V2& b, V2& c, V2& d) {
  const V2 h = cvec::splat(kFftSqrtHalf);
  forwardSplit(a, b, c, d);
  c = cvec::timesEighth(c, h);
  d = cvec::timesEighthConj(d, h);
}

// Inverse step after the factors: s = P + Q, d = P - Q with P, Q in c, d.
inline void inverseJoin(V2& a, V2& b, V2& c, V2& d) {
  const V2 s = c + d;
  const V2 id = cvec::timesI(c - d);
  c = a - s;
  a += s;
  d = b + id;
  b -= id;
}

inline void inverseStep(V2& a, V2& b, V2& c, V2& d, const cvec::Factor& w) {
  c = cvec::multiplyConj(c, w);
  d = cvec::multiply(d, w);
  inverseJoin(a, b, c, d);
}

inline void inverseStepEighth(V2& a, V2& b, V2& c, V2& d) {
  const V2 h = cvec::splat(kFftSqrtHalf);
  c = cvec::timesEighthConj(c, h);
  d = cvec::timesEighth(d, h);
  inverseJoin(a, b, c, d);
}

inline void butterfly2(V2& a, V2& b) {
  const V2 t = a - b;
  a += b;
  b = t;
}

// Leaves X0, X2, X3, X1 in x0..x3.
inline void forward4(V2& x0, V2& x1, V2& x2, V2& x3) {
  const V2 s02 = x0 + x2, d02 = x0 - x2;
  const V2 s13 = x1 + x3, i13 = cvec::timesI(x1 - x3);
  x0 = s02 + s13;
  x1 = s02 - s13;
  x2 = d02 + i13;
  x3 = d02 - i13;
}

// Takes Z0, Z2, Z3, Z1 in b0..b3, leaves y0..y3 in natural order.
inline void inverse4(V2& b0, V2& b1, V2& b2, V2& b3) {
  const V2 s01 = b0 + b1, d01 = b0 - b1;
  const V2 s23 = b2 + b3, i32 = cvec::timesI(b3 - b2);
  b0 = s01 + s23;
  b2 = s01 - s23;
  b1 = d01 + i32;
  b3 = d01 - i32;
}

inline void forward8(V2& x0, V2& x1, V2& x2, V2& x3, V2& x4, V2& x5, V2& x6, V2& x7) {
  forwardSplit(x0, x2, x4, x6);
  forwardStepEighth(x1, x3, x5, x7);
  forward4(x0, x1, x2, x3);
  butterfly2(x4, x5);
  butterfly2(x6, x7);
}

inline void inverse8(V2& x0, V2& x1, V2& x2, V2& x3, V2& x4, V2& x5, V2& x6, V2& x7) {
  inverse4(x0, x1, x2, x3);
  butterfly2(x4, x5);
  butterfly2(x6, x7);
  inverseJoin(x0, x2, x4, x6);
  inverseStepEighth(x1, x3, x5, x7);
}

}  // namespace fftstep
