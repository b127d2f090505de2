// Building an MDCT context: every factor and index the fast path needs is
// computed here once, so the transforms do no trigonometry.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "transform/mdct.h"

namespace {

constexpr std::int32_t kLargestDirectLength = 32;

template <class T>
T* allocateArray(MdctAllocator allocate, std::int32_t count) {
  return static_cast<T*>(allocate(static_cast<std::size_t>(count), sizeof(T)));
}

void fillWindow(double* window, std::int32_t n) {
  const double c = std::numbers::pi / n;
  for (std::int32_t i = 0; i < n / 2; ++i) window[i] = std::sin(c * (i + 0.5));
}

// Block 1: the pre-rotation factors e^(-i 4j pi/N); block 2: the post-rotation
// factors at odd multiples of pi/(2N); block 3: the recombination factors.
void fillRotations(double* r, std::int32_t n) {
  const double c = std::numbers::pi / n;
  const double c2 = std::numbers::pi / (2.0 * n);
  for (std::int32_t j = 0; j < n / 4; ++j) {
    r[2 * j] = std::cos((4 * j) * c);
    r[2 * j + 1] = -std::sin((4 * j) * c);
    r[n / 2 + 2 * j] = std::cos((2 * j + 1) * c2);
    r[n / 2 + 2 * j + 1] = std::sin((2 * j + 1) * c2);
  }
  for (std::int32_t m = 0; m < n / 8; ++m) {
    r[n + 2 * m] = 0.5 * std::cos((4 * m + 2) * c);
    r[n + 2 * m + 1] = -0.5 * std::sin((4 * m + 2) * c);
  }
}

std::int32_t reverseLowBits(std::int32_t value, int bits) {
  std::int32_t reversed = 0;
  for (int b = 0; b < bits; ++b) reversed |= ((value >> (bits - 1 - b)) & 1) << b;
  return reversed;
}

void fillReversal(std::int32_t* table, std::int32_t n, int lengthLog2) {
  const int bits = lengthLog2 - 1;
  const std::int32_t mask = (std::int32_t{1} << bits) - 1;
  for (std::int32_t i = 0; i < n / 8; ++i) {
    const std::int32_t a = reverseLowBits(i, bits);
    table[2 * i] = (~a & mask) - 1;
    table[2 * i + 1] = a;
  }
}

// Stops at the first array that cannot be had; the context then keeps what it has.
bool allocateFastArrays(MdctContext& c, MdctAllocator allocate) {
  const std::int32_t n = c.length;
  if (!(c.reversal = allocateArray<std::int32_t>(allocate, n / 4))) return false;
  if (!(c.rotations = allocateArray<double>(allocate, n + n / 4))) return false;
  return (c.workspace = allocateArray<double>(allocate, n)) != nullptr;
}

}  // namespace

MdctContext* mdctCreate(std::int32_t length) { return mdctCreate(length, std::calloc); }

MdctContext* mdctCreate(std::int32_t length, MdctAllocator allocate) {
  auto* c = allocateArray<MdctContext>(allocate, 1);
  if (!c) return nullptr;
  c->length = length;
  // A length below 2 has no window half to hold and is outside the contract.
  if (length < 2 || !(c->window = allocateArray<double>(allocate, length / 2))) return c;
  fillWindow(c->window, length);
  if (length <= kLargestDirectLength || !allocateFastArrays(*c, allocate)) return c;
  c->lengthLog2 = static_cast<std::int32_t>(std::log(double(length)) / std::log(2.0) + 0.5);
  fillRotations(c->rotations, length);
  fillReversal(c->reversal, length, c->lengthLog2);
  c->outputScale = 4.0 / length;
  return c;
}

void mdctDestroy(MdctContext* context) {
  if (!context) return;
  std::free(context->rotations);
  std::free(context->reversal);
  std::free(context->workspace);
  std::free(context->window);
  std::free(context);
}

bool mdctIsComplete(const MdctContext* context) {
  if (!context || !context->window) return false;
  if (context->length <= kLargestDirectLength) return true;
  return context->rotations && context->reversal && context->workspace;
}
