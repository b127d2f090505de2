/*
 * Checks how data file names become paths beside the module, and how the debug log writes to such
 * a path. The log tests replace the beep and the log path in the shared services and restore them
 * afterwards. Each message that is written adds one line and one beep.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/os/module.h"
#include "runtime/debug_log.h"
#include "runtime/runtime_services.h"
#include "runtime/text_paths.h"
#include "tests/runtime/test_files.h"

namespace {
TEST(ModulePaths, DataFilesLieInTheModulesFolder) {
  const std::string modulePath = getModuleFilePath(moduleHandle());
  ASSERT_FALSE(modulePath.empty());
  const std::string dir = getModuleDir();
  EXPECT_EQ(dir, extractFilePath(modulePath));
  // Names are appended directly to the folder, so it has to end in a separator.
  EXPECT_TRUE(hasTrailingSeparator(dir));
  EXPECT_TRUE(std::filesystem::is_directory(dir));

  // One leading separator, of either kind, is dropped because the folder already ends in one. Two
  // lose only the first, and separators inside the name stay as they are.
  const struct {
    const char* name;
    std::string expected;
  } cases[] = {
      {"images\\logo.png", dir + "images\\logo.png"},
      {"\\images\\logo.png", dir + "images\\logo.png"},
      {"/images/logo.png", dir + "images/logo.png"},
      {"\\\\twice", dir + "\\twice"},
      {"", dir},
  };
  for (const auto& c : cases) EXPECT_EQ(getDataFilePath(c.name), c.expected) << c.name;
}

std::int32_t beeps = 0;
// Checks the tone inside the callback, so every beep made during a log test is verified.
void countBeep(std::int32_t frequency, std::int32_t durationMs) {
  EXPECT_EQ(frequency, 2000);
  EXPECT_EQ(durationMs, 200);
  ++beeps;
}

class DebugLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = runtimeServices();
    runtimeServices().beep = countBeep;
    beeps = 0;
    // A file left over from an aborted run would add its lines to the expected text.
    std::filesystem::remove(besideModule(kLogName));
  }
  void TearDown() override {
    runtimeServices() = saved;
    std::filesystem::remove(besideModule(kLogName));
  }

  static constexpr const char* kLogName = "runtime_debug_log.txt";
  RuntimeServices saved;
};

TEST_F(DebugLogTest, AppendsALineAndBeepsPerCall) {
  runtimeServices().debugLogPath = getDataFilePath(kLogName);
  debugLog("Unable to load: first");
  debugLog("second");
  std::ifstream log(besideModule(kLogName));
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "Unable to load: first\nsecond\n");
  EXPECT_EQ(beeps, 2);
}

TEST_F(DebugLogTest, StaysSilentWhenTheLogCannotBeOpened) {
  // The folder does not exist and opening the log does not create it, so the line is dropped and
  // no beep sounds.
  runtimeServices().debugLogPath = getDataFilePath("no_such_folder\\plov.log.txt");
  debugLog("lost");
  EXPECT_FALSE(std::filesystem::exists(besideModule("no_such_folder")));
  EXPECT_EQ(beeps, 0);
}

TEST(DebugLogPath, IsTheRootOfTheCurrentDrive) {
  EXPECT_EQ(systemServices().debugLogPath, "\\plov.log.txt");
}
}  // namespace
