// Who the product says it is, as far as the host can see through the record and
// the dispatcher.
#include <gtest/gtest.h>

#include "tests/product/product_runs.h"

namespace {

using product::host;

TEST(ProductIdentity, RecordNamesAndVersions) {
  HostOutput out = host().run(Module::recording, {"open", "info", "program", "program-names=1"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  // The Linux module draws into no host window, so it offers no editor there.
  const bool offered = host().underWine();
  // The two values differ in the lowest bit alone, the one printed as HasEditor; the other three
  // flags are the same in both builds.
  EXPECT_EQ(out.value("flags"), offered ? "0x00001031" : "0x00001030");
  EXPECT_EQ(out.value("flags.names"), offered
                                          ? "HasEditor,CanReplacing,ProgramChunks,CanDoubleReplacing"
                                          : "CanReplacing,ProgramChunks,CanDoubleReplacing");
  // Answers are compared as the host prints them. The shorter names are the product string cut to
  // length: effect.name is its first 32 characters and program.name its first 24. The editor's
  // rectangle gives the bottom before the right edge, so 0,0,400,300 is 300 wide and 400 high.
  const std::pair<const char*, const char*> expected[] = {
      {"magic", "0x56737450"},
      {"inputs", "2"},
      {"outputs", "2"},
      {"params", "4"},
      {"programs", "1"},
      {"unique.id", "6248"},
      {"version", "1"},
      {"entry.points", "processReplacing processDoubleReplacing"},
      {"effect.name", "ZORVANTIC - Quentarophonics - (2"},
      {"product.string", "ZORVANTIC - Quentarophonics - (20180722)"},
      {"vendor.string", "ZORVANTIC"},
      {"vendor.version", "1000"},
      {"program", "0"},
      {"program.name", "ZORVANTIC - Quentarophon"},
      // One program and no indexed names: the answer is 0 and the buffer stays empty.
      {"program.indexed.0", "0"},
      {"program.indexed.0.name", ""},
      {"editor.rect", "0,0,400,300"},
      {"editor.width", "300"},
      {"editor.height", "400"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(out.value(key), value) << key;
  for (const char* key : {"effect.name", "product.string", "vendor.string"})
    EXPECT_FALSE(out.has(std::string(key) + ".overrun")) << key;
}

// No switch is set here, so the zeros are the values a new instance starts with.
TEST(ProductIdentity, FourSwitchesAtZeroShownAsNumbers) {
  HostOutput out = host().run(Module::recording, {"open", "params"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  // Each name is cut to 8 characters, which leaves the first two parameters with the same text;
  // only the index tells them apart.
  const char* names[] = {"QAV's Pr", "QAV's Pr", "QAV's MO", "QAV's BY"};
  for (int i = 0; i < 4; ++i) {
    std::string key = "param." + std::to_string(i);
    EXPECT_EQ(out.value(key + ".name"), names[i]) << key;
    EXPECT_EQ(out.value(key + ".value"), "0") << key;
    EXPECT_EQ(out.value(key + ".display"), "0.00") << key;
    EXPECT_EQ(out.value(key + ".label"), "") << key;
    EXPECT_FALSE(out.has(key + ".name.overrun")) << key;
  }
}

TEST(ProductIdentity, CanDoKnowsOnlyMidiEvents) {
  // The text must match as a whole: "receiveVstMidiEvents", one letter longer than the known name,
  // gets -1 like any stranger.
  const std::pair<const char*, const char*> cases[] = {
      {"receiveVstMidiEvent", "1"},  {"receiveVstEvents", "-1"},   {"sendVstMidiEvent", "-1"},
      {"receiveVstTimeInfo", "-1"},  {"plugAsChannelInsert", "-1"}, {"bypass", "-1"},
      {"receiveVstMidiEvents", "-1"}, {"", "-1"},
  };
  // All questions go to one instance in one run; the answers are told apart by the question's
  // text, which is part of the key.
  std::vector<std::string> actions = {"open"};
  for (const auto& [text, answer] : cases) actions.push_back(std::string("cando=") + text);
  HostOutput out = host().run(Module::recording, actions);
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  for (const auto& [text, answer] : cases)
    EXPECT_EQ(out.value(std::string("cando.") + text), answer) << "'" << text << "'";
}

}  // namespace
