// The host refuses what is not a plug-in with one line and a non-zero exit.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/host_runner.h"

namespace {

// Runs the host on files and actions it must refuse, and reads its exit code and printed lines. A
// path that gives no usable module ends with 2, 3 or 4, an entry point that returns null with 5,
// and a bad action after loading with 1. The tests reach the one shared runner through this
// function.
const HostRunner& host() { return HostRunner::get(); }

struct Refusal {
  const char* name;
  int exitCode;
  const char* phrase;
};

// Picks the path by the row's name; a name other than the two tested, here "notModule", gets a
// text file written afresh.
std::string pathFor(const Refusal& refusal) {
  std::string name = refusal.name;
  if (name == "missing") return host().workPath("no-such-module.dll");
  if (name == "noEntry") return host().module(Module::noEntry);
  std::string path = host().workPath("not-a-module.dll");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // host opens the path.
  std::ofstream(path) << "this is a text file, not a module\n";
  return path;
}

TEST(BadInput, EachRefusalIsOneLineAndItsOwnExitCode) {
  const Refusal refusals[] = {
      {"missing", 2, "no such file"},
      {"notModule", 3, "not a loadable module"},
      {"noEntry", 4, "no entry point"},
  };
  for (const Refusal& refusal : refusals) {
    std::string path = pathFor(refusal);
    HostOutput out = host().run({}, path, {"open", "info"});
    EXPECT_EQ(out.exitCode, refusal.exitCode) << refusal.name << "\n" << out.dump();
    ASSERT_EQ(out.lines.size(), 1u) << refusal.name << "\n" << out.dump();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(out.lines[0].rfind("error: ", 0), 0u) << out.lines[0];
    EXPECT_NE(out.lines[0].find(refusal.phrase), std::string::npos) << out.lines[0];
    EXPECT_NE(out.lines[0].find(path), std::string::npos) << out.lines[0];
  }
}

TEST(BadInput, AHostThatAnswersVersionZeroGetsNoPlugin) {
  HostOutput out = host().run({"--host-version=0"}, host().module(Module::recording), {"info"});
  EXPECT_EQ(out.exitCode, 5) << out.dump();
  EXPECT_EQ(out.value("error"), "the entry point returned no plug-in (null)");
  EXPECT_FALSE(out.has("magic"));
}

TEST(BadInput, AnyNonZeroVersionIsAccepted) {
  // One Linux scanner answers 2; the plug-in must still load.
  HostOutput out = host().run({"--host-version=2"}, host().module(Module::recording), {"get=18"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("param.18.value"), "2");
}

TEST(BadInput, BadActionsStopTheRunWithOneErrorAndStillClose) {
  // The entries fail for different reasons, among them an unknown action, a missing value, text in
  // place of a number and a file that is absent.
  const std::vector<std::string> bad = {"frobnicate", "set=0", "set=x,1", "get=",
                                        "midi=0,300,1,1", "sysex=0,f0f", "rate=-5",
                                        "process=square", "process=sine,block=-1",
                                        "chunk-load=" + host().workPath("absent.chunk")};
  for (const auto& action : bad) {
    // The trailing info would print "magic", so its absence shows that the run stopped at the bad
    // action.
    HostOutput out = host().run(Module::recording, {"open", action, "info"});
    EXPECT_EQ(out.exitCode, 1) << action << "\n" << out.dump();
    EXPECT_EQ(out.values("error").size(), 1u) << action << "\n" << out.dump();
    EXPECT_FALSE(out.has("magic")) << "actions after the bad one must not run: " << action;
    EXPECT_EQ(out.value("close"), "1") << action;
  }
}

TEST(BadInput, ActionsAfterCloseAreRefused) {
  HostOutput out = host().run(Module::recording, {"open", "close", "info"});
  EXPECT_EQ(out.exitCode, 1) << out.dump();
  EXPECT_EQ(out.value("error"), "info: the plug-in is already closed");
  // The explicit close counts as the only one: the host must not close again when the run ends on
  // the error.
  EXPECT_EQ(out.values("close").size(), 1u);
}

}  // namespace
