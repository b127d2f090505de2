// Golden frames of the chain, with one table of expectations for every build:
// the DLL under Wine must compute, frame by frame, what the native module does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/product/product_runs.h"

namespace {

using product::host;
using product::Switches;

constexpr int kFrames = 200;

struct GoldenCase {
  const char* name;
  Switches switches;
  std::string signal;
  std::function<double(int frame)> expected;
  double tolerance;  // against the 32-bit float WAV the host writes
  // What the host prints of channel 0, per precision ("" when not pinned).
  const char* first;
  const char* last;
  const char* floatSum;
  const char* doubleSum;
};

// The running minimum climbs by half the step (44100 * 1e-7 / 2) per frame and
// passes the input at the 115th frame.
double centringOfHalf(int frame) { return frame < 114 ? 0.25 - frame * 0.002205 : 0.0; }

std::vector<GoldenCase> goldenCases() {
  return {
      {"centring alone on a constant 0.5", product::kCentringAlone, "constant,amp=0.5",
       centringOfHalf, 1e-7, "0.25", "0", "14.297595046635251", "14.297594999999923"},
      {"clip of an alternating +2, -2", product::kCentringAlone, "alternating,amp=2",
       [](int frame) { return frame % 2 ? -1.0 : 1.0; }, 0.0, "1", "-1", "0", "0"},
      {"bypass of a constant 1.7", product::kBypass, "constant,amp=1.7",
       [](int) { return 1.7; }, 0.0, "", "", "", ""},
      {"bypass of a constant -3.0", product::kBypass, "constant,amp=-3",
       [](int) { return -3.0; }, 0.0, "-3", "-3", "-600", "-600"},
  };
}

HostOutput runGolden(const GoldenCase& c, const std::string& precision, const std::string& wav) {
  std::string process = "process=" + c.signal + ",frames=" + std::to_string(kFrames) +
                        ",block=64,precision=" + precision + ",out=" + wav;
  return host().run(Module::recording,
                    product::joined(product::started(44100, 64, c.switches), {process}));
}

void expectFrames(const GoldenCase& c, const std::string& wav, const std::string& label) {
  for (std::size_t channel : {0u, 1u}) {
    std::vector<double> frames = channelOf(wav, channel);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(kFrames)) << label;
    for (int f = 0; f < kFrames; ++f) {
      double expected = static_cast<float>(c.expected(f));
      ASSERT_NEAR(frames[f], expected, c.tolerance) << label << ", channel " << channel << ", frame " << f;
    }
  }
}

void expectPinned(const GoldenCase& c, const HostOutput& out, bool isDouble, const std::string& label) {
  const char* sum = isDouble ? c.doubleSum : c.floatSum;
  const std::pair<const char*, const char*> pinned[] = {{"first", c.first}, {"last", c.last}, {"sum", sum}};
  for (const auto& [field, text] : pinned) {
    if (*text) {
      EXPECT_EQ(out.value(std::string("process.out.0.") + field), text) << label << " " << field;
    }
  }
  EXPECT_EQ(out.value("process.out.0.sum"), out.value("process.out.1.sum")) << label;
}

TEST(ProductGolden, ChainFramesOnBothPrecisions) {
  for (const GoldenCase& c : goldenCases()) {
    for (const std::string precision : {"float", "double"}) {
      std::string label = std::string(c.name) + ", " + precision;
      std::string wav = host().workPath("golden.wav");
      HostOutput out = runGolden(c, precision, wav);
      ASSERT_EQ(out.exitCode, 0) << label << "\n" << out.dump();
      EXPECT_EQ(out.value("process.frames"), std::to_string(kFrames)) << label;
      expectPinned(c, out, precision == "double", label);
      expectFrames(c, wav, label);
    }
  }
}

// The default chain (every stage on, the bypass off) on noise beyond full scale
// with an offset, which the host makes alike in every build: the digest of the
// output's bits is one answer for the Linux module and the DLL.
TEST(ProductGolden, DefaultChainOnNoiseWithAnOffset) {
  const std::pair<const char*, const char*> cases[] = {{"float", "230bd2756aa8497c"},
                                                       {"double", "29e1d8d97d05f12f"}};
  for (const auto& [precision, digest] : cases) {
    HostOutput out = host().run(
        Module::recording,
        product::joined(product::started(44100, 64, {}),
                        {std::string("process=noise,amp=1.9,dc=0.25,seed=5,frames=2000,block=64,"
                                     "precision=") + precision}));
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    EXPECT_EQ(out.value("process.out.0.peak"), "1") << precision;  // the clip is reached
    EXPECT_EQ(out.value("process.out.0.digest"), digest) << precision;
    EXPECT_EQ(out.value("process.out.1.digest"), digest) << precision;  // mono
  }
}

TEST(ProductGolden, BypassPassesTheInputBitForBit) {
  // Printed with 17 digits, so "exactly" means the same double (or the same float
  // widened) that the host put in.
  for (double input : {1.7, -3.0}) {
    for (const std::string precision : {"float", "double"}) {
      double sent = precision == "double" ? input : static_cast<float>(input);
      char amp[32];
      std::snprintf(amp, sizeof amp, "%.17g", input);
      std::string process = std::string("process=constant,amp=") + amp +
                            ",frames=100,block=32,precision=" + precision;
      HostOutput out = host().run(Module::recording,
                                  product::joined(product::started(44100, 32, product::kBypass), {process}));
      ASSERT_EQ(out.exitCode, 0) << out.dump();
      for (const char* channel : {"0", "1"}) {
        std::string key = std::string("process.out.") + channel;
        EXPECT_EQ(out.value(key + ".first"), doubleText(sent)) << precision << " " << input;
        EXPECT_EQ(out.value(key + ".last"), doubleText(sent)) << precision << " " << input;
        EXPECT_EQ(out.value(key + ".peak"), doubleText(std::fabs(sent))) << precision << " " << input;
      }
    }
  }
}

}  // namespace
