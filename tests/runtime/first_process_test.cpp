// The processing callbacks fix their channel count at their first call in the
// process, so these tests run in a program of their own, where they come first.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"

namespace {
struct Block {
  Block() : input(2, std::vector<float>(256)), output(2, std::vector<float>(256)) {
    for (std::size_t i = 0; i < 256; ++i) {
      input[0][i] = 0.001f * float(i);
      input[1][i] = -0.002f * float(i);
    }
  }
  std::vector<std::vector<float>> input, output;
};

void processBlock(CPlux* plux, Block& block) {
  float* in[2] = {block.input[0].data(), block.input[1].data()};
  float* out[2] = {block.output[0].data(), block.output[1].data()};
  Effect_ProcessReplacing(plux, in, out, 256);
}

TEST(FirstProcess, TwoInstancesStartingTogetherBothUseTwoChannels) {
  PluginInstance first;
  PluginInstance second;
  Block blockA, blockB;
  // A spinning start line: std::latch can miss its wake-up with this
  // compiler's library on Windows and hang the test.
  std::atomic<int> waiting{2};
  auto run = [&](CPlux* plux, Block& block) {
    waiting.fetch_sub(1);
    while (waiting.load() > 0) std::this_thread::yield();
    processBlock(plux, block);
  };
  std::thread a(run, first.plux, std::ref(blockA));
  std::thread b(run, second.plux, std::ref(blockB));
  a.join();
  b.join();
  for (Block* block : {&blockA, &blockB}) {
    EXPECT_EQ(block->output[0], block->input[0]);
    EXPECT_EQ(block->output[1], block->input[1]);
  }
  EXPECT_EQ(first.effect->sampleCount, 256);
  EXPECT_EQ(second.effect->sampleCount, 256);
  // The count belongs to the process: an instance of one channel that comes
  // later still has both channels carried.
  PluginInstance narrow([](RecordingEffect& effect) { effect.channelCount = 1; });
  ASSERT_EQ(Plux_GetNumInputs(narrow.plux), 1);
  Block blockC;
  processBlock(narrow.plux, blockC);
  EXPECT_EQ(blockC.output[1], blockC.input[1]);
}
}  // namespace
