// mdctForward, mdctBackward and the window: the fast path for complete contexts
// above 32 points, the defining sums otherwise.
#include <cmath>
#include <numbers>

#include "transform/mdct.h"

namespace {

// Turns N samples into N/2 coefficients and back, choosing between two routes on each call. Both
// fast directions rotate N/2 values into the upper half of an N-long array, run mdctButterflies
// there, let mdctBitReverse move the result to the lower half, and rotate it out. Forward does
// this in a work array and writes out last; backward works in out itself. The context's tables are
// only read, and its workspace is written only through mdctForward.
constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// A context whose allocation stopped early has unfilled tables and an outputScale of 0, so one
// missing array must rule out the fast path.
bool usesFastPath(const MdctContext& c) {
  return c.length > 32 && c.rotations && c.reversal && c.workspace;
}

// Offers the same two readers as WindowedInput, so preRotate is compiled for either without a test
// per value.
struct PlainInput {
  const double* in;
  double lower(std::int32_t j) const { return in[j]; }
  double upper(std::int32_t j) const { return in[j]; }
};

// Windows each value as it is read; lower and upper name the window's halves.
struct WindowedInput {
  const double* in;
  const double* window;
  std::int32_t length;
  double lower(std::int32_t j) const { return in[j] * window[j]; }
  // Only the first half of the symmetric window is stored, so the index is mirrored: with N = 64,
  // j = 40 uses window[23]. An index below N/2 would read past the array.
  double upper(std::int32_t j) const { return in[j] * window[length - 1 - j]; }
};

inline void rotateInto(double* w, const double* r, std::int32_t h, std::int32_t k, double r0, double r1) {
  // Factors are taken from the end of the first N/2 reals of the table, the last pair for k = 0.
  const double a = r[h - 2 - 2 * k], b = r[h - 1 - 2 * k];
  w[h + 2 * k] = r1 * b + r0 * a;
  w[h + 2 * k + 1] = r1 * a - r0 * b;
}

// Folds the N inputs to N/2 and rotates them into w[N/2 ..]. The first and last
// stretches of k read only the upper half of the input, the middle one only the
// lower half.
template <class Input>
void preRotate(const MdctContext& c, const Input& x, double* w) {
  const std::int32_t n = c.length, h = n / 2, q3 = 3 * n / 4;
  const double* r = c.rotations;
  std::int32_t k = 0;
  for (; k < n / 16; ++k)
    rotateInto(w, r, h, k, x.upper(q3 - 2 - 4 * k) + x.upper(q3 + 1 + 4 * k),
               x.upper(q3 - 4 - 4 * k) + x.upper(q3 + 3 + 4 * k));
  // The second index would now pass N, so it wraps by N and its term changes sign: for N = 64, k =
  // 4 turns 65 into 1. Each input is read once over the three loops.
  for (; k < 3 * n / 16; ++k) {
    const std::int32_t m = k - n / 16;
    rotateInto(w, r, h, k, x.lower(q3 - 2 - 4 * k) - x.lower(1 + 4 * m),
               x.lower(q3 - 4 - 4 * k) - x.lower(3 + 4 * m));
  }
  // Now the first index would fall below 0 and wraps the same way: for N = 64, k = 12 turns -2
  // into 62, with a minus sign.
  for (; k < n / 4; ++k) {
    const std::int32_t m = k - n / 16, p = k - 3 * n / 16;
    rotateInto(w, r, h, k, -x.upper(n - 2 - 4 * p) - x.upper(1 + 4 * m),
               -x.upper(n - 4 - 4 * p) - x.upper(3 + 4 * m));
  }
}

// Each k fills one output from either end, out[0] and out[31] first for N = 64. w must be a
// separate array, since later rounds still read its values.
void postRotate(const MdctContext& c, const double* w, double* out) {
  const std::int32_t h = c.length / 2;
  const double* r = c.rotations;
  const double scale = c.outputScale;
  for (std::int32_t k = 0; k < c.length / 4; ++k) {
    const double cr = r[h + 2 * k], dr = r[h + 2 * k + 1];
    out[k] = (w[2 * k] * cr + w[2 * k + 1] * dr) * scale;
    out[h - 1 - k] = (w[2 * k] * dr - w[2 * k + 1] * cr) * scale;
  }
}

// w needs N reals and must not overlap the input, which preRotate is still reading while it fills
// w.
template <class Input>
void forwardFast(const MdctContext& c, const Input& x, double* out, double* w) {
  const std::int32_t h = c.length / 2;
  preRotate(c, x, w);
  mdctButterflies(c.lengthLog2, c.rotations, w + h, h);
  mdctBitReverse(&c, w);
  postRotate(c, w, out);
}

void forwardDirect(const MdctContext& c, const double* in, double* out) {
  const std::int32_t n = c.length;
  // With pi/(2N) as the step, the halves and quarters of the defining sum become whole numbers,
  // exact until the final product.
  const double step = kQuarterTurn / n;
  for (std::int32_t k = 0; k < n / 2; ++k) {
    double sum = 0.0;
    for (std::int32_t j = 0; j < n; ++j)
      sum += std::cos(double((2 * j + 1) + n / 2) * step * double(2 * k + 1)) * in[j];
    out[k] = sum;
  }
}

void backwardDirect(const MdctContext& c, const double* in, double* out) {
  const std::int32_t n = c.length;
  const double step = kQuarterTurn / n;
  // The direct forward sum is unscaled, so the pair's 4/N is applied here.
  const double scale = 4.0 / n;
  for (std::int32_t i = 0; i < n; ++i) {
    double sum = 0.0;
    for (std::int32_t j = 0; j < n / 2; ++j)
      sum += std::cos(step * double(2 * i + 1 + n / 2) * double(2 * j + 1)) * in[j];
    out[i] = scale * sum;
  }
}

// Steps 1 and 2: the N/2 coefficients rotated into out[N/2 ..].
void unfoldRotate(const MdctContext& c, const double* in, double* out) {
  const std::int32_t n = c.length, h = n / 2;
  const double* r = c.rotations;
  // Odd-numbered coefficients, from the highest down, fill the third quarter of out downwards: for
  // N = 64, g = 0 reads in[25], in[27], in[29] and in[31] and writes out[44..47].
  for (std::int32_t g = 0; g < n / 16; ++g) {
    const std::int32_t b = h - 7 - 8 * g, t = n / 4 + 4 * g, o = 3 * n / 4 - 4 - 4 * g;
    out[o] = -in[b + 2] * r[t + 3] - in[b] * r[t + 2];
    out[o + 1] = in[b] * r[t + 3] - in[b + 2] * r[t + 2];
    out[o + 2] = -in[b + 6] * r[t + 1] - in[b + 4] * r[t];
    out[o + 3] = in[b + 4] * r[t + 1] - in[b + 6] * r[t];
  }
  // Even-numbered coefficients fill the last quarter upwards, while the factors run back towards
  // the table's start.
  for (std::int32_t g = 0; g < n / 16; ++g) {
    const std::int32_t b = h - 8 - 8 * g, t = n / 4 - 4 - 4 * g, o = 3 * n / 4 + 4 * g;
    out[o] = in[b + 4] * r[t + 3] + in[b + 6] * r[t + 2];
    out[o + 1] = in[b + 4] * r[t + 2] - in[b + 6] * r[t + 3];
    out[o + 2] = in[b] * r[t + 1] + in[b + 2] * r[t];
    out[o + 3] = in[b] * r[t] - in[b + 2] * r[t + 1];
  }
}

// Steps 5 to 7: post-rotation into the upper half, then the mirrored halves.
void spreadOutput(const MdctContext& c, double* out) {
  const std::int32_t n = c.length, h = n / 2, q1 = n / 4, q3 = 3 * n / 4;
  const double* r = c.rotations;
  // Reads only the lower half and writes only the upper, so the recombined values survive until
  // used.
  for (std::int32_t j = 0; j < q1; ++j) {
    const double cr = r[h + 2 * j], dr = r[h + 2 * j + 1];
    const double a = out[2 * j], b = out[2 * j + 1];
    out[q3 - 1 - j] = a * dr - b * cr;
    out[q3 + j] = -(a * cr + b * dr);
  }
  // The lower half is free now and becomes odd about its middle: for N = 64, out[15] takes out[47]
  // and out[16] its negative.
  for (std::int32_t j = 0; j < q1; ++j) {
    const double v = out[q3 - 1 - j];
    out[q1 - 1 - j] = v;
    out[q1 + j] = -v;
  }
  // Must come last: it replaces the third quarter, which the loop above reads, with the mirror of
  // the fourth.
  for (std::int32_t j = 0; j < q1; ++j) out[q3 - 1 - j] = out[q3 + j];
}

// No scaling here, as forwardFast has already applied 4/N through postRotate.
void backwardFast(const MdctContext& c, const double* in, double* out) {
  const std::int32_t h = c.length / 2;
  unfoldRotate(c, in, out);
  mdctButterflies(c.lengthLog2, c.rotations, out + h, h);
  mdctBitReverse(&c, out);
  spreadOutput(c, out);
}

}  // namespace

