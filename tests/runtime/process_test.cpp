/*
 * Sends blocks of audio through the 32-bit and 64-bit process callbacks and checks what the
 * effect's sections see and what comes out. The block section runs once for each call, then the
 * sample section once for each frame, with the inputs widened to double in the samples array and
 * the outputs taken from it. A hook set by the tests stands in for the sample section. The typed
 * tests run the same checks for float and double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
// Two channels of a block, with bit patterns a conversion could spoil:
// denormals, signed zeros, the float extremes, NaN.
template <typename Sample>
std::vector<std::vector<Sample>> testSignal(std::int32_t frames) {
  std::vector<std::vector<Sample>> channels(2, std::vector<Sample>(static_cast<std::size_t>(frames)));
  // The quiet NaN sits at index 5 of the left channel only, so the right channel can still be
  // compared with ==.
  const Sample edgeValues[] = {Sample(0.0), Sample(-0.0), std::numeric_limits<Sample>::denorm_min(),
                             std::numeric_limits<Sample>::max(), std::numeric_limits<Sample>::lowest(),
                             std::numeric_limits<Sample>::quiet_NaN(), Sample(0.1)};
  for (std::size_t i = 0; i < channels[0].size(); ++i) {
    // Past the seven edge values the left channel goes on as a sine, so blocks longer than that
    // also carry ordinary audio.
    channels[0][i] = i < std::size(edgeValues) ? edgeValues[i] : Sample(std::sin(0.01 * double(i)));
    channels[1][i] = Sample(-0.5 + 1e-3 * double(i));
  }
  return channels;
}

template <typename Sample>
bool sameBits(const std::vector<Sample>& a, const std::vector<Sample>& b) {
  // Compares bytes, because == would call a NaN different from itself and 0.0 equal to -0.0.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Sample)) == 0;
}

// Turns two channels into the pointer array the callbacks take. It owns no audio: the vectors have
// to outlive it and must not be resized while it is in use.
template <typename Sample>
struct Buffers {
  explicit Buffers(std::vector<std::vector<Sample>>& channels)
      : pointers{channels[0].data(), channels[1].data()} {}
  Sample* pointers[2];
};

// The two overloads let a typed test call one name and reach the callback for its sample type.
void process(CPlux* plux, float** in, float** out, std::int32_t frames) {
  Effect_ProcessReplacing(plux, in, out, frames);
}
void process(CPlux* plux, double** in, double** out, std::int32_t frames) {
  Effect_ProcessDoubleReplacing(plux, in, out, frames);
}

template <typename Sample>
class ProcessTest : public ::testing::Test {
 protected:
  // Declared before the reference below, which is bound to the effect this instance holds.
  PluginInstance instance;
  RecordingEffect& effect = *instance.effect;
};

using SampleTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(ProcessTest, SampleTypes);

TYPED_TEST(ProcessTest, NoFramesRunsTheBlockSectionOnly) {
  auto input = testSignal<TypeParam>(4);
  auto output = testSignal<TypeParam>(4);
  const auto untouched = output;
  Buffers<TypeParam> in(input), out(output);
  // Zero and negative lengths both count as an empty block. The block section still runs for each
  // call, which makes the count 2.
  for (const std::int32_t frames : {0, -5}) process(this->instance.plux, in.pointers, out.pointers, frames);
  EXPECT_EQ(this->effect.blockCount, 2);
  EXPECT_EQ(this->effect.sampleCount, 0);
  EXPECT_TRUE(sameBits(output[0], untouched[0]));
}

TYPED_TEST(ProcessTest, EveryFrameRunsTheSampleSectionWithItsInputsInPlace) {
  auto input = testSignal<TypeParam>(512);
  std::vector<std::vector<TypeParam>> output(2, std::vector<TypeParam>(512));
  std::vector<double> seenLeft, seenRight;
  // Starts at -1, a value no block count takes, so a sample section that never ran would be
  // noticed.
  std::int32_t blocksBeforeSample = -1;
  this->effect.onSample = [&](RecordingEffect& e) {
    seenLeft.push_back(e.samples[0]);
    seenRight.push_back(e.samples[1]);
    // Seeing 1 here means the block section had already run when the samples were processed.
    blocksBeforeSample = e.blockCount;
  };
  Buffers<TypeParam> in(input), out(output);
  process(this->instance.plux, in.pointers, out.pointers, 512);
  EXPECT_EQ(this->effect.blockCount, 1);
  EXPECT_EQ(this->effect.sampleCount, 512);
  EXPECT_EQ(blocksBeforeSample, 1);
  ASSERT_EQ(seenLeft.size(), 512u);
  for (std::size_t i = 0; i < 512; ++i) {
    // Every float has an exact double, so the widened input can be compared bit by bit, as the NaN
    // requires.
    const double left = static_cast<double>(input[0][i]);
    EXPECT_EQ(std::memcmp(&seenLeft[i], &left, sizeof left), 0) << i;
    EXPECT_EQ(seenRight[i], static_cast<double>(input[1][i])) << i;
  }
  // A section that leaves the samples alone passes the audio bit for bit.
  EXPECT_TRUE(sameBits(output[0], input[0]));
  EXPECT_TRUE(sameBits(output[1], input[1]));
}

TYPED_TEST(ProcessTest, InPlaceBuffersGiveWhatSeparateOnesGive) {
  // Crosses the channels on purpose: each output depends on the other input. If a frame's left
  // output were stored before its right input was read, the run with shared buffers would give a
  // different result.
  this->effect.onSample = [](RecordingEffect& e) {
    const double left = e.samples[0];
    e.samples[0] = 0.5 * e.samples[1];
    e.samples[1] = 0.25 * left;
  };
  const auto source = testSignal<TypeParam>(64);
  auto input = source;
  std::vector<std::vector<TypeParam>> separate(2, std::vector<TypeParam>(64));
  Buffers<TypeParam> in(input), out(separate);
  process(this->instance.plux, in.pointers, out.pointers, 64);
  // With separate buffers the input must come back unchanged.
  EXPECT_TRUE(sameBits(input[0], source[0]));
  EXPECT_TRUE(sameBits(input[1], source[1]));

  auto inPlace = source;
  Buffers<TypeParam> both(inPlace);
  // The same arrays serve as input and output, and the result must match the separate run bit for
  // bit.
  process(this->instance.plux, both.pointers, both.pointers, 64);
  EXPECT_TRUE(sameBits(inPlace[0], separate[0]));
  EXPECT_TRUE(sameBits(inPlace[1], separate[1]));
}

TYPED_TEST(ProcessTest, MissingBuffersRunTheBlockSectionButNoFrame) {
  auto input = testSignal<TypeParam>(8);
  auto output = testSignal<TypeParam>(8);
  // The array itself is there but its second channel is null, which has to stop the frames just as
  // a missing array does.
  TypeParam* halfIn[2] = {input[0].data(), nullptr};
  Buffers<TypeParam> in(input), out(output);
  process(this->instance.plux, nullptr, out.pointers, 8);
  process(this->instance.plux, in.pointers, nullptr, 8);
  process(this->instance.plux, halfIn, out.pointers, 8);
  // Each of the three calls still counts as a block, although none of them reads or writes a
  // sample.
  EXPECT_EQ(this->effect.blockCount, 3);
  EXPECT_EQ(this->effect.sampleCount, 0);
}

TEST(Process, ValuesBeyondFloatRangeReachA32BitOutputAsInfinity) {
  PluginInstance instance;
  instance.effect->onSample = [](RecordingEffect& e) {
    // Far above the largest float, about 3.4e38, so the narrowing gives infinity; it is not held
    // at the largest float.
    e.samples[0] = 1e300;
    e.samples[1] = 0.1;
  };
  float left = 0.0f, right = 0.0f;
  float* outputs[2] = {&left, &right};
  float* inputs[2] = {&left, &right};
  Effect_ProcessReplacing(instance.plux, inputs, outputs, 1);
  EXPECT_EQ(left, std::numeric_limits<float>::infinity());
  // The double 0.1 is rounded to the nearest float, which is what the literal 0.1f holds.
  EXPECT_EQ(right, 0.1f);
}
}  // namespace
