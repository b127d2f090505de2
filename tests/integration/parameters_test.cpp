// Parameters cross the interface as 32-bit floats: what the host sets is
// narrowed once, and the plug-in's double is the float widened exactly.
#include <gtest/gtest.h>

#include "tests/support/host_runner.h"

namespace {

const HostRunner& host() { return HostRunner::get(); }

// Indices of the recording module's parameters.
constexpr int kAlpha = 0;
constexpr int kSetCount = 7;
constexpr int kAutomate = 17;

std::string key(int index, const char* field) {
  return "param." + std::to_string(index) + "." + field;
}

TEST(Parameters, RoundTripsNarrowToFloatAndWidenExactly) {
  const double values[] = {0.3, 0.1, 0.0, 1.0, 0.5, 1e-8, 0.999999, -0.25, 2.5, 123456.789};
  for (double value : values) {
    HostOutput out = host().run(Module::recording, {"set=0," + doubleText(value), "get=0",
                                                    "program"});
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    float narrowed = static_cast<float>(value);
    EXPECT_EQ(out.value("set.0"), floatText(narrowed)) << value;
    EXPECT_EQ(out.value(key(kAlpha, "value")), floatText(narrowed)) << value;
    EXPECT_EQ(out.value(key(kAlpha, "double")), doubleText(narrowed)) << value;
    // The module prints the double its setParameter entry received.
    EXPECT_EQ(out.value("program.name"), doubleText(narrowed)) << value;
  }
}

TEST(Parameters, ThePointThreeExampleInFull) {
  HostOutput out = host().run(Module::recording, {"set=0,0.3", "get=0", "program"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("param.0.value"), "0.300000012");
  EXPECT_EQ(out.value("param.0.double"), "0.30000001192092896");
  EXPECT_EQ(out.value("program.name"), "0.30000001192092896");
  EXPECT_EQ(out.value("param.0.name"), "alpha");
  EXPECT_EQ(out.value("param.0.label"), "x");
  EXPECT_EQ(out.value("param.0.display"), "0.3");
}

TEST(Parameters, NamesStayWithinEightCharacters) {
  HostOutput out = host().run(Module::recording, {"params"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  for (int i = 0; i < 23; ++i) {
    EXPECT_FALSE(out.value(key(i, "name")).empty()) << i;
    EXPECT_LE(out.value(key(i, "name")).size(), 8u) << i;
    EXPECT_FALSE(out.has(key(i, "name.overrun"))) << i;
    EXPECT_FALSE(out.has(key(i, "display.overrun"))) << i;
  }
}

TEST(Parameters, IndicesOutsideTheRangeAreHarmless) {
  HostOutput out = host().run(Module::recording,
                              {"set=-1,0.5", "set=23,0.5", "set=100000,0.5", "get=-1", "get=23",
                               "get=100000"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("param.-1.value"), "0");
  EXPECT_EQ(out.value("param.23.value"), "0");
  EXPECT_EQ(out.value("param.100000.value"), "0");
}

TEST(Parameters, AutomationFromThePlugInReachesTheHostLog) {
  HostOutput out = host().run(Module::recording,
                              {"set=" + std::to_string(kAutomate) + ",0.25", "get=0", "host-log"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("param.0.value"), "0.25");
  EXPECT_EQ(out.value("host.automate.count"), "1");
  EXPECT_EQ(out.value("host.automate.0.index"), "0");
  EXPECT_EQ(out.value("host.automate.0.value"), "0.25");
}

TEST(Parameters, SetFromASecondThreadWhileAudioRuns) {
  HostOutput out = host().run(Module::recording,
                              {"open", "resume", "process=sine,frames=48000,block=64,automate=1",
                               "get=" + std::to_string(kSetCount), "get=1"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  double sets = out.number("process.automate.sets");
  EXPECT_GE(sets, 1);
  EXPECT_EQ(out.number(key(kSetCount, "value")), sets);
  std::string beta = out.value(key(1, "value"));
  EXPECT_TRUE(beta == "0.25" || beta == "0.75") << beta;
}

struct TransportCase {
  std::vector<std::string> options;
  double tempo, numerator, denominator, playing, recording, ppq, bar, answered;
};

TEST(Parameters, TimeInformationComesFromTheHostOptions) {
  const TransportCase cases[] = {
      {{}, 120, 4, 4, 0, 0, 0, 0, 1},
      {{"--tempo=133.5", "--timesig=3/4", "--playing", "--ppq=8.5", "--bar-start=8"},
       133.5, 3, 4, 1, 0, 8.5, 8, 1},
      {{"--recording", "--timesig=7/8"}, 120, 7, 8, 0, 1, 0, 0, 1},
      {{"--no-time", "--tempo=99"}, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  const std::vector<std::string> reads = {"get=8", "get=9", "get=10", "get=11",
                                          "get=12", "get=13", "get=14", "get=19"};
  for (const TransportCase& c : cases) {
    HostOutput out = host().run(c.options, host().module(Module::recording), reads);
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    const double expected[] = {c.tempo, c.numerator, c.denominator, c.playing,
                               c.recording, c.ppq, c.bar, c.answered};
    for (int i = 0; i < 8; ++i) {
      int index = i < 7 ? 8 + i : 19;
      EXPECT_EQ(out.number(key(index, "value")), expected[i]) << "parameter " << index;
    }
  }
}

TEST(Parameters, SampleRateAndBlockSizeReachThePlugIn) {
  const std::pair<const char*, const char*> cases[] = {
      {"22050", "1"}, {"44100", "250"}, {"192000", "4096"}, {"12345.678", "64"}};
  for (const auto& [rate, block] : cases) {
    HostOutput out = host().run(Module::recording, {"rate=" + std::string(rate),
                                                    "block=" + std::string(block), "get=15",
                                                    "get=16"});
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    EXPECT_EQ(out.value("param.15.value"), floatText(std::stof(rate))) << rate;
    EXPECT_EQ(out.value("param.16.value"), block) << block;
  }
}

}  // namespace
