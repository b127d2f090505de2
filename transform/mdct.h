// Modified discrete cosine transform of N real values into N/2 coefficients,
// its inverse, and the sine window that lets blocks overlapped by half give the
// signal back. Lengths are powers of two from 2: up to 32 points the defining
// sums are evaluated directly; from 64 points a context carries the tables of
// an O(N log N) path.
//
// Scaling: the fast path gives (4/N) X[k] forward and y[n] backward, the direct
// path X[k] forward and (4/N) y[n] backward, where
//   X[k] = sum_n x[n] cos(2 pi/N (n + 1/2 + N/4)(k + 1/2)),
//   y[n] = sum_k X[k] cos(2 pi/N (n + 1/2 + N/4)(k + 1/2)).
// A forward then backward pair carries 4/N either way; windowed before the
// forward and after the backward transform and overlap-added at a hop of N/2,
// blocks reconstruct the signal with gain 1.
#pragma once

#include <cstddef>
#include <cstdint>

struct MdctContext {
  std::int32_t length;
  std::int32_t lengthLog2;   // 0 on the direct path
  double* rotations;         // N + N/4 reals: pre/post-rotation and recombination factors
  std::int32_t* reversal;    // N/4 indices of the recombination step
  double* workspace;         // N reals used by the fast forward transform
  double outputScale;        // 4/N on the fast path, else 0
  double* window;            // first half of the sine window, N/2 reals
};

// Zero-filled allocation of count * size bytes, null on failure (calloc's
// contract); released with std::free. A seam for showing the failure paths.
using MdctAllocator = void* (*)(std::size_t count, std::size_t size);

// Null when the context itself cannot be had. When a later array cannot be
// had, the context comes back with the arrays made so far and transforms by
// the direct path.
MdctContext* mdctCreate(std::int32_t length);
MdctContext* mdctCreate(std::int32_t length, MdctAllocator allocate);
// Releases a context and its arrays; null is allowed.
void mdctDestroy(MdctContext* context);
// True when the context has every array its length asks for.
bool mdctIsComplete(const MdctContext* context);

// in and out are different arrays; mdctBackward also works inside out. A null
// context does nothing.
void mdctForward(MdctContext* context, const double* in, double* out);
void mdctBackward(const MdctContext* context, const double* in, double* out);
// out[i] = in[i] * window value i; out may be in.
void mdctApplyWindow(const MdctContext* context, const double* in, double* out);

// The forward transform of the windowed input, working in `work` (N reals)
// instead of the context's workspace, so callers sharing one context on several
// threads do not collide. out may equal in: every read of in comes before the
// first write of out.
void mdctForwardWindowed(const MdctContext* context, const double* in, double* out, double* work);

// Steps of the fast path.
void mdctButterflies(std::int32_t lengthLog2, const double* rotations, double* x, std::int32_t count);
void mdctButterfly16(double* x);
void mdctButterfly32(double* x);
void mdctBitReverse(const MdctContext* context, double* x);
