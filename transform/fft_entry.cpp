/*
 * Routes a transform by its size: the size becomes its base-2 logarithm, sizes 2 and 4 run on the
 * small functions here, and larger ones index a table of kernel pairs. All of them work in place
 * on the caller's buffer, and an unserved size returns before the buffer is touched.
 */
#include "transform/fft_butterflies.h"
#include "transform/fft.h"
#include "transform/fft_kernels.h"

using cvec::V2;

namespace {

using Transform = void (*)(double*);

struct Route {
  Transform forward;
  Transform inverse;
};

// Sizes 8 to 32768 by log2 - 3.
constexpr Route kRoutes[] = {
    {fftForward8, fftInverse8},         {fftForward16, fftInverse16},
    {fftForward32, fftInverse32},       {fftForward64, fftInverse64},
    {fftForward128, fftInverse128},     {fftForward256, fftInverse256},
    {fftForward512, fftInverse512},     {fftForward1024, fftInverse1024},
    {fftForward2048, fftInverse2048},   {fftForward4096, fftInverse4096},
    {fftForward8192, fftInverse8192},   {fftForward16384, fftInverse16384},
    {fftForward32768, fftInverse32768},
};

// Sum and difference are the same in both directions, so one function serves forward and inverse.
// Both values are loaded before either is stored.
void transform2(double* buffer) {
  const V2 a = cvec::load(buffer), b = cvec::load(buffer + 2);
  cvec::store(buffer, a + b);
  cvec::store(buffer + 2, a - b);
}

void forward4(double* buffer) {
  V2 x0 = cvec::load(buffer), x1 = cvec::load(buffer + 2);
  V2 x2 = cvec::load(buffer + 4), x3 = cvec::load(buffer + 6);
  fftstep::forward4(x0, x1, x2, x3);
  cvec::store(buffer, x0);
  cvec::store(buffer + 2, x1);
  cvec::store(buffer + 4, x2);
  cvec::store(buffer + 6, x3);
}

// Expects the order forward4 leaves, so running one after the other returns 4 times the input in
// natural order.
void inverse4(double* buffer) {
  V2 b0 = cvec::load(buffer), b1 = cvec::load(buffer + 2);
  V2 b2 = cvec::load(buffer + 4), b3 = cvec::load(buffer + 6);
  fftstep::inverse4(b0, b1, b2, b3);
  cvec::store(buffer, b0);
  cvec::store(buffer + 2, b1);
  cvec::store(buffer + 4, b2);
  cvec::store(buffer + 6, b3);
}

// log2 of a served size (2 .. 32768), else -1.
int servedLog2(std::int32_t size) {
  // Testing for equality also rejects zero, negative sizes and those between powers: 12 matches
  // neither 8 nor 16 and gives -1.
  for (int k = 1; k <= 15; ++k)
    if (size == (std::int32_t{1} << k)) return k;
  return -1;
}

}  // namespace

void fftTransform(double* buffer, std::int32_t size, std::int32_t direction) {
  const int k = servedLog2(size);
  if (k < 0) return;
  if (k == 1) return transform2(buffer);
  const bool inverse = direction != kFftForward;
  if (k == 2) return inverse ? inverse4(buffer) : forward4(buffer);
  // Here k is 3 to 15, which fits the 13 entries; size 1024 has k = 10 and takes entry 7.
  const Route& route = kRoutes[k - 3];
  (inverse ? route.inverse : route.forward)(buffer);
}
