// The Windows DLL under Wine and the Linux module give the same bits for the
// same input, switches, sample rate and precision, and the DLL does so whatever
// x87 precision the thread that calls it has set: the chain computes nothing
// on the x87 unit, and its logarithm and exponentials are its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/product/product_runs.h"

namespace {

using product::host;

constexpr int kFrames = 20000;
constexpr double kRates[] = {44100.0, 48000.0, 96000.0};

std::string rateText(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", rate);
  return text;
}

std::string demoPath(double rate) { return host().workPath("demo-" + rateText(rate) + ".wav"); }

// The demo programme is made with the C library's sine, which differs between
// the builds in the last bits, so the native host makes it once and both read it.
void makeDemoInputs() {
  std::vector<std::string> actions = {"open"};
  for (double rate : kRates)
    actions.insert(actions.end(), {"rate=" + rateText(rate), "resume",
                                   "process=demo,frames=" + std::to_string(kFrames) +
                                       ",save-in=" + demoPath(rate)});
  HostOutput out = host().run(Module::recording, actions);
  ASSERT_EQ(out.exitCode, 0) << out.dump();
}

// Every rate, both signals (the demo and noise with an offset, which our own
// generator makes bit for bit alike everywhere), both precisions and all 16
// switch settings, in one run of the host.
std::vector<std::string> allRuns() {
  std::vector<std::string> actions = {"open", "block=512"};
  for (double rate : kRates) {
    actions.insert(actions.end(), {"rate=" + rateText(rate), "resume"});
    const std::string signals[] = {"wav,in=" + demoPath(rate),
                                   "noise,amp=0.8,dc=0.25,seed=5"};
    for (const std::string& signal : signals)
      for (const char* precision : {"float", "double"})
        for (int switches = 0; switches < 16; ++switches) {
          const product::Switches s{switches & 1, switches >> 1 & 1, switches >> 2 & 1,
                                    switches >> 3 & 1};
          actions = product::joined(actions, product::setSwitches(s));
          actions.push_back("process=" + signal + ",frames=" + std::to_string(kFrames) +
                            ",precision=" + precision);
        }
  }
  return actions;
}

constexpr std::size_t kRuns = std::size(kRates) * 2 * 2 * 16;

std::vector<std::string> digests(const HostOutput& out) {
  std::vector<std::string> all;
  for (const std::string& line : out.lines)
    if (line.find(".digest: ") != std::string::npos) all.push_back(line);
  return all;
}

// Which run of allRuns() the digest line belongs to, for a failure message.
std::string describe(std::size_t line) {
  const std::size_t run = line / 2;
  const std::size_t switches = run % 16, precision = run / 16 % 2, signal = run / 32 % 2;
  return rateText(kRates[run / 64]) + " Hz, " + (signal ? "noise" : "demo") + ", " +
         (precision ? "double" : "float") + ", switches " + std::to_string(switches & 1) +
         std::to_string(switches >> 1 & 1) + std::to_string(switches >> 2 & 1) +
         std::to_string(switches >> 3 & 1) + ", channel " + std::to_string(line % 2);
}

void expectSameBits(const std::vector<std::string>& native, const HostOutput& out,
                    const std::string& label) {
  ASSERT_EQ(out.exitCode, 0) << label << "\n" << out.dump();
  const std::vector<std::string> dll = digests(out);
  ASSERT_EQ(dll.size(), native.size()) << label;
  for (std::size_t i = 0; i < native.size(); ++i)
    ASSERT_EQ(dll[i], native[i]) << label << ": " << describe(i);
}

TEST(ProductBuilds, TheDllAndTheLinuxModuleGiveTheSameBits) {
  const HostRunner& peer = HostRunner::peer();
  if (!peer.missing().empty()) GTEST_SKIP() << "no other build: " << peer.missing();
  makeDemoInputs();
  const std::vector<std::string> actions = allRuns();
  HostOutput native = host().run(Module::recording, actions);
  ASSERT_EQ(native.exitCode, 0) << native.dump();
  const std::vector<std::string> expected = digests(native);
  ASSERT_EQ(expected.size(), 2 * kRuns);

  expectSameBits(expected, peer.run(Module::recording, actions), "the DLL");
  const std::pair<const char*, int> precisions[] = {{"--x87=64", 0x300}, {"--x87=53", 0x200}};
  for (const auto& [option, bits] : precisions) {
    HostOutput out = peer.run({option}, peer.module(Module::recording), actions);
    expectSameBits(expected, out, std::string("the DLL with ") + option);
    const std::vector<std::string> words = out.values("process.x87.control");
    ASSERT_EQ(words.size(), kRuns) << option;
    for (const std::string& word : words)
      ASSERT_EQ(std::stoi(word, nullptr, 16) & 0x300, bits) << option << ": " << word;
  }
}

}  // namespace
