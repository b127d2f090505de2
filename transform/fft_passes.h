// The four combining passes over a whole buffer of N = 8n points, with the
// TwiddleTable of size N: the small forms for 32 to 512 points, the large forms
// (eighth-circle table) for 1024 to 32768. A pass walks k = 0 .. N/4 - 1 over
// the quarters A, B, C, D, two consecutive k per step; k = 0 (and in the large
// passes k = N/8) needs no general complex product.
//
// The passes are inline: a size kernel, which calls them with its size as a
// constant, then gets a pass unrolled for that size, as fast as a body written
// out for it.
#pragma once

#include "transform/fft_butterflies.h"
#include "transform/fft_tables.h"

namespace fftpass {

using cvec::V2;
using cvec::load;
using cvec::store;

// The four quarters of the pass's buffer, reached by k.
struct Quarters {
  double* a;
  double* b;
  double* c;
  double* d;

  Quarters(double* buffer, std::int32_t n)
      : a(buffer), b(buffer + 4 * n), c(buffer + 8 * n), d(buffer + 12 * n) {}
};

using cvec::Factor;

inline Factor factorAt(const double* entry) { return cvec::factorOf(load(entry)); }
inline Factor swappedFactorAt(const double* entry) { return cvec::swappedFactorOf(load(entry)); }

struct ForwardOp {
  static void plain(V2& a, V2& b, V2& c, V2& d) { fftstep::forwardSplit(a, b, c, d); }
  static void eighth(V2& a, V2& b, V2& c, V2& d) { fftstep::forwardStepEighth(a, b, c, d); }
  static void factored(V2& a, V2& b, V2& c, V2& d, const Factor& w) {
    fftstep::forwardStep(a, b, c, d, w);
  }
};

struct InverseOp {
  static void plain(V2& a, V2& b, V2& c, V2& d) { fftstep::inverseJoin(a, b, c, d); }
  static void eighth(V2& a, V2& b, V2& c, V2& d) { fftstep::inverseStepEighth(a, b, c, d); }
  static void factored(V2& a, V2& b, V2& c, V2& d, const Factor& w) {
    fftstep::inverseStep(a, b, c, d, w);
  }
};

template <class Step>
inline void atK(const Quarters& q, std::int32_t k, Step step) {
  const std::int32_t o = 2 * k;
  V2 a = load(q.a + o), b = load(q.b + o), c = load(q.c + o), d = load(q.d + o);
  step(a, b, c, d);
  store(q.a + o, a);
  store(q.b + o, b);
  store(q.c + o, c);
  store(q.d + o, d);
}

template <class Op>
inline void factoredAt(const Quarters& q, std::int32_t k, const Factor& w) {
  atK(q, k, [&w](V2& a, V2& b, V2& c, V2& d) { Op::factored(a, b, c, d, w); });
}

// Two consecutive k with all eight loads ahead of the first store, which the
// compiler could not arrange itself: it cannot tell the quarters apart.
template <class Op>
inline void pairAt(const Quarters& q, std::int32_t k, const Factor& w0, const Factor& w1) {
  const std::int32_t o = 2 * k;
  V2 a0 = load(q.a + o), b0 = load(q.b + o), c0 = load(q.c + o), d0 = load(q.d + o);
  V2 a1 = load(q.a + o + 2), b1 = load(q.b + o + 2), c1 = load(q.c + o + 2), d1 = load(q.d + o + 2);
  Op::factored(a0, b0, c0, d0, w0);
  Op::factored(a1, b1, c1, d1, w1);
  store(q.a + o, a0);
  store(q.a + o + 2, a1);
  store(q.b + o, b0);
  store(q.b + o + 2, b1);
  store(q.c + o, c0);
  store(q.c + o + 2, c1);
  store(q.d + o, d0);
  store(q.d + o + 2, d1);
}

template <class Op>
inline void firstTwo(const Quarters& q, const double* twiddles) {
  atK(q, 0, Op::plain);
  factoredAt<Op>(q, 1, factorAt(twiddles));
}

// k = 2 .. 2n - 1, every factor straight from the table.
template <class Op>
inline void passSmall(double* buffer, const double* twiddles, std::int32_t n) {
  const Quarters q(buffer, n);
  firstTwo<Op>(q, twiddles);
  for (std::int32_t k = 2; k < 2 * n; k += 2)
    pairAt<Op>(q, k, factorAt(twiddles + 2 * (k - 1)), factorAt(twiddles + 2 * k));
}

// Below N/8 the table forward; at N/8 the eighth-circle factor; above it the
// table backward with the parts exchanged, W_k = i * conj(W_(N/4 - k)).
template <class Op>
inline void passLarge(double* buffer, const double* twiddles, std::int32_t n) {
  const Quarters q(buffer, n);
  firstTwo<Op>(q, twiddles);
  for (std::int32_t k = 2; k < n; k += 2)
    pairAt<Op>(q, k, factorAt(twiddles + 2 * (k - 1)), factorAt(twiddles + 2 * k));
  atK(q, n, Op::eighth);
  factoredAt<Op>(q, n + 1, swappedFactorAt(twiddles + 2 * (n - 2)));
  for (std::int32_t k = n + 2; k < 2 * n; k += 2)
    pairAt<Op>(q, k, swappedFactorAt(twiddles + 2 * (2 * n - k - 1)),
               swappedFactorAt(twiddles + 2 * (2 * n - k - 2)));
}

}  // namespace fftpass

inline void fftPassForward(double* buffer, const TwiddleTable& table, std::int32_t n) {
  fftpass::passSmall<fftpass::ForwardOp>(buffer, table.factors, n);
}

inline void fftPassInverse(double* buffer, const TwiddleTable& table, std::int32_t n) {
  fftpass::passSmall<fftpass::InverseOp>(buffer, table.factors, n);
}

inline void fftPassForwardLarge(double* buffer, const TwiddleTable& table, std::int32_t n) {
  fftpass::passLarge<fftpass::ForwardOp>(buffer, table.factors, n);
}

inline void fftPassInverseLarge(double* buffer, const TwiddleTable& table, std::int32_t n) {
  fftpass::passLarge<fftpass::InverseOp>(buffer, table.factors, n);
}
