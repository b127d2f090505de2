// The exact bits of every size and direction, pinned as one hash each. The
// accuracy tests allow rounding; this one catches any change in the order of
// the arithmetic, which a restructuring of the passes and kernels must not make.
// Both targets compute in 64-bit SSE2 arithmetic without contraction, so an
// optimised build gives the bits of a debug one.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "transform/fft.h"
#include "transform/fft_tables.h"

namespace {

// Integer-only generator, so the input is the same on every platform and
// standard library: values k / 2^52 - 1 in [-1, 1).
std::vector<double> pinnedInput(std::int32_t size) {
  std::uint64_t state = 0x9e3779b97f4a7c15u ^ std::uint64_t(size);
  std::vector<double> v(2 * size);
  for (double& x : v) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    x = double(state >> 11) * 0x1p-52 - 1.0;
  }
  return v;
}

std::uint64_t bitsHash(const std::vector<double>& v) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (double x : v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    for (int byte = 0; byte < 8; ++byte) h = (h ^ ((bits >> (8 * byte)) & 0xffu)) * 0x100000001b3u;
  }
  return h;
}

struct Pinned {
  std::int32_t size;
  std::uint64_t forward;
  std::uint64_t inverse;
};

// The C libraries' cos and sin differ in the last bit of some factors from
// 1024 points on (the tables need them only to within rounding), and the
// outputs inherit that; so the bits are pinned once per known set of tables.
struct PinnedSet {
  const char* tables;
  std::uint64_t twiddles;
  Pinned outputs[15];
};

constexpr PinnedSet kPinnedSets[] = {
    {"glibc",
     0xb68aef7465b5915cu,
     {
         {2, 0x90e38821d1126696u, 0x90e38821d1126696u},
         {4, 0xd754732d48171c52u, 0x23651591762a56bfu},
         {8, 0x388fe4266884a5d6u, 0xde9ab5da647eb682u},
         {16, 0x60f553f4c24852f7u, 0x85c2b9f68e43f18au},
         {32, 0xad5ce337ddb0116cu, 0x640b393970c6fd82u},
         {64, 0x93b263cb761fd830u, 0x525b146e1e592964u},
         {128, 0xdac20137c84add46u, 0x3a919e003dc1275cu},
         {256, 0xdfd3224815ab8fafu, 0xa2b2f0fa0957faf9u},
         {512, 0xd3b1fd8933506a85u, 0x82b00b60af156197u},
         {1024, 0xf45f250de9834925u, 0x92ac8f653e7b9fceu},
         {2048, 0xf1170244a02e0582u, 0x3206d3ab0a306e6bu},
         {4096, 0xa928dc1878a5e455u, 0x3144bc0ed0c3a506u},
         {8192, 0xf9ac46e5f0099288u, 0xdd89121914154321u},
         {16384, 0x8f2f86a983e67df0u, 0x205d41e17ac08ae8u},
         {32768, 0x7f9aa7cbf726539cu, 0x052fb7668e76abf9u},
     }},
    {"mingw-w64",
     0x1205c77e5fd988fcu,
     {
         {2, 0x90e38821d1126696u, 0x90e38821d1126696u},
         {4, 0xd754732d48171c52u, 0x23651591762a56bfu},
         {8, 0x388fe4266884a5d6u, 0xde9ab5da647eb682u},
         {16, 0x60f553f4c24852f7u, 0x85c2b9f68e43f18au},
         {32, 0xad5ce337ddb0116cu, 0x640b393970c6fd82u},
         {64, 0x93b263cb761fd830u, 0x525b146e1e592964u},
         {128, 0xdac20137c84add46u, 0x3a919e003dc1275cu},
         {256, 0xdfd3224815ab8fafu, 0xa2b2f0fa0957faf9u},
         {512, 0xd3b1fd8933506a85u, 0x82b00b60af156197u},
         {1024, 0xf45f250de9834925u, 0xda33f63af2c891c0u},
         {2048, 0xf1170244a02e0582u, 0xe2ca2e4967e8c173u},
         {4096, 0x78f8c821e5290a88u, 0x54c82d9ad1269d54u},
         {8192, 0x5ae185a4b143d0f2u, 0x54a1cd53b6b851fbu},
         {16384, 0xe03d07828d5b378du, 0xf91fe7f55217cb37u},
         {32768, 0x84692cc997ce2ab7u, 0x1b0f7deeb96d21e8u},
     }},
};

std::uint64_t twiddleHash() {
  std::vector<double> all;
  for (std::int32_t size = kFftMinTwiddleSize; size <= kFftMaxSize; size *= 2) {
    const TwiddleTable& table = fftTwiddleTable(size);
    all.insert(all.end(), table.factors, table.factors + 2 * table.entryCount);
  }
  return bitsHash(all);
}

TEST(FftOutputBits, EverySizeAndDirectionKeepsItsBits) {
  fftEnsureInit();
  const std::uint64_t twiddles = twiddleHash();
  const PinnedSet* set = nullptr;
  for (const PinnedSet& candidate : kPinnedSets)
    if (candidate.twiddles == twiddles) set = &candidate;
  ASSERT_NE(set, nullptr) << "twiddle tables of no pinned set, hash " << twiddles;
  for (const Pinned& p : set->outputs) {
    std::vector<double> forward = pinnedInput(p.size), inverse = forward;
    fftTransform(forward.data(), p.size, kFftForward);
    fftTransform(inverse.data(), p.size, kFftInverse);
    EXPECT_EQ(bitsHash(forward), p.forward) << set->tables << " tables, forward, N = " << p.size;
    EXPECT_EQ(bitsHash(inverse), p.inverse) << set->tables << " tables, inverse, N = " << p.size;
  }
}

}  // namespace
