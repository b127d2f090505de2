/*
 * Checks how an effect looks up images by index: the first request makes a record, and later ones
 * answer from it. The fixture sends the log to its own file beside the module and counts beeps
 * instead of sounding them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "runtime/runtime_services.h"
#include "tests/runtime/recording_effect.h"
#include "tests/runtime/test_files.h"

namespace {
std::int32_t beeps = 0;
void countBeep(std::int32_t, std::int32_t) { ++beeps; }

class ImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = runtimeServices();
    runtimeServices().beep = countBeep;
    runtimeServices().debugLogPath = getDataFilePath(kLogName);
    // The log is appended to, so lines left from an earlier run would break the exact comparisons.
    std::filesystem::remove(besideModule(kLogName));
    beeps = 0;
  }
  void TearDown() override {
    runtimeServices() = saved;
    std::filesystem::remove(besideModule(kLogName));
  }
  std::string log() const {
    std::ifstream file(besideModule(kLogName));
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  static constexpr const char* kLogName = "runtime_images_log.txt";
  RuntimeServices saved;
  PluginInstance instance;
  RecordingEffect& effect = *instance.effect;
};

TEST_F(ImagesTest, AnIndexWithoutADataFileNameLoadsNothing) {
  const ImageRecord& image = effect.getImage(57);
  EXPECT_EQ(image.bitmap, nullptr);
  EXPECT_EQ(image.width, 0.0);
  EXPECT_EQ(image.height, 0.0);
  // The lookup leaves an empty record behind even though there was nothing to load.
  EXPECT_EQ(effect.images.size(), 1u);
  EXPECT_EQ(log(), "");
}

TEST_F(ImagesTest, AFailedLoadIsLoggedOnceAndNotRetried) {
  effect.dataFileNames[57] = "runtime_missing.png";
  const ImageRecord& image = effect.getImage(57);
  // The bitmap is set even after a failed load; only the zero size tells the failure.
  EXPECT_NE(image.bitmap, nullptr);
  EXPECT_EQ(image.width, 0.0);
  EXPECT_EQ(image.height, 0.0);
  // The second request finds the record, so neither the log nor the beep count grows.
  effect.getImage(57);
  EXPECT_EQ(log(), "Unable to load: " + getDataFilePath("runtime_missing.png") + "\n");
  EXPECT_EQ(beeps, 1);
}
}  // namespace
