// The test module as a host sees it: loaded by file name, entered through its
// exported names, driven through the AEffect record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/os/dynamic_library.h"
#include "platform/vst/aeffect.h"
#include "runtime/module_paths.h"
#include "tests/support/recording_host.h"

namespace {
using EntryPoint = AEffect* (*)(audioMasterCallback);

// Loads the module once for the whole suite and gives each test its own host. Instances run code
// inside the library, so a test has to close them before the suite unloads it.
class ModuleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { library = loadLibrary(getDataFilePath(PQ_TEST_MODULE_NAME)); }
  static void TearDownTestSuite() { unloadLibrary(library); }
  // A fatal failure in SetUp keeps the test body from running, so no symbol is looked up in a
  // library that did not load.
  void SetUp() override { ASSERT_NE(library, nullptr); }

  static std::vector<std::string> entryNames() {
    return {"VSTPluginMain", "main", "MAIN"};
  }
  static EntryPoint entry(const std::string& name) {
    return reinterpret_cast<EntryPoint>(librarySymbol(library, name.c_str()));
  }

  static void* library;
  RecordingHost host;
};
void* ModuleTest::library = nullptr;

TEST_F(ModuleTest, ExportsItsEntryPoints) {
  for (const std::string& name : entryNames()) EXPECT_NE(entry(name), nullptr) << name;
}

TEST_F(ModuleTest, AHostWithoutAVersionGetsNullFromEveryName) {
  // The entry point asks the host for its version through the callback; an answer of 0 makes it
  // refuse to build an instance.
  host.version = 0;
  for (const std::string& name : entryNames()) {
    const EntryPoint enter = entry(name);
    // Stops here if the export is missing, as the next line calls through the pointer.
    ASSERT_NE(enter, nullptr) << name;
    EXPECT_EQ(enter(RecordingHost::callback), nullptr) << name;
  }
}

TEST_F(ModuleTest, EveryNameMakesANewInstance) {
  std::vector<AEffect*> records;
  for (const std::string& name : entryNames()) {
    const EntryPoint enter = entry(name);
    ASSERT_NE(enter, nullptr) << name;
    AEffect* record = enter(RecordingHost::callback);
    ASSERT_NE(record, nullptr) << name;
    EXPECT_EQ(record->magic, kEffectMagic) << name;
    EXPECT_EQ(record->uniqueID, 6248) << name;
    EXPECT_EQ(record->numInputs, 2) << name;
    EXPECT_EQ(record->numParams, 4) << name;
    char text[80];
    // With no zero byte in the buffer beforehand, the length of 32 shows that the module wrote the
    // terminator itself.
    std::memset(text, 'x', sizeof text);
    record->dispatcher(record, effGetEffectName, 0, 0, text, 0.0f);
    EXPECT_EQ(std::strlen(text), 32u) << name;
    // The earlier instances are still open, so an equal address would mean that two calls returned
    // the same record.
    for (AEffect* other : records) EXPECT_NE(other, record) << name;
    records.push_back(record);
  }
  // Closed only at the end, because a released address could be handed out again and upset the
  // comparison above.
  for (AEffect* record : records) record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f);
}
}  // namespace