void mdctForward(MdctContext* context, const double* in, double* out) {
  if (!context) return;
  if (usesFastPath(*context))
    forwardFast(*context, PlainInput{in}, out, context->workspace);
  else
    forwardDirect(*context, in, out);
}

void mdctBackward(const MdctContext* context, const double* in, double* out) {
  if (!context) return;
  if (usesFastPath(*context))
    backwardFast(*context, in, out);
  else
    backwardDirect(*context, in, out);
}

void mdctApplyWindow(const MdctContext* context, const double* in, double* out) {
  // Without a window, out is left untouched.
  if (!context || !context->window) return;
  const std::int32_t h = context->length / 2;
  const double* w = context->window;
  for (std::int32_t i = 0; i < h; ++i) out[i] = in[i] * w[i];
  for (std::int32_t i = 0; i < h; ++i) out[h + i] = in[h + i] * w[h - 1 - i];
}

void mdctForwardWindowed(const MdctContext* context, const double* in, double* out, double* work) {
  if (!context || !context->window) return;
  const MdctContext& c = *context;
  if (usesFastPath(c)) return forwardFast(c, WindowedInput{in, c.window, c.length}, out, work);
  // The direct sum reads every input for each output, so the windowed copy goes to work; in stays
  // unchanged unless out is the same array.
  mdctApplyWindow(context, in, work);
  forwardDirect(c, work, out);
}
