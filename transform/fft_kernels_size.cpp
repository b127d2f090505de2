// The size kernels and the composed sizes: the split-radix recursion unrolled
// into fixed call sequences, so no transform recurses on its size at run time.
// Forward: the pass of the size, then the two quarters, then the half.
// Inverse: the half, then the two quarters, then the pass of the size.
#include "transform/fft_kernels.h"
#include "transform/fft_tables.h"

namespace {

// Offsets below count complex values; a buffer holds two reals per value.
inline double* at(double* buffer, std::int32_t position) { return buffer + 2 * position; }

// The kernel's size and its table are constants here, so the inline pass is
// unrolled for them.
template <std::int32_t N>
void passForward(double* buffer) {
  static constexpr TwiddleTable table = fftTwiddleTable(N);
  if constexpr (N <= 512)
    fftPassForward(buffer, table, N / 8);
  else
    fftPassForwardLarge(buffer, table, N / 8);
}

template <std::int32_t N>
void passInverse(double* buffer) {
  static constexpr TwiddleTable table = fftTwiddleTable(N);
  if constexpr (N <= 512)
    fftPassInverse(buffer, table, N / 8);
  else
    fftPassInverseLarge(buffer, table, N / 8);
}

using Transform = void (*)(double*);

template <std::int32_t N>
void forwardOf(double* buffer, Transform quarter, Transform half) {
  passForward<N>(buffer);
  quarter(at(buffer, 3 * N / 4));
  quarter(at(buffer, N / 2));
  half(buffer);
}

template <std::int32_t N>
void inverseOf(double* buffer, Transform half, Transform quarter) {
  half(buffer);
  quarter(at(buffer, N / 2));
  quarter(at(buffer, 3 * N / 4));
  passInverse<N>(buffer);
}

}  // namespace

void fftForward32(double* b) { forwardOf<32>(b, fftForward8, fftForward16); }
void fftForward64(double* b) { forwardOf<64>(b, fftForward16, fftForward32); }
void fftForward128(double* b) { forwardOf<128>(b, fftForward32, fftForward64); }
void fftForward256(double* b) { forwardOf<256>(b, fftForward64, fftForward128); }
void fftForward512(double* b) { forwardOf<512>(b, fftForward128, fftForward256); }
void fftForward1024(double* b) { forwardOf<1024>(b, fftForward256, fftForward512); }
void fftForward2048(double* b) { forwardOf<2048>(b, fftForward512, fftForward1024); }
void fftForward4096(double* b) { forwardOf<4096>(b, fftForward1024, fftForward2048); }
void fftForward8192(double* b) { forwardOf<8192>(b, fftForward2048, fftForward4096); }
void fftForward16384(double* b) { forwardOf<16384>(b, fftForward4096, fftForward8192); }
void fftForward32768(double* b) { forwardOf<32768>(b, fftForward8192, fftForward16384); }

void fftInverse32(double* b) { inverseOf<32>(b, fftInverse16, fftInverse8); }
void fftInverse64(double* b) { inverseOf<64>(b, fftInverse32, fftInverse16); }
void fftInverse128(double* b) { inverseOf<128>(b, fftInverse64, fftInverse32); }
void fftInverse256(double* b) { inverseOf<256>(b, fftInverse128, fftInverse64); }
void fftInverse512(double* b) { inverseOf<512>(b, fftInverse256, fftInverse128); }
void fftInverse1024(double* b) { inverseOf<1024>(b, fftInverse512, fftInverse256); }
void fftInverse2048(double* b) { inverseOf<2048>(b, fftInverse1024, fftInverse512); }
void fftInverse4096(double* b) { inverseOf<4096>(b, fftInverse2048, fftInverse1024); }
void fftInverse8192(double* b) { inverseOf<8192>(b, fftInverse4096, fftInverse2048); }
void fftInverse16384(double* b) { inverseOf<16384>(b, fftInverse8192, fftInverse4096); }
void fftInverse32768(double* b) { inverseOf<32768>(b, fftInverse16384, fftInverse8192); }
