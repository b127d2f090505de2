// The saved state: the marker, then slider values 1 to 64 as 32-bit floats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "tests/effect/effect_host.h"

namespace {
constexpr float kMarker = -1000.0f;

// The call answers with a size in bytes and points data at the chunk; the floats are copied out,
// so the result does not depend on that memory afterwards. A size of 0 gives an empty vector.
std::vector<float> savedChunk(EffectInstance& instance) {
  void* data = nullptr;
  const auto size = instance.dispatch(effGetChunk, 0, 0, &data);
  std::vector<float> floats(static_cast<std::size_t>(size) / sizeof(float));
  if (size > 0) std::memcpy(floats.data(), data, floats.size() * sizeof(float));
  return floats;
}

// Takes the floats by value because the dispatcher wants a pointer to mutable data. The answer is
// the dispatcher's own.
VstIntPtr restore(EffectInstance& instance, std::vector<float> floats) {
  const auto size = static_cast<VstIntPtr>(floats.size() * sizeof(float));
  return instance.dispatch(effSetChunk, 0, size, floats.data());
}

TEST(StateChunk, DefaultSlidersSaveTheMarkerAndSixtyFourZeros) {
  EffectInstance instance;
  void* data = nullptr;
  // 65 floats of 4 bytes: the marker and 64 sliders.
  EXPECT_EQ(instance.dispatch(effGetChunk, 0, 0, &data), 260);
  const auto* bytes = static_cast<const unsigned char*>(data);
  // -1000.0f is 0xC47A0000, stored lowest byte first.
  EXPECT_EQ(bytes[0], 0x00);
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes[2], 0x7a);
  EXPECT_EQ(bytes[3], 0xc4);
  const std::vector<float> floats = savedChunk(instance);
  ASSERT_EQ(floats.size(), 65u);
  for (std::size_t i = 1; i < floats.size(); ++i) EXPECT_EQ(floats[i], 0.0f) << i;
  EXPECT_EQ(instance.effect->serializeIndex, 65.0);
}

TEST(StateChunk, EverySliderFromOneToSixtyFourTravels) {
  EffectInstance instance;
  instance.setParameter(3, 1.0f);
  // Sliders 0 and 65 lie just outside the saved range; their values 7 and 9 occur nowhere else, so
  // finding either in the chunk would show a range off by one.
  instance.effect->sliderValues[0] = 7.0;
  instance.effect->sliderValues[64] = 0.1;
  instance.effect->sliderValues[65] = 9.0;
  const std::vector<float> floats = savedChunk(instance);
  ASSERT_EQ(floats.size(), 65u);
  EXPECT_EQ(floats[0], kMarker);
  // Parameters count from 0 and sliders from 1: parameter 3 is slider 4, which sits at index 4
  // because the marker takes index 0.
  EXPECT_EQ(floats[4], 1.0f);
  EXPECT_EQ(floats[64], 0.1f);
  EXPECT_EQ(std::count(floats.begin(), floats.end(), 7.0f), 0);
  EXPECT_EQ(std::count(floats.begin(), floats.end(), 9.0f), 0);
}

TEST(StateChunk, ShortChunkSetsTheSlidersItCarries) {
  EffectInstance instance;
  instance.setParameter(2, 1.0f);
  // Three floats, 12 bytes, carry only sliders 1 and 2. Slider 3, set beforehand through parameter
  // 2, must keep its 1.0, and the index must still end at 65.
  EXPECT_EQ(restore(instance, {kMarker, 1.0f, 1.0f}), 12);
  const auto& sliders = instance.effect->sliderValues;
  EXPECT_EQ(sliders[1], 1.0);
  EXPECT_EQ(sliders[2], 1.0);
  EXPECT_EQ(sliders[3], 1.0);
  EXPECT_EQ(sliders[4], 0.0);
  EXPECT_EQ(instance.effect->serializeIndex, 65.0);
}

TEST(StateChunk, RestoredValuesAreNotRoundedToTheStep) {
  EffectInstance instance;
  restore(instance, {kMarker, 0.5f});
  EXPECT_EQ(instance.effect->sliderValues[1], 0.5);
}

TEST(StateChunk, SavedStateComesBack) {
  EffectInstance source;
  source.setSwitches(1, 0, 1, 1);
  const std::vector<float> saved = savedChunk(source);
  EffectInstance target;
  EXPECT_EQ(restore(target, saved), 260);
  for (std::int32_t n = 1; n <= 4; ++n)
    EXPECT_EQ(target.effect->sliderValues[n], source.effect->sliderValues[n]) << n;
}

TEST(StateChunk, ForeignChunkIsIgnored) {
  EffectInstance instance;
  // The answer is the full 12 bytes even for a wrong marker, so only the untouched slider shows
  // that the chunk was refused.
  EXPECT_EQ(restore(instance, {-999.0f, 1.0f, 1.0f}), 12);
  EXPECT_EQ(instance.effect->sliderValues[1], 0.0);
}

TEST(StateChunk, SerializeWithTheHandleClosedChangesNothing) {
  EffectInstance instance;
  instance.effect->sliderValues[1] = 0.25;
  // Called directly, outside a save or restore: the slider must keep its value while the index
  // still runs to 65.
  instance.effect->doSerialize();
  EXPECT_EQ(instance.effect->sliderValues[1], 0.25);
  EXPECT_EQ(instance.effect->serializeIndex, 65.0);
}
}  // namespace
