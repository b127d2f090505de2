// Shared helpers of the transform tests and the runtime's memory transform
// tests: random signals, an independent DFT in long double and the
// norm-relative error measure.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace fft_test {

using LComplex = std::complex<long double>;

// Interleaved complex doubles, values in [-1, 1).
inline std::vector<double> randomSignal(std::int32_t size, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  std::vector<double> v(2 * size);
  for (double& x : v) x = dist(gen);
  return v;
}

// sign -1 forward, +1 inverse; natural order in and out, no scaling.
inline std::vector<LComplex> naiveDft(const std::vector<double>& x, std::int32_t size, int sign) {
  std::vector<LComplex> roots(size);
  const long double pi = std::numbers::pi_v<long double>;
  for (std::int32_t m = 0; m < size; ++m) {
    const long double a = 2 * pi * m / size;
    roots[m] = {std::cos(a), sign * std::sin(a)};
  }
  // Plain long double arithmetic: std::complex products check for NaN on every
  // step, which dominates the test's run time in a debug build.
  std::vector<LComplex> out(size);
  const std::uint32_t mask = std::uint32_t(size) - 1;
  for (std::int32_t k = 0; k < size; ++k) {
    long double re = 0, im = 0;
    std::uint32_t r = 0;
    for (std::int32_t n = 0; n < size; ++n, r = (r + k) & mask) {
      const long double a = x[2 * n], b = x[2 * n + 1];
      const long double c = roots[r].real(), d = roots[r].imag();
      re += a * c - b * d;
      im += a * d + b * c;
    }
    out[k] = {re, im};
  }
  return out;
}

// || got - want || / || want ||, got interleaved doubles in the same order.
inline double relativeError(const std::vector<double>& got, const std::vector<LComplex>& want) {
  long double diff = 0, norm = 0;
  for (std::size_t k = 0; k < want.size(); ++k) {
    diff += std::norm(LComplex(got[2 * k], got[2 * k + 1]) - want[k]);
    norm += std::norm(want[k]);
  }
  return norm == 0 ? double(std::sqrt(diff)) : double(std::sqrt(diff / norm));
}

// The error a transform of `size` points may carry: a small multiple of the
// unit roundoff per level of the decomposition.
inline double errorBound(std::int32_t size) {
  return 4.0 * std::ldexp(1.0, -53) * std::max(1.0, std::log2(double(size)));
}

// Positions -> frequencies: element k of the result is what position table[k] holds.
inline std::vector<double> gather(const std::vector<double>& buffer, const std::int32_t* table,
                                  std::int32_t size) {
  std::vector<double> out(2 * size);
  for (std::int32_t k = 0; k < size; ++k) {
    out[2 * k] = buffer[2 * table[k]];
    out[2 * k + 1] = buffer[2 * table[k] + 1];
  }
  return out;
}

// Frequencies -> positions: value k goes to position table[k].
inline std::vector<double> scatter(const std::vector<double>& values, const std::int32_t* table,
                                   std::int32_t size) {
  std::vector<double> out(2 * size);
  for (std::int32_t k = 0; k < size; ++k) {
    out[2 * table[k]] = values[2 * k];
    out[2 * table[k] + 1] = values[2 * k + 1];
  }
  return out;
}

inline std::vector<std::int32_t> powersOfTwo(std::int32_t from, std::int32_t to) {
  std::vector<std::int32_t> sizes;
  for (std::int32_t n = from; n <= to; n *= 2) sizes.push_back(n);
  return sizes;
}

}  // namespace fft_test
