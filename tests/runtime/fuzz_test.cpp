// Hostile input through the host's doors: no crash, no sanitizer report, and a
// chunk without the marker changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
TEST(Fuzz, ChunksOfEverySizeAtUnalignedAddresses) {
  PluginInstance instance;
  RecordingEffect& effect = *instance.effect;
  // The fixed seed gives the same bytes on each run, so a failing size can be repeated.
  std::mt19937 random(20180722);
  // Room for the largest size, 1024, at the largest offset, 3.
  std::vector<unsigned char> storage(1024 + 8);
  for (std::int32_t size = 0; size <= 1024; ++size) {
    // Offsets run 1, 2, 3 and repeat, never a multiple of four, so the floats are never aligned.
    const std::size_t offset = 1 + static_cast<std::size_t>(size % 3);
    unsigned char* data = storage.data() + offset;
    for (std::int32_t i = 0; i < size; ++i) data[i] = static_cast<unsigned char>(random());
    float first = 0.0f;
    if (size >= 4) std::memcpy(&first, data, sizeof first);
    // Random bytes could form the marker by chance; flipping the lowest bit makes it a
    // neighbouring float.
    if (first == -1000.0f) data[0] ^= 1;

    const auto before = effect.sliderValues;
    effect.calls.clear();
    ASSERT_EQ(Effect_SetChunk(instance.plux, data, size, size % 2), size);
    // Bytes are compared because NaN differs from itself and -0 equals 0 under ==.
    ASSERT_EQ(std::memcmp(before.data(), effect.sliderValues.data(), sizeof before), 0)
        << "size " << size;
    ASSERT_TRUE(effect.calls.empty()) << "size " << size;

    // The same bytes behind a marker are taken as they come.
    if (size >= 4) {
      const float marker = -1000.0f;
      std::memcpy(data, &marker, sizeof marker);
      const auto kept = effect.sliderValues;
      ASSERT_EQ(Effect_SetChunk(instance.plux, data, size, 0), size);
      // Whole floats behind the marker: size 11 gives 1 and size 1024 gives 255, of which the 64
      // sliders take the first 64.
      const std::int32_t floats = (size - 4) / 4;
      for (std::int32_t n = 1; n <= 64; ++n) {
        // Sliders the chunk does not reach must keep what an earlier size left in them.
        double want = kept[std::size_t(n)];
        if (n <= floats) {
          float value;
          std::memcpy(&value, data + 4 * n, sizeof value);
          want = static_cast<double>(value);
        }
        const double got = effect.sliderValues[std::size_t(n)];
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << "size " << size << ", slider " << n;
      }
    }
  }
  // After all these restores a save must still give the full chunk.
  void* chunk = nullptr;
  EXPECT_EQ(Effect_GetChunk(instance.plux, &chunk, 0), 260);
}

TEST(Fuzz, ParameterValuesThatAreNoNumbers) {
  PluginInstance instance;
  const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1e30, -1e30,
                           std::numeric_limits<double>::denorm_min()};
  char text[16];
  for (const double x : values) {
    // The parameters are 0 to 3, so -1 and 4 test both edges. The text is unset at first, so even
    // index -1 must leave a terminated string.
    for (std::int32_t index = -1; index <= 4; ++index) {
      Effect_SetParameter(instance.plux, index, x);
      Effect_GetParameter(instance.plux, index);
      Effect_GetParameterDisplay(instance.plux, index, text);
      EXPECT_LE(std::strlen(text), 8u);
    }
  }
  float left[4] = {}, right[4] = {};
  float* channels[2] = {left, right};
  // Processes in place, with the parameters as the odd values left them.
  Effect_ProcessReplacing(instance.plux, channels, channels, 4);
}
}  // namespace
