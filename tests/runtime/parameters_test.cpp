/*
 * Checks the path between the host's 0..1 parameter values and the effect's slider values, through
 * the callbacks. A set maps the value onto the slider's range, rounds it to the step, drops tiny
 * changes, then writes the slider and its bound variable and runs the slider section. A get does
 * the reverse mapping. The host's index is the order of registration, not the slider number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
std::string textOf(void (*get)(CPlux*, std::int32_t, char*), CPlux* plux, std::int32_t index) {
  char buffer[64];
  // Filled without a zero, so even an empty result shows that the callback wrote the terminator.
  std::memset(buffer, 'x', sizeof buffer);
  get(plux, index, buffer);
  return buffer;
}

class ParametersTest : public ::testing::Test {
 protected:
  // Host index 0 is slider 1 (0..1, step 1); index 1 is slider 9 (0.3..2.3, step 1)
  // with a bound variable; index 2 is slider 10 registered with step 0; index 3
  // is slider 11 with a range of one point.
  PluginInstance instance{[](RecordingEffect& made) {
    made.channelCount = 2;
    made.addSlider(1, nullptr, 0.0, 0.0, 1.0, 1.0, "", "", "dB", "Switch");
    made.addSlider(9, &made.bound, 0.0, 0.3, 2.3, 1.0, "", "", "", "Offset");
    made.addSlider(10, nullptr, 0.0, -1.0, 1.0, 0.0, "", "", "", "Free");
    made.addSlider(11, nullptr, 5.0, 5.0, 5.0, 1.0, "", "", "", "Point");
  }};
  RecordingEffect& effect = *instance.effect;
  CPlux* plux = instance.plux;

  std::int32_t slidersRun() const {
    // The effect logs the name of each section it runs, so this counts runs of the slider section.
    return static_cast<std::int32_t>(std::count(effect.calls.begin(), effect.calls.end(), "slider"));
  }
};

// The grid counts from 0, halves round up and nothing clamps to the range.
TEST_F(ParametersTest, HostValuesRoundToTheStepFromZero) {
  // The value is minimum + x * range, then rounded to a multiple of the step. For index 1, x = 0.5
  // gives 0.3 + 1.0 = 1.3, stored as 1; x = 0 gives 0.3, stored as 0, below the minimum. With step
  // 0 nothing is rounded: -1 + 0.3 * 2 = -0.4.
  const struct {
    std::int32_t index;
    double x, stored;
  } cases[] = {
      {0, 0.49, 0.0}, {0, 0.5, 1.0}, {0, 1.0, 1.0}, {0, 1.7, 2.0}, {0, -0.6, -1.0},
      {1, 0.0, 0.0},  {1, 0.5, 1.0}, {2, 0.3, -0.4}, {2, 0.25, -0.5},
  };
  const std::int32_t numbers[] = {1, 9, 10};
  for (const auto& c : cases) {
    // A start far from every result, so the tolerance for small changes cannot drop the write.
    effect.sliderValues[static_cast<std::size_t>(numbers[c.index])] = 123.0;
    Effect_SetParameter(plux, c.index, c.x);
    EXPECT_DOUBLE_EQ(effect.sliderValues[static_cast<std::size_t>(numbers[c.index])], c.stored)
        << "index " << c.index << " x " << c.x;
  }
}

TEST_F(ParametersTest, ChangesWithinTheToleranceAreDropped) {
  // The first change is 0.000008 and is dropped without running the section; the second is 0.00002
  // and goes through.
  effect.sliderValues[10] = -0.4;
  Effect_SetParameter(plux, 2, 0.300004);  // maps to -0.399992
  EXPECT_EQ(effect.sliderValues[10], -0.4);
  EXPECT_EQ(slidersRun(), 0);
  Effect_SetParameter(plux, 2, 0.30001);  // maps to -0.39998
  EXPECT_DOUBLE_EQ(effect.sliderValues[10], -0.39998);
  EXPECT_EQ(slidersRun(), 1);
}

TEST_F(ParametersTest, TheBoundVariableIsWrittenBeforeTheSliderSection) {
  Effect_SetParameter(plux, 1, 0.5);
  EXPECT_EQ(effect.bound, 1.0);
  // The section copies the variable while it runs, so this would differ if the variable were
  // written afterwards.
  EXPECT_EQ(effect.boundSeenBySlider, 1.0);
  EXPECT_EQ(slidersRun(), 1);
}

TEST_F(ParametersTest, NormalisedValueIsNotClamped) {
  // (2 - 0) / 1 gives 2, outside the host's 0..1; the second slider gives (1.3 - 0.3) / 2 = 0.5.
  effect.sliderValues[1] = 2.0;
  EXPECT_EQ(Effect_GetParameter(plux, 0), 2.0);
  effect.sliderValues[9] = 1.3;
  EXPECT_DOUBLE_EQ(Effect_GetParameter(plux, 1), 0.5);
}

TEST_F(ParametersTest, ARangeOfOnePointAnswersZero) {
  // Minimum and maximum are both 5, so the usual division would be 0 / 0; the answer is a plain 0.
  EXPECT_EQ(Effect_GetParameter(plux, 3), 0.0);
}

TEST_F(ParametersTest, DisplayNameAndLabelAreCutToEightCharacters) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {{0.0, "0.00"}, {1.0, "1.00"}, {-0.5, "-0.50"}, {123456.789, "123456.7"}};
  // Two decimals are printed first and the text is then cut, not rounded again: 123456.789 becomes
  // 123456.79 and then 123456.7.
  for (const auto& c : cases) {
    effect.sliderValues[1] = c.value;
    EXPECT_EQ(textOf(Effect_GetParameterDisplay, plux, 0), c.shown) << c.value;
  }
  EXPECT_EQ(textOf(Effect_GetParameterName, plux, 0), "Switch");
  EXPECT_EQ(textOf(Effect_GetParameterLabel, plux, 0), "dB");
}

TEST(ParameterNames, TheHostGetsTheFirstEightCharacters) {
  // Uses the sliders of the default description instead of the fixture's four.
  PluginInstance instance;
  EXPECT_EQ(textOf(Effect_GetParameterName, instance.plux, 2), "QAV's MO");
  EXPECT_EQ(textOf(Effect_GetParameterName, instance.plux, 0), "QAV's Pr");
}

TEST_F(ParametersTest, IndicesOutsideTheListReadAndWriteNothing) {
  const auto before = effect.sliderValues;
  // Four sliders make 4 the first index past the end. The last value is the smallest 32-bit
  // integer, written as a difference because its digits alone do not fit an int.
  for (const std::int32_t index : {-1, 4, 1000, -2147483647 - 1}) {
    Effect_SetParameter(plux, index, 0.7);
    EXPECT_EQ(Effect_GetParameter(plux, index), 0.0);
    EXPECT_EQ(textOf(Effect_GetParameterDisplay, plux, index), "");
    EXPECT_EQ(textOf(Effect_GetParameterName, plux, index), "");
    EXPECT_EQ(textOf(Effect_GetParameterLabel, plux, index), "");
  }
  EXPECT_EQ(effect.sliderValues, before);
  EXPECT_EQ(slidersRun(), 0);
}

TEST_F(ParametersTest, RegistrationSetsTheDefaultAndAnswersTheIndex) {
  EXPECT_EQ(effect.sliderValues[11], 5.0);
  // The answer is the new slider's host index, 4 after the existing four, and not its number 12.
  EXPECT_EQ(effect.addSlider(12, nullptr, 0.25, 0.0, 1.0, 0.25, "", "spare", "", "Next"), 4);
  EXPECT_EQ(effect.sliderValues[12], 0.25);
  const SliderInfo& info = effect.sliderInfos.back();
  // Already marked as built although the list is empty, unlike a fresh SliderInfo, where the flag
  // is false.
  EXPECT_TRUE(info.optionNamesBuilt);
  EXPECT_TRUE(info.optionNames.empty());
  EXPECT_EQ(info.spare, "spare");
}
}  // namespace

namespace {
// A slider number past 127 addresses its low seven bits, never past the values.
TEST(SliderNumbers, KeepTheirLowSevenBits) {
  PluginInstance instance([](RecordingEffect& effect) {
    effect.channelCount = 2;
    effect.addSlider(130, nullptr, 0.75, 0.0, 1.0, 0.25, "", "", "", "Wrapped");
  });
  RecordingEffect& effect = *instance.effect;
  // 130 - 128 = 2, so the default lands in value 2, while the registered number stays 130.
  EXPECT_EQ(effect.sliderValues[2], 0.75);
  EXPECT_EQ(effect.sliderInfos[0].number, 130);
  // Setting and getting by host index have to wrap the number in the same way as registration did.
  Effect_SetParameter(instance.plux, 0, 0.25);
  EXPECT_EQ(effect.sliderValues[2], 0.25);
  EXPECT_EQ(Effect_GetParameter(instance.plux, 0), 0.25);
}
}  // namespace
