// The runtime's mouse and image state behind the picture: the redraw rate that
// mouse events raise, and images looked up once, from the embedded resources
// first and from the module's folder next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gui/guitypes.h"
#include "platform/os/resources.h"
#include "runtime/module_paths.h"
#include "runtime/runtime_services.h"
#include "tests/picture/picture_host.h"

namespace {
std::filesystem::path besideModule(const std::string& name) {
  return std::filesystem::path(getModuleDir()) / name;
}

// The rate has a floor, not a fixed value: 29.9 becomes 30, while 60 stays 60.
TEST(MouseRedrawRate, EveryMouseEventRaisesTheRateToAtLeast30) {
  PictureHost host;
  ASSERT_TRUE(host.openEditor());
  const struct {
    double before;
    double after;
  } rates[] = {{0.0, 30.0}, {29.9, 30.0}, {30.0, 30.0}, {60.0, 60.0}};
  const struct {
    const char* event;
    // The three senders share one signature, so a member pointer lets one loop cover them.
    void (PictureHost::*send)(double, double, std::int32_t);
  } events[] = {{"down", &PictureHost::press},
                {"up", &PictureHost::release},
                {"moved", &PictureHost::move}};
  for (const auto& e : events) {
    for (const auto& r : rates) {
      // The previous event may have raised the rate, so it is set again before each one.
      host.effect->redrawRate = r.before;
      (host.*e.send)(150, 200, kLButton);
      EXPECT_EQ(host.effect->redrawRate, r.after) << e.event << " from " << r.before;
    }
  }
}

// The open section names the ten images; nothing is loaded before a drawing.
class ImageLookup : public ::testing::Test {
 protected:
  // The services are shared beyond this fixture, so they are saved before the log is redirected. A
  // log left by an earlier run is removed because the tests compare its whole text.
  void SetUp() override {
    ASSERT_NE(host.aeffect, nullptr);
    saved = runtimeServices();
    runtimeServices().beep = nullptr;
    runtimeServices().debugLogPath = getDataFilePath(kLogName);
    std::filesystem::remove(besideModule(kLogName));
  }
  // Removing a file that does not exist is no error, so tests that write none need no special
  // case.
  void TearDown() override {
    runtimeServices() = saved;
    std::filesystem::remove(besideModule(kLogName));
    std::filesystem::remove(besideModule(kFileImage));
  }
  // A log file that was never created reads as empty text, which is how the tests see that nothing
  // was logged.
  std::string log() const {
    std::ifstream file(besideModule(kLogName));
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // A PNG next to the module: the logo's own bytes.
  void writeFileImage() const {
    const ResourceBytes logo = findResource("DATA", 0);
    ASSERT_TRUE(logo);
    std::ofstream file(besideModule(kFileImage), std::ios::binary);
    // The bytes are written unchanged in binary mode, so the file decodes to the logo's 99 by 99
    // pixels.
    file.write(reinterpret_cast<const char*>(logo.data), static_cast<std::streamsize>(logo.size));
  }

  static constexpr const char* kLogName = "picture_images_log.txt";
  static constexpr const char* kFileImage = "picture_file_image.png";
  RuntimeServices saved;
  PictureHost host;
};

TEST_F(ImageLookup, AnEmbeddedImageLoadsOnceWithoutAFileOfItsName) {
  // With no such file beside the module, the image can only come from the embedded resource.
  ASSERT_FALSE(std::filesystem::exists(besideModule(host.effect->dataFileNames.at(1))));
  const ImageRecord& first = host.effect->getImage(1);
  EXPECT_EQ(first.width, 280.0);
  EXPECT_EQ(first.height, 400.0);
  // The pointer is copied out before the second lookup; finding the same one again shows that the
  // bitmap was not loaded anew.
  PluxBitmap* const bitmap = first.bitmap;
  EXPECT_EQ(host.effect->getImage(1).bitmap, bitmap);
  EXPECT_EQ(log(), "");
}

TEST_F(ImageLookup, AnIndexWithoutAResourceLoadsTheFileNextToTheModule) {
  writeFileImage();
  host.effect->dataFileNames[20] = kFileImage;
  const ImageRecord& image = host.effect->getImage(20);
  EXPECT_EQ(image.width, 99.0);
  EXPECT_EQ(image.height, 99.0);
  EXPECT_EQ(log(), "");
}

TEST_F(ImageLookup, AnImageFoundNowhereIsLoggedOnceAndNotRetried) {
  host.effect->dataFileNames[20] = "picture_missing.png";
  const ImageRecord& image = host.effect->getImage(20);
  EXPECT_EQ(image.width, 0.0);
  EXPECT_EQ(image.height, 0.0);
  // A file that appears later is not looked for again.
  writeFileImage();
  // Even a new name with a file behind it changes nothing, because the failed attempt has settled
  // index 20.
  host.effect->dataFileNames[20] = kFileImage;
  EXPECT_EQ(host.effect->getImage(20).width, 0.0);
  // Comparing the whole log proves there is one line, naming the first file, and that the second
  // lookup added none.
  EXPECT_EQ(log(), "Unable to load: " + getDataFilePath("picture_missing.png") + "\n");
}

// Unlike a failed load, a lookup of an index without a name does not settle it: 21 gives no bitmap
// first, then the 99-pixel image once named.
TEST_F(ImageLookup, ANameDeclaredLaterLoadsAtTheNextLookup) {
  EXPECT_EQ(host.effect->getImage(21).bitmap, nullptr);
  writeFileImage();
  host.effect->dataFileNames[21] = kFileImage;
  EXPECT_EQ(host.effect->getImage(21).width, 99.0);
}
}  // namespace
