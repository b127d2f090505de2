// The Windows host calls the plug-in on a stack that is off a 16-byte boundary,
// as hosts from other compilers do; the module's probes measure it.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/host_runner.h"

namespace {

const HostRunner& host() { return HostRunner::get(); }

constexpr const char* kEntryProbe = "get=3";
constexpr const char* kGetParameterProbe = "get=4";

TEST(StackAlignment, EachChosenOffsetIsWhatThePlugInSees) {
  if (!host().underWine()) GTEST_SKIP() << "only the 32-bit Windows host misaligns";
  for (int offset : {0, 4, 8, 12}) {
    std::string option = "--misalign=" + std::to_string(offset);
    HostOutput out = host().run({option}, host().module(Module::recording),
                                {"info", kEntryProbe, kGetParameterProbe, "process=sine,frames=500,block=100"});
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    EXPECT_EQ(out.value("host.misalign"), std::to_string(offset));
    EXPECT_EQ(out.number("param.3.value"), offset) << option;
    EXPECT_EQ(out.number("param.4.value"), offset) << option;
  }
}

TEST(StackAlignment, TheDefaultRotatesThroughAllThreeOffsets) {
  if (!host().underWine()) GTEST_SKIP() << "only the 32-bit Windows host misaligns";
  std::vector<std::string> actions = {"info"};
  for (int i = 0; i < 6; ++i) actions.push_back(kGetParameterProbe);
  HostOutput out = host().run(Module::recording, actions);
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("host.misalign"), "rotate");
  std::set<std::string> seen;
  for (const auto& value : out.values("param.4.value")) seen.insert(value);
  EXPECT_EQ(seen, (std::set<std::string>{"4", "8", "12"}));
}

TEST(StackAlignment, TheNativeHostCallsDirectly) {
  if (host().underWine()) GTEST_SKIP() << "native only";
  HostOutput out = host().run(Module::recording, {"info", kEntryProbe});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("host.misalign"), "none");
  EXPECT_EQ(out.value("param.3.value"), "-1");
}

}  // namespace
