// The product's life in a host: load, open, set up, resume, process, suspend and
// close; and no plug-in at all for a host that gives no version.
#include <gtest/gtest.h>

#include "tests/product/product_runs.h"

namespace {

using product::host;

TEST(ProductLifecycle, EveryStepIsAnsweredAndTheCloseIsClean) {
  struct Case {
    const char* name;
    std::vector<std::string> actions;
    // How many resume actions the list holds, and so how many resume lines the host must print.
    std::size_t resumes;
  };
  const Case cases[] = {
      {"in order",
       {"open", "rate=44100", "block=512", "resume", "process=demo,frames=4410", "suspend", "close"},
       1},
      {"open before the rate and block are set",
       {"open", "resume", "process=sine,frames=2048", "suspend", "rate=48000", "block=256",
        "resume", "process=noise,frames=2048", "suspend", "close"},
       2},
      {"questions before open", {"info", "params", "open", "resume", "suspend"}, 1},
      {"processing before the first resume", {"open", "process=demo,frames=1000", "resume"}, 1},
      {"suspend and resume in a loop",
       {"open", "resume", "suspend", "resume", "suspend", "resume", "process=sine,frames=300"},
       3},
  };
  // Some lists have no close of their own, yet a close answered with 1 is expected of every case.
  for (const Case& c : cases) {
    HostOutput out = host().run(Module::recording, c.actions);
    ASSERT_EQ(out.exitCode, 0) << c.name << "\n" << out.dump();
    EXPECT_EQ(out.value("module.entry"), "VSTPluginMain") << c.name;
    EXPECT_EQ(out.values("resume").size(), c.resumes) << c.name;
    // A case that never sets, say, the rate has no values under that key, and the inner loop then
    // checks nothing. Only the resumes are counted, so a skipped step of another kind would not
    // show here.
    for (const char* key : {"open", "rate", "block", "suspend"}) {
      for (const std::string& answer : out.values(key)) EXPECT_EQ(answer, "0") << c.name << " " << key;
    }
    for (const char* channel : {"0", "1"})
      for (const std::string& count : out.values(std::string("process.out.") + channel + ".nonfinite"))
        EXPECT_EQ(count, "0") << c.name;
    EXPECT_EQ(out.value("close"), "1") << c.name;
    EXPECT_EQ(out.value("error"), "") << c.name;
  }
}

TEST(ProductLifecycle, AHostThatAnswersNoVersionGetsNoPlugIn) {
  // The names are std::string so that the + in the option below joins text; two plain literals
  // could not be added.
  for (const std::string entry : {"VSTPluginMain", "main", "MAIN"}) {
    HostOutput out = host().run({"--host-version=0", "--entry=" + entry},
                                host().module(Module::recording), {"open", "info"});
    // The refusal is the host's own exit code and message, and the info action after it must print
    // nothing of the record. These are EXPECTs, so one failing entry name does not hide the
    // others.
    EXPECT_EQ(out.exitCode, 5) << entry << "\n" << out.dump();
    EXPECT_EQ(out.value("error"), "the entry point returned no plug-in (null)") << entry;
    EXPECT_FALSE(out.has("magic")) << entry;
  }
}

TEST(ProductLifecycle, AnyOtherHostVersionGetsThePlugIn) {
  // The lowest version above 0 is enough; the id shows that the record was really handed over and
  // read.
  for (const char* version : {"1", "2300", "2400"}) {
    HostOutput out = host().run({std::string("--host-version=") + version},
                                host().module(Module::recording), {"open", "info"});
    ASSERT_EQ(out.exitCode, 0) << version << "\n" << out.dump();
    EXPECT_EQ(out.value("unique.id"), "6248") << version;
  }
}

}  // namespace
