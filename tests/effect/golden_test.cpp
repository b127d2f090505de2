// Results that must be the same bit for bit in the native and the 32-bit
// Windows build (the table is in golden_frames.h).
#include <gtest/gtest.h>

#include <cstring>

#include "tests/effect/effect_host.h"
#include "tests/effect/golden_frames.h"

namespace {
// Reaches the last entry of kCentring, frame 200.
constexpr std::size_t kFrames = 200;

TEST(Golden, CentringOnAConstant) {
  EffectInstance doubles;
  // For the first three switches 1 turns the stage off, while 0 leaves the bypass off, so only
  // centring and the clip act on the signal.
  doubles.setSwitches(1, 1, 1, 0);
  const auto out = doubles.process(constant(0.5, kFrames), constant(0.5, kFrames));
  // A fresh instance, because the centring trackers carry over from call to call and the table
  // assumes a start from open.
  EffectInstance floats;
  floats.setSwitches(1, 1, 1, 0);
  const auto outFloat =
      floats.processFloat(std::vector<float>(kFrames, 0.5f), std::vector<float>(kFrames, 0.5f));
  for (const GoldenFrame& g : kCentring) {
    const auto i = static_cast<std::size_t>(g.frame - 1);
    // Bits are compared because an ordinary comparison would accept -0.0 for the zeros expected
    // from frame 115 on.
    EXPECT_TRUE(sameBits(out[0][i], g.value)) << g.frame << ": " << out[0][i];
    EXPECT_TRUE(sameBits(out[1][i], g.value)) << g.frame;
    EXPECT_TRUE(sameBits(outFloat[0][i], g.floatValue)) << g.frame << ": " << outFloat[0][i];
    EXPECT_TRUE(sameBits(outFloat[1][i], g.floatValue)) << g.frame;
  }
}

TEST(Golden, AlternatingTwoGivesFullScale) {
  EffectInstance instance;
  instance.setSwitches(1, 1, 1, 0);
  std::vector<float> in(kFrames);
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = i % 2 ? -2.0f : 2.0f;
  // On frame 1 the midpoint of 0 and 2 is 1, so centring alone gives 2 - 1 = 1. From frame 2 on
  // both extremes have been seen, the midpoint stays near 0 and the clip cuts values near 2 or -2
  // to full scale.
  const auto out = instance.processFloat(in, in);
  for (std::size_t i = 0; i < in.size(); ++i) {
    ASSERT_TRUE(sameBits(out[0][i], i % 2 ? -1.0f : 1.0f)) << i;
    ASSERT_TRUE(sameBits(out[1][i], out[0][i])) << i;
  }
}

TEST(Golden, DefaultChainOnASignalForEveryStage) {
  const std::vector<double> left = defaultChainInput(0), right = defaultChainInput(1);
  EffectInstance doubles;
  const auto out = doubles.process(left, right);
  EffectInstance floats;
  // Narrowing the input to float changes what the chain computes, hence the table's separate float
  // column: at frame 1501 the double path gives -2^-61 and the float path +2^-61.
  const auto outFloat = floats.processFloat(std::vector<float>(left.begin(), left.end()),
                                            std::vector<float>(right.begin(), right.end()));
  for (const DefaultChainFrame& g : kDefaultChain) {
    const auto i = static_cast<std::size_t>(g.frame - 1);
    EXPECT_TRUE(sameBits(out[0][i], g.value)) << g.frame << ": " << std::hexfloat << out[0][i];
    EXPECT_TRUE(sameBits(out[1][i], g.value)) << g.frame;
    EXPECT_TRUE(sameBits(outFloat[0][i], g.floatValue))
        << g.frame << ": " << std::hexfloat << outFloat[0][i];
    EXPECT_TRUE(sameBits(outFloat[1][i], g.floatValue)) << g.frame;
  }
  // The levels the editor draws, after the last frame.
  const ChainState& chain = doubles.effect->chain;
  EXPECT_TRUE(sameBits(chain.inputLevelLeft, 0x1.e0ad38a03919fp+0));
  EXPECT_TRUE(sameBits(chain.inputLevelRight, 0x1.45caf253b8113p-1));
  EXPECT_TRUE(sameBits(chain.outputLevelLeft, -0x1.21b87b8ca5649p+2));
  EXPECT_TRUE(sameBits(chain.detectorLevel, -0x1.c8af3c8c9fef7p-2));
}

TEST(Golden, BypassIsExactOnBothPaths) {
  EffectInstance instance;
  instance.setSwitches(0, 0, 0, 1);
  // The values beyond full scale would show a clip, and -0.0 would lose its sign if a positive
  // zero were added to it.
  const std::vector<float> left = {1.7f, -3.0f, 0.1f, -0.0f, 1e-30f};
  const std::vector<float> right = {-3.0f, 1.7f, 0.3f, 65504.0f, -1e30f};
  const auto out = instance.processFloat(left, right);
  const std::vector<double> leftD(left.begin(), left.end());
  const std::vector<double> rightD(right.begin(), right.end());
  // The same instance serves again, since a bypassed output must not depend on state the float
  // call left.
  const auto outD = instance.process(leftD, rightD);
  for (std::size_t i = 0; i < left.size(); ++i) {
    EXPECT_TRUE(sameBits(out[0][i], left[i])) << i;
    EXPECT_TRUE(sameBits(out[1][i], right[i])) << i;
    EXPECT_TRUE(sameBits(outD[0][i], leftD[i])) << i;
    EXPECT_TRUE(sameBits(outD[1][i], rightD[i])) << i;
  }
}
}  // namespace
