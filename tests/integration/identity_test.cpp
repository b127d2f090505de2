// What the host reads of the plug-in's identity, through the record and the
// dispatcher only.
#include <gtest/gtest.h>

#include "tests/support/host_runner.h"

namespace {

const HostRunner& host() { return HostRunner::get(); }

TEST(Identity, RecordingModuleReportsItsRecord) {
  HostOutput out = host().run(Module::recording, {"open", "info"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("module.entry"), "VSTPluginMain");
  EXPECT_EQ(out.value("magic"), "0x56737450");
  // Only the Windows kit shows an editor in the host's window.
  const bool offered = host().underWine();
  EXPECT_EQ(out.value("flags"), offered ? "0x00001031" : "0x00001030");
  EXPECT_EQ(out.value("flags.names"), offered
                                          ? "HasEditor,CanReplacing,ProgramChunks,CanDoubleReplacing"
                                          : "CanReplacing,ProgramChunks,CanDoubleReplacing");
  EXPECT_EQ(out.value("inputs"), "2");
  EXPECT_EQ(out.value("outputs"), "2");
  EXPECT_EQ(out.value("params"), "23");
  EXPECT_EQ(out.value("programs"), "1");
  EXPECT_EQ(out.value("unique.id.text"), "PqTm");
  EXPECT_EQ(out.value("version"), "1");
  EXPECT_EQ(out.value("effect.name"), "pq recording module");
  EXPECT_EQ(out.value("vendor.string"), "quentarophonics tests");
  EXPECT_EQ(out.value("product.string"), "pq test module");
  EXPECT_EQ(out.value("vendor.version"), "4242");
  EXPECT_EQ(out.value("vst.version"), "2400");
  EXPECT_EQ(out.value("editor.rect"), "0,0,100,200");
  EXPECT_FALSE(out.has("effect.name.overrun"));
  EXPECT_EQ(out.value("close"), "1");
}

TEST(Identity, EmptyTableKeepsTheBaseDefaults) {
  HostOutput out = host().run(Module::empty, {"open", "info", "params"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("magic"), "0x56737450");
  EXPECT_EQ(out.value("flags.names"), "CanReplacing,CanDoubleReplacing");
  EXPECT_EQ(out.value("inputs"), "1");
  EXPECT_EQ(out.value("outputs"), "2");
  EXPECT_EQ(out.value("editor.rect"), "none");
  EXPECT_EQ(out.value("effect.name.result"), "0");
  EXPECT_EQ(out.value("vendor.version"), "0");
  EXPECT_EQ(out.value("param.0.value"), "0");
  EXPECT_EQ(out.value("param.1.value"), "0");
}

TEST(Identity, CanDoAnswersOnlyTheOneTextItKnows) {
  struct Case {
    const char* text;
    const char* answer;
  };
  const Case cases[] = {
      {"receiveVstMidiEvent", "1"},   {"receiveVstMidiEvents", "-1"},
      {"ReceiveVstMidiEvent", "-1"},  {"receiveVstMidiEvent ", "-1"},
      {"receiveVstMidiEven", "-1"},   {"sendVstMidiEvent", "-1"},
      {"receiveVstTimeInfo", "-1"},   {"bypass", "-1"},
      {"", "-1"},
  };
  std::vector<std::string> actions;
  for (const Case& c : cases) actions.push_back(std::string("cando=") + c.text);
  for (Module module : {Module::recording, Module::empty}) {
    HostOutput out = host().run(module, actions);
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    for (const Case& c : cases)
      EXPECT_EQ(out.value(std::string("cando.") + c.text), c.answer) << "text '" << c.text << "'";
  }
}

TEST(Identity, EveryExportedNameMakesAWorkingPlugIn) {
  for (const std::string name : {"VSTPluginMain", "main", "MAIN"}) {
    HostOutput out = host().run({"--entry=" + name}, host().module(Module::recording),
                                {"open", "info", "set=0,0.5", "get=0"});
    ASSERT_EQ(out.exitCode, 0) << name << "\n" << out.dump();
    EXPECT_EQ(out.value("module.entry"), name);
    EXPECT_EQ(out.value("magic"), "0x56737450") << name;
    EXPECT_EQ(out.value("param.0.value"), "0.5") << name;
  }
}

TEST(Identity, CallsBeforeOpenAndAfterResumeAreAnswered) {
  // Some hosts ask for the category and names before effOpen.
  HostOutput out = host().run(Module::recording,
                              {"info", "open", "rate=44100", "block=512", "resume", "start",
                               "stop", "suspend", "resume", "suspend", "close"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("magic"), "0x56737450");
  EXPECT_EQ(out.values("resume").size(), 2u);
  EXPECT_EQ(out.value("close"), "1");
}

}  // namespace
