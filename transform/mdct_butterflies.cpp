// The butterfly cascade and the recombination step of the fast MDCT path.
#include "transform/mdct.h"

namespace {

// Runs the middle stage shared by both fast transforms, on an array of N reals whose upper half
// holds N/4 pairs. mdctButterflies works in place on that half, halving the blocks until
// mdctButterfly32 takes over and goes on through mdctButterfly16 to blocks of 8. mdctBitReverse
// must follow, because the cascade leaves its pairs in bit-reversed order: it reads them through
// the index table and writes the lower half.
constexpr double kS = 0.7071067811865476;   // sqrt(1/2)
constexpr double kC1 = 0.9238795325112867;  // cos(pi/8)
constexpr double kC3 = 0.3826834323650898;  // sin(pi/8)

// One butterfly level over a block of m values, the factors taken from the
// rotation table with the given stride.
void genericButterfly(double* y, std::int32_t m, const double* r, std::int32_t stride) {
  const std::int32_t half = m / 2;
  const double* t = r;
  // Starts at the top pair because the table starts at angle 0, factor (1, 0). Each round takes
  // four pairs from each half, so m must be a multiple of 16.
  for (std::int32_t h = half - 8; h >= 0; h -= 8) {
    for (std::int32_t p = 6; p >= 0; p -= 2) {
      double* up = y + h + half + p;
      double* lo = y + h + p;
      const double r0 = up[0] - lo[0];
      const double r1 = up[1] - lo[1];
      up[0] += lo[0];
      up[1] += lo[1];
      // The difference r0 + i r1 times the conjugate of t[0] + i t[1].
      lo[0] = r1 * t[1] + r0 * t[0];
      lo[1] = r1 * t[0] - r0 * t[1];
      t += stride;
    }
  }
}

// The last two levels in one. Their factors are only 1 and i, so additions suffice.
void butterfly8(double* q) {
  const double a = q[6] + q[2], b = q[6] - q[2];
  const double c = q[4] + q[0], d = q[4] - q[0];
  const double e = q[5] - q[1], f = q[7] - q[3];
  const double g = q[5] + q[1], h = q[7] + q[3];
  q[6] = a + c;
  q[4] = a - c;
  q[0] = b + e;
  q[2] = b - e;
  q[3] = f + d;
  q[1] = f - d;
  q[7] = h + g;
  q[5] = h - g;
}

}  // namespace

void mdctButterfly16(double* y) {
  double o[16];
  // The sums overwrite the upper half while the differences still need its old values, hence the
  // copy.
  for (int k = 0; k < 16; ++k) o[k] = y[k];
  for (int k = 0; k < 8; ++k) y[8 + k] = o[8 + k] + o[k];
  y[0] = ((o[1] - o[9]) + (o[0] - o[8])) * kS;
  y[1] = ((o[1] - o[9]) - (o[0] - o[8])) * kS;
  y[2] = o[3] - o[11];
  y[3] = o[10] - o[2];
  y[4] = ((o[12] - o[4]) - (o[13] - o[5])) * kS;
  y[5] = ((o[12] - o[4]) + (o[13] - o[5])) * kS;
  y[6] = o[14] - o[6];
  y[7] = o[15] - o[7];
  butterfly8(y);
  butterfly8(y + 8);
}

