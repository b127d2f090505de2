// The 8- and 16-point transforms, straight-line code on values held in
// registers from the first load to the last store.
#include "transform/fft_butterflies.h"
#include "transform/fft_kernels.h"

using cvec::V2;
using cvec::load;
using cvec::store;

namespace {

struct Block8 {
  V2 x[8];
};

struct Block16 {
  V2 x[16];
};

// Value i starts at double 2 * i, since each complex value takes two. The count comes from the
// block's own array, so one template serves both sizes.
template <class Block>
Block loadBlock(const double* p) {
  Block b;
  for (int i = 0; i < int(sizeof b.x / sizeof b.x[0]); ++i) b.x[i] = load(p + 2 * i);
  return b;
}

template <class Block>
void storeBlock(double* p, const Block& b) {
  for (int i = 0; i < int(sizeof b.x / sizeof b.x[0]); ++i) store(p + 2 * i, b.x[i]);
}

// W1 = (cos pi/8, sin pi/8) and W3 = (sin pi/8, cos pi/8).
constexpr cvec::Factor kW1{V2{kFftCos8, kFftCos8}, V2{-kFftSin8, kFftSin8}};
// The angle is 3*pi/8, whose cosine is sin(pi/8), so the same two constants serve with their
// places exchanged.
constexpr cvec::Factor kW3{V2{kFftSin8, kFftSin8}, V2{-kFftCos8, kFftCos8}};

}  // namespace

void fftForward8(double* buffer) {
  Block8 b = loadBlock<Block8>(buffer);
  V2* x = b.x;
  fftstep::forward8(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
  storeBlock(buffer, b);
}

void fftInverse8(double* buffer) {
  Block8 b = loadBlock<Block8>(buffer);
  V2* x = b.x;
  fftstep::inverse8(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
  storeBlock(buffer, b);
}

// One split-radix pass combines x[k], x[k+4], x[k+8] and x[k+12] for k = 0 to 3, with k = 0
// needing no factor. It must come first: it leaves an 8-point problem in x[0..7] and two 4-point
// ones in x[8..11] and x[12..15], which are then independent of each other.
void fftForward16(double* buffer) {
  Block16 b = loadBlock<Block16>(buffer);
  V2* x = b.x;
  fftstep::forwardSplit(x[0], x[4], x[8], x[12]);
  fftstep::forwardStep(x[1], x[5], x[9], x[13], kW1);
  fftstep::forwardStepEighth(x[2], x[6], x[10], x[14]);
  fftstep::forwardStep(x[3], x[7], x[11], x[15], kW3);
  fftstep::forward8(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
  fftstep::forward4(x[8], x[9], x[10], x[11]);
  fftstep::forward4(x[12], x[13], x[14], x[15]);
  storeBlock(buffer, b);
}

// Undoes the forward steps in reverse: the three smaller transforms must finish before the pass
// joins them. A forward and inverse round trip gives 16 times the input, so a lone 1 comes back as
// 16.
void fftInverse16(double* buffer) {
  Block16 b = loadBlock<Block16>(buffer);
  V2* x = b.x;
  fftstep::inverse8(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
  fftstep::inverse4(x[8], x[9], x[10], x[11]);
  fftstep::inverse4(x[12], x[13], x[14], x[15]);
  fftstep::inverseJoin(x[0], x[4], x[8], x[12]);
  fftstep::inverseStep(x[1], x[5], x[9], x[13], kW1);
  fftstep::inverseStepEighth(x[2], x[6], x[10], x[14]);
  fftstep::inverseStep(x[3], x[7], x[11], x[15], kW3);
  storeBlock(buffer, b);
}
