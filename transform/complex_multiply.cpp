// Element-wise complex products, two values per step. Each step loads all its
// inputs before it stores, so the destination may be one of the sources.
#include "transform/complex_vector.h"
#include "transform/fft.h"

using cvec::V2;
using cvec::load;
using cvec::store;

namespace {

inline V2 product(V2 x, V2 y) { return cvec::multiply(x, cvec::factorOf(y)); }

inline bool servedCount(std::int32_t count) { return count >= 2 && count % 2 == 0; }

}  // namespace

void complexMultiply(double* dest, const double* src, std::int32_t count) {
  complexMultiplyTo(dest, dest, src, count);
}

void complexMultiplyTo(double* dest, const double* a, const double* b, std::int32_t count) {
  if (!servedCount(count)) return;
  for (std::int64_t k = 0; k < 2 * std::int64_t{count}; k += 4) {
    const V2 p0 = product(load(a + k), load(b + k));
    const V2 p1 = product(load(a + k + 2), load(b + k + 2));
    store(dest + k, p0);
    store(dest + k + 2, p1);
  }
}

void complexMultiplyAdd(double* dest, const double* a, const double* b, std::int32_t count) {
  if (!servedCount(count)) return;
  for (std::int64_t k = 0; k < 2 * std::int64_t{count}; k += 4) {
    const V2 p0 = load(dest + k) + product(load(a + k), load(b + k));
    const V2 p1 = load(dest + k + 2) + product(load(a + k + 2), load(b + k + 2));
    store(dest + k, p0);
    store(dest + k + 2, p1);
  }
}