// The level genericButterfly would do on 32 values, with its factors as constants: angle 0 at
// z[14], pi/8 at z[12], up to 7pi/8 at z[0].
void mdctButterfly32(double* z) {
  double o[32];
  for (int k = 0; k < 32; ++k) o[k] = z[k];
  for (int k = 0; k < 16; ++k) z[16 + k] = o[16 + k] + o[k];
  z[14] = o[30] - o[14];
  z[15] = o[31] - o[15];
  double r0 = o[28] - o[12], r1 = o[29] - o[13];
  z[12] = r0 * kC1 - r1 * kC3;
  z[13] = r0 * kC3 + r1 * kC1;
  r0 = o[26] - o[10], r1 = o[27] - o[11];
  z[10] = (r0 - r1) * kS;
  z[11] = (r0 + r1) * kS;
  r0 = o[24] - o[8], r1 = o[25] - o[9];
  z[8] = r0 * kC3 - r1 * kC1;
  z[9] = r1 * kC3 + r0 * kC1;
  z[6] = o[7] - o[23];
  z[7] = o[22] - o[6];
  // Past pi/2 the cosine is negative; taking lower minus upper absorbs the sign.
  r0 = o[4] - o[20], r1 = o[5] - o[21];
  z[4] = r1 * kC1 + r0 * kC3;
  z[5] = r1 * kC3 - r0 * kC1;
  r0 = o[2] - o[18], r1 = o[3] - o[19];
  z[2] = (r1 + r0) * kS;
  z[3] = (r1 - r0) * kS;
  r0 = o[0] - o[16], r1 = o[1] - o[17];
  z[0] = r1 * kC3 + r0 * kC1;
  z[1] = r1 * kC1 - r0 * kC3;
  mdctButterfly16(z);
  mdctButterfly16(z + 16);
}

// Step 4 on the whole block, then ever smaller blocks with ever larger strides
// through the same factor table, down to blocks of 32 written out in full.
void mdctButterflies(std::int32_t lengthLog2, const double* rotations, double* x, std::int32_t count) {
  // N = 256 gives count = 128: one level on the whole, then two blocks of 64 at stride 8, leaving
  // four of 32. N = 64 skips both steps.
  if (lengthLog2 >= 7) genericButterfly(x, count, rotations, 4);
  for (std::int32_t s = 1; s <= lengthLog2 - 7; ++s) {
    const std::int32_t blockLength = count >> s;
    for (std::int32_t b = 0; b < (std::int32_t{1} << s); ++b)
      genericButterfly(x + b * blockLength, blockLength, rotations, 4 << s);
  }
  for (std::int32_t g = 0; g + 32 <= count; g += 32) mdctButterfly32(x + g);
}

namespace {

struct Recombined {
  double h0, h1, r2, r3;
};

// One recombination of the pair at p and q of the upper half.
Recombined recombine(const double* x, std::int32_t p, std::int32_t q, double c0, double c1) {
  const double r0 = x[p + 1] - x[q + 1];
  const double r1 = x[p] + x[q];
  // c0 and c1 already carry the factor 0.5 that the first two values get here.
  return {(x[p + 1] + x[q + 1]) * 0.5, (x[p] - x[q]) * 0.5, r1 * c0 + r0 * c1, r1 * c1 - r0 * c0};
}

}  // namespace

void mdctBitReverse(const MdctContext* context, double* x) {
  const std::int32_t n = context->length;
  const std::int32_t h = n / 2;
  const std::int32_t* b = context->reversal;
  const double* r = context->rotations;
  for (std::int32_t g = 0; g < n / 16; ++g) {
    // Writes move inward from both ends of the lower half: for N = 64, g = 0 fills x[0..3] and
    // x[28..31], g = 3 fills x[12..19]. Reads stay at h and above, so no input is overwritten.
    const std::int32_t w0 = 4 * g, w1 = h - 4 - 4 * g, t = n + 4 * g;
    const Recombined first = recombine(x, h + b[4 * g], h + b[4 * g + 1], r[t], r[t + 1]);
    const Recombined second = recombine(x, h + b[4 * g + 2], h + b[4 * g + 3], r[t + 2], r[t + 3]);
    x[w0] = first.h0 + first.r2;
    x[w1 + 2] = first.h0 - first.r2;
    x[w0 + 1] = first.h1 + first.r3;
    x[w1 + 3] = first.r3 - first.h1;
    x[w0 + 2] = second.h0 + second.r2;
    x[w1] = second.h0 - second.r2;
    x[w0 + 3] = second.h1 + second.r3;
    x[w1 + 1] = second.r3 - second.h1;
  }
}
