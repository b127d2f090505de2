// The passes and kernels of the split-radix FFT. Each works in place on the
// complex values (real part first) at its buffer start and needs the tables of
// fft_tables.h to be built. Forward output and inverse input are in the order
// of the scramble table of the size; neither direction scales.
#pragma once

#include <cstdint>

#include "transform/fft_passes.h"  // fftPassForward, fftPassInverse and their large forms

void fftForward8(double* buffer);
void fftInverse8(double* buffer);
void fftForward16(double* buffer);
void fftInverse16(double* buffer);

void fftForward128(double* buffer);
void fftForward256(double* buffer);
void fftForward512(double* buffer);
void fftForward4096(double* buffer);
void fftForward8192(double* buffer);
void fftInverse128(double* buffer);
void fftInverse512(double* buffer);
void fftInverse1024(double* buffer);
void fftInverse4096(double* buffer);
void fftInverse8192(double* buffer);

// The sizes that have no kernel of their own, composed from the ones above.
void fftForward32(double* buffer);
void fftForward64(double* buffer);
void fftForward1024(double* buffer);
void fftForward2048(double* buffer);
void fftForward16384(double* buffer);
void fftForward32768(double* buffer);
void fftInverse32(double* buffer);
void fftInverse64(double* buffer);
void fftInverse256(double* buffer);
void fftInverse2048(double* buffer);
void fftInverse16384(double* buffer);
void fftInverse32768(double* buffer);
