// What a section throws passes the runtime and the adapter and ends at the
// record's entry point, which the host called: the host gets its neutral
// answer, and the instance stays usable.
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "tests/runtime/recording_effect.h"

namespace {

TEST(Boundary, ASectionThatThrowsWhileProcessingStopsAtTheRecord) {
  PluginInstance instance;
  AEffect* record = instance.aeffect;
  ASSERT_NE(record, nullptr);
  RecordingEffect& effect = *instance.effect;
  std::vector<float> left(8), right(8);
  float* floats[2] = {left.data(), right.data()};
  std::vector<double> leftWide(8), rightWide(8);
  double* doubles[2] = {leftWide.data(), rightWide.data()};

  effect.onSample = [](RecordingEffect&) { throw std::bad_alloc(); };
  record->processReplacing(record, floats, floats, 8);
  record->processDoubleReplacing(record, doubles, doubles, 8);
  EXPECT_EQ(effect.blockCount, 2);
  EXPECT_EQ(effect.sampleCount, 2);  // each block ended at its first frame

  effect.onSample = nullptr;
  record->processReplacing(record, floats, floats, 8);
  EXPECT_EQ(effect.blockCount, 3);
  EXPECT_EQ(effect.sampleCount, 10);
}

}  // namespace
