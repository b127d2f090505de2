// The four combining passes. A pass of N = 8n points walks k = 0 .. N/4 - 1
// over the quarters A, B, C, D, two consecutive k per step; k = 0 (and in the
// large passes k = N/8) needs no general complex product.
#include "transform/fft_butterflies.h"
#include "transform/fft_kernels.h"

using cvec::V2;
using cvec::load;
using cvec::store;

namespace {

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

template <class Op, class Step>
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
  atK<Op>(q, k, [&w](V2& a, V2& b, V2& c, V2& d) { Op::factored(a, b, c, d, w); });
}

template <class Op>
inline void firstTwo(const Quarters& q, const double* twiddles) {
  atK<Op>(q, 0, Op::plain);
  factoredAt<Op>(q, 1, factorAt(twiddles));
}

// k = 2 .. 2n - 1, every factor straight from the table.
template <class Op>
void passSmall(double* buffer, const double* twiddles, std::int32_t n) {
  const Quarters q(buffer, n);
  firstTwo<Op>(q, twiddles);
  for (std::int32_t k = 2; k < 2 * n; k += 2) {
    factoredAt<Op>(q, k, factorAt(twiddles + 2 * (k - 1)));
    factoredAt<Op>(q, k + 1, factorAt(twiddles + 2 * k));
  }
}

// Below N/8 the table forward; at N/8 the eighth-circle factor; above it the
// table backward with the parts exchanged, W_k = i * conj(W_(N/4 - k)).
template <class Op>
void passLarge(double* buffer, const double* twiddles, std::int32_t n) {
  const Quarters q(buffer, n);
  firstTwo<Op>(q, twiddles);
  for (std::int32_t k = 2; k < n; k += 2) {
    factoredAt<Op>(q, k, factorAt(twiddles + 2 * (k - 1)));
    factoredAt<Op>(q, k + 1, factorAt(twiddles + 2 * k));
  }
  atK<Op>(q, n, Op::eighth);
  factoredAt<Op>(q, n + 1, swappedFactorAt(twiddles + 2 * (n - 2)));
  for (std::int32_t k = n + 2; k < 2 * n; k += 2) {
    factoredAt<Op>(q, k, swappedFactorAt(twiddles + 2 * (2 * n - k - 1)));
    factoredAt<Op>(q, k + 1, swappedFactorAt(twiddles + 2 * (2 * n - k - 2)));
  }
}

}  // namespace

void fftPassForward(double* buffer, const double* twiddles, std::int32_t n) {
  passSmall<ForwardOp>(buffer, twiddles, n);
}

void fftPassInverse(double* buffer, const double* twiddles, std::int32_t n) {
  passSmall<InverseOp>(buffer, twiddles, n);
}

void fftPassForwardLarge(double* buffer, const double* twiddles, std::int32_t n) {
  passLarge<ForwardOp>(buffer, twiddles, n);
}

void fftPassInverseLarge(double* buffer, const double* twiddles, std::int32_t n) {
  passLarge<InverseOp>(buffer, twiddles, n);
}
