// An instance wider than the 64 sample channels fixes the process's channel
// count at its first call; a program of its own keeps that from other tests.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
constexpr std::int32_t kWide = 80;

TEST(WideProcess, ChannelsPastTheSixtyFourthAreLeftAlone) {
  PluginInstance instance([](RecordingEffect& effect) { effect.channelCount = kWide; });
  ASSERT_EQ(Plux_GetNumInputs(instance.plux), kWide);
  constexpr float kUntouched = 7.0f;
  std::vector<std::vector<double>> input(kWide, std::vector<double>(16));
  std::vector<std::vector<double>> output(kWide, std::vector<double>(16, kUntouched));
  std::vector<double*> in, out;
  for (std::int32_t c = 0; c < kWide; ++c) {
    for (std::size_t i = 0; i < 16; ++i) input[c][i] = c + 0.01 * double(i);
    in.push_back(input[c].data());
    out.push_back(output[c].data());
  }
  Effect_ProcessDoubleReplacing(instance.plux, in.data(), out.data(), 16);
  for (std::int32_t c = 0; c < kWide; ++c)
    EXPECT_EQ(output[c], c < 64 ? input[c] : std::vector<double>(16, kUntouched)) << "channel " << c;
  EXPECT_EQ(instance.effect->sampleCount, 16);
}
}  // namespace
