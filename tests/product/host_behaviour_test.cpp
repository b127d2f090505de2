// What real hosts do to a plug-in, done to the product: odd block sizes and
// sample rates, in-place and separate buffers, and parameters set from another
// thread while audio runs, and the state saved and restored from one.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/product/product_runs.h"

namespace {

using product::host;

// The extra text is appended as it stands, so it must begin with its own comma: centringRun(256,
// 64, ",out=a.wav") gives "process=constant,amp=0.5,frames=64,block=256,out=a.wav".
std::string centringRun(int block, int frames, const std::string& extra = "") {
  return "process=constant,amp=0.5,frames=" + std::to_string(frames) + ",block=" +
         std::to_string(block) + extra;
}

TEST(ProductHost, BlockSizeChangesNoFrame) {
  // The two extremes for 200 frames: one frame per call, and a block longer than the whole run.
  for (int block : {1, 250}) {
    HostOutput out = host().run(Module::recording,
                                product::joined(product::started(44100, block, product::kCentringAlone),
                                                {centringRun(block, 200)}));
    ASSERT_EQ(out.exitCode, 0) << block << "\n" << out.dump();
    // The frames divided by the block, rounded up: a block of 1 gives 200 calls, and a block of
    // 250 gives 449 / 250 = 1 short call.
    EXPECT_EQ(out.number("process.calls"), (200 + block - 1) / block) << block;
    // The same sum as the golden run in blocks of 64.
    EXPECT_EQ(out.value("process.out.0.sum"), "14.297595046635251") << block;
  }
}

TEST(ProductHost, CallsOfNoFramesWriteNothing) {
  for (const char* precision : {"float", "double"}) {
    // Two process actions share one run of the host, so their keys come twice: front() reads the
    // five empty calls, back() the ordinary run of three blocks after them, which must still give
    // finite output from the same instance.
    HostOutput out = host().run(Module::recording,
                                product::joined(product::started(44100, 0, {}),
                                                {std::string("process=demo,block=0,calls=5,fill=0.5,precision=") +
                                                     precision,
                                                 "process=demo,frames=441,block=147"}));
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    EXPECT_EQ(out.values("process.calls").front(), "5") << precision;
    EXPECT_EQ(out.values("process.outputs.untouched").front(), "1") << precision;
    EXPECT_EQ(out.values("process.out.0.nonfinite").back(), "0") << precision;
  }
}

TEST(ProductHost, SampleRatesSetTheCentringStep) {
  for (double rate : {22050.0, 192000.0, 12345.678}) {
    std::string wav = host().workPath("rate.wav");
    HostOutput out = host().run(Module::recording,
                                product::joined(product::started(rate, 256, product::kCentringAlone),
                                                {centringRun(256, 64, ",out=" + wav)}));
    ASSERT_EQ(out.exitCode, 0) << rate << "\n" << out.dump();
    std::vector<double> frames = channelOf(wav, 0);
    ASSERT_EQ(frames.size(), 64u) << rate;
    // 0.25 has an exact 32-bit float form, so the first frame needs no tolerance, and it is the
    // same at every rate because no step has been taken yet.
    EXPECT_EQ(frames[0], 0.25) << rate;
    // Half the step of rate * 1e-7 per frame, while the output stays above 0.
    for (int f = 1; f < 64; ++f) {
      // At 192000 the output falls by 0.0096 per frame: frame 26 is still 0.0004 and frame 27
      // would be negative, so max() holds it at 0 from there. At 22050 the fall is 0.0011025, and
      // frame 63 is still about 0.18.
      double expected = std::max(0.0, 0.25 - f * rate * 0.5e-7);
      EXPECT_NEAR(frames[f], expected, 1e-7) << rate << ", frame " << f;
    }
  }
}

TEST(ProductHost, OddRatesKeepTheDefaultChainFiniteAndClipped) {
  for (const char* rate : {"22050", "192000", "12345.678"}) {
    HostOutput out = host().run(Module::recording,
                                {"open", std::string("rate=") + rate, "block=512", "resume",
                                 "process=demo,frames=20000,precision=double"});
    ASSERT_EQ(out.exitCode, 0) << rate << "\n" << out.dump();
    // The lower bound matters as much as the clip: a silent output would be finite and within 1.0,
    // and would pass without it.
    for (const char* channel : {"0", "1"}) {
      std::string key = std::string("process.out.") + channel;
      EXPECT_EQ(out.value(key + ".nonfinite"), "0") << rate;
      EXPECT_LE(out.number(key + ".peak"), 1.0) << rate;
      EXPECT_GT(out.number(key + ".peak"), 0.1) << rate;
    }
  }
}

TEST(ProductHost, InPlaceAndSeparateBuffersGiveTheSameOutput) {
  for (const char* precision : {"float", "double"}) {
    std::vector<std::string> sums;
    for (const char* buffers : {"separate", "inplace"}) {
      // 20000 frames are no multiple of 333: 60 full blocks leave 20 frames, so a short last block
      // is compared too.
      HostOutput out = host().run(Module::recording,
                                  {"open", "rate=44100", "block=333", "resume",
                                   std::string("process=demo,frames=20000,fill=9,precision=") + precision +
                                       ",buffers=" + buffers});
      ASSERT_EQ(out.exitCode, 0) << buffers << "\n" << out.dump();
      // Asked of separate buffers only, since in place the output is written over the input.
      if (std::string(buffers) == "separate") {
        EXPECT_EQ(out.value("process.inputs.untouched"), "1");
      }
      // The outputs start filled with 9, so a "0" here means that the chain has written to them.
      EXPECT_EQ(out.value("process.outputs.untouched"), "0") << buffers;
      sums.push_back(out.value("process.out.0.sum") + " " + out.value("process.out.1.sum"));
    }
    // Both sums are compared as printed text, with no tolerance. A failed run returns from the
    // test at the ASSERT above, so both entries exist here.
    EXPECT_EQ(sums[0], sums[1]) << precision;
  }
}

TEST(ProductHost, SwitchesSetFromAnotherThreadWhileAudioRuns) {
  for (int parameter : {0, 1, 2, 3}) {
    for (const char* precision : {"float", "double"}) {
      std::string label = std::to_string(parameter) + " " + precision;
      HostOutput out = host().run(Module::recording,
                                  {"open", "rate=44100", "block=64", "resume",
                                   "process=demo,frames=44100,block=64,automate=" + std::to_string(parameter) +
                                       ",precision=" + precision,
                                   "get=" + std::to_string(parameter)});
      ASSERT_EQ(out.exitCode, 0) << label << "\n" << out.dump();
      // Without a single set during the run, the checks below would say nothing about two threads
      // at work together.
      EXPECT_GT(out.number("process.automate.sets"), 0) << label;
      for (const char* channel : {"0", "1"})
        EXPECT_EQ(out.value(std::string("process.out.") + channel + ".nonfinite"), "0") << label;
      // The host sends 0.25 and 0.75; the switch keeps whole steps.
      std::string value = out.value("param." + std::to_string(parameter) + ".value");
      // Which of the two values was sent last depends on the timing of the threads, so either end
      // of the switch is accepted.
      EXPECT_TRUE(value == "0" || value == "1") << label << ": " << value;
      // Parameter 3 is the bypass, which passes the input unclipped, so the bound of 1.0 is asked
      // only while the other three are moved and the bypass stays at 0.
      if (parameter != 3) {
        EXPECT_LE(out.number("process.out.0.peak"), 1.0) << label;
      }
    }
  }
}

TEST(ProductHost, StateSavedAndRestoredFromAnotherThreadWhileAudioRuns) {
  // A chunk with every switch changed from the defaults, so each restore moves them.
  const std::string path = host().workPath("threads.chunk");
  // The first run only makes the file: the switches must be set before chunk-save, and the file
  // must exist before the runs below restore from it.
  HostOutput saved = host().run(Module::recording,
                                product::joined({"open", "resume"},
                                                product::joined(product::setSwitches({1, 1, 1, 0}),
                                                                {"chunk-save=" + path})));
  ASSERT_EQ(saved.exitCode, 0) << saved.dump();
  for (const char* precision : {"float", "double"}) {
    HostOutput out = host().run(Module::recording,
                                {"open", "rate=44100", "block=64", "resume",
                                 std::string("process=demo,frames=44100,block=64,restore=") + path +
                                     ",precision=" + precision,
                                 "get=0"});
    ASSERT_EQ(out.exitCode, 0) << precision << "\n" << out.dump();
    EXPECT_GT(out.number("process.restores"), 0) << precision;
    // This run never sets a switch itself and parameter 0 starts at 0, so a 1 can only have come
    // from the restored chunk.
    EXPECT_EQ(out.value("param.0.value"), "1") << precision;
    for (const char* channel : {"0", "1"})
      EXPECT_EQ(out.value(std::string("process.out.") + channel + ".nonfinite"), "0") << precision;
    // The bypass is 0 in a new instance and in the chunk alike, so the clip stays in the path
    // before and after each restore.
    EXPECT_LE(out.number("process.out.0.peak"), 1.0) << precision;
  }
}

}  // namespace
