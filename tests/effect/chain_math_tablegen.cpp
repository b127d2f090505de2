// Prints the tables of effect/chain_math.cpp from correctly rounded values:
//   chain_math_tablegen > tables.txt
// Not a test: run it by hand when the reductions change, and paste its output.
#include <mpfr.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kExpSteps = 64;
constexpr int kLogSteps = 256;
constexpr std::uint64_t kLogOffset = 0x3FE6A00000000000;  // 181/256, about 1/sqrt(2)
constexpr int kLogFactorBits = 10;

double fromBits(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// v split into a double and the double nearest the rest.
void printPair(mpfr_t v) {
  mpfr_t rest;
  mpfr_init2(rest, 300);
  const double hi = mpfr_get_d(v, MPFR_RNDN);
  mpfr_sub_d(rest, v, hi, MPFR_RNDN);
  const double lo = mpfr_get_d(rest, MPFR_RNDN);
  std::printf("    {%a, %a},\n", hi, lo);
  mpfr_clear(rest);
}
}  // namespace

int main() {
  mpfr_t v, t;
  mpfr_init2(v, 300);
  mpfr_init2(t, 300);

  std::printf("// 2^(j/%d): {nearest double, nearest double to the rest}\n", kExpSteps);
  for (int j = 0; j < kExpSteps; ++j) {
    mpfr_set_si(t, j, MPFR_RNDN);
    mpfr_div_si(t, t, kExpSteps, MPFR_RNDN);
    mpfr_ui_pow(v, 2, t, MPFR_RNDN);
    printPair(v);
  }

  std::printf("// log: {centre, f, centre * f - 1, -log(f) to a multiple of 2^-43, rest},"
              " f = 1/centre of step j to %d bits\n",
              kLogFactorBits);
  mpfr_t c;
  mpfr_init2(c, kLogFactorBits);
  for (int j = 0; j < kLogSteps; ++j) {
    const double centre = fromBits(kLogOffset + (std::uint64_t(j) << 44) + (std::uint64_t(1) << 43));
    mpfr_set_d(t, centre, MPFR_RNDN);
    mpfr_ui_div(c, 1, t, MPFR_RNDN);
    // centre and f have 10 bits each: their product, less 1, is exact.
    mpfr_mul(t, t, c, MPFR_RNDN);
    mpfr_sub_ui(t, t, 1, MPFR_RNDN);
    const double offset = mpfr_get_d(t, MPFR_RNDN);
    mpfr_log(v, c, MPFR_RNDN);
    mpfr_neg(v, v, MPFR_RNDN);
    // The high part is a multiple of 2^-43, as every multiple of the high part
    // of ln 2 is, so that the two add up exactly.
    mpfr_t rest;
    mpfr_init2(rest, 300);
    mpfr_mul_2si(rest, v, 43, MPFR_RNDN);
    mpfr_rint(rest, rest, MPFR_RNDN);
    mpfr_mul_2si(rest, rest, -43, MPFR_RNDN);
    const double hi = mpfr_get_d(rest, MPFR_RNDN);
    mpfr_sub_d(rest, v, hi, MPFR_RNDN);
    std::printf("  {%a, %a, %a, %a, %a},\n", centre, mpfr_get_d(c, MPFR_RNDN), offset, hi,
                mpfr_get_d(rest, MPFR_RNDN));
    mpfr_clear(rest);
  }

  // ln 2 for the exponent part of the logarithm, its high part short enough that
  // any exponent times it is exact; ln 2 / 64 likewise for the exponential's
  // reduction, whose multiples reach about 2^17.
  const auto printSplit = [&](const char* name, int steps, int bits) {
    mpfr_t hi;
    mpfr_init2(hi, bits);
    mpfr_const_log2(v, MPFR_RNDN);
    mpfr_div_si(v, v, steps, MPFR_RNDN);
    mpfr_set(hi, v, MPFR_RNDN);
    mpfr_sub(t, v, hi, MPFR_RNDN);
    std::printf("%s: %a %a\n", name, mpfr_get_d(hi, MPFR_RNDN), mpfr_get_d(t, MPFR_RNDN));
    mpfr_clear(hi);
  };
  printSplit("ln2", 1, 42);
  printSplit("ln2/64", kExpSteps, 35);
  mpfr_const_log2(v, MPFR_RNDN);
  mpfr_ui_div(v, kExpSteps, v, MPFR_RNDN);
  std::printf("64/ln2: %a\n", mpfr_get_d(v, MPFR_RNDN));
  // Taylor coefficients of 2^r - 1: (ln 2)^i / i!
  mpfr_const_log2(t, MPFR_RNDN);
  mpfr_set_ui(v, 1, MPFR_RNDN);
  for (int i = 1; i <= 7; ++i) {
    mpfr_mul(v, v, t, MPFR_RNDN);
    mpfr_div_ui(v, v, i, MPFR_RNDN);
    std::printf("ln2^%d/%d!: %a\n", i, i, mpfr_get_d(v, MPFR_RNDN));
  }
  mpfr_clears(v, t, c, nullptr);
  return 0;
}
