// The four combining passes with the size given at run time.
#include "transform/fft_kernels.h"
#include "transform/fft_pass_bodies.h"

using fftpass::ForwardOp;
using fftpass::InverseOp;

// Direction and table form are fixed at compile time, while n, an eighth of the point count (64
// for 512 points), stays a run-time value, so one loop serves every size of its form.
void fftPassForward(double* buffer, const double* twiddles, std::int32_t n) {
  fftpass::passSmall<ForwardOp>(buffer, twiddles, n);
}

void fftPassInverse(double* buffer, const double* twiddles, std::int32_t n) {
  fftpass::passSmall<InverseOp>(buffer, twiddles, n);
}

void fftPassForwardLarge(double* buffer, const double* twiddles, std::int32_t n) {
  fftpass::passLarge<ForwardOp>(buffer, twiddles, n);
}

void fftPassInverseLarge(double* buffer, const double* twiddles, std::int32_t n) {
  fftpass::passLarge<InverseOp>(buffer, twiddles, n);
}
