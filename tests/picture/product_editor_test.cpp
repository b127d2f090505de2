// The product's editor in a real window: vsthost.exe loads quentarophonics.dll
// under Wine, opens the editor, idles it while audio runs, takes screenshots
// and clicks a button as a user would, with the button held across paints.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/bmp_pixels.h"
#include "tests/support/host_runner.h"
#include "tests/picture/picture_host.h"

namespace {
constexpr int kSkipped = 77;

// The runner's module (PQ_MODULE) is the product here, as in the product tests.
const HostRunner& host() { return HostRunner::get(); }

// Why the editor cannot be shown here; empty when it can. Only the Windows
// host has an editor window, and it needs an X display.
std::string noWindow() {
  if (!host().missing().empty()) return host().missing();
  if (!host().underWine()) return "PQ_WINE is not set";
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "no X display (run under xvfb-run)";
  return "";
}

// The host's screenshot as the kit's opaque ARGB pixels, to be compared with
// the embedded images.
CBitmapPixels readShot(const std::string& path) {
  const Picture shot = readBmp(path);
  CBitmapPixels image;
  image.width = shot.width;
  image.height = shot.height;
  for (const std::uint32_t rgb : shot.rgb) image.argb.push_back(0xff000000u | rgb);
  return image;
}

// Pixels of the area that differ from the source by more than a rounding step
// in some channel: GDI+ and cairo decode the same PNG, but need not agree to
// the last bit.
int areaDifferences(const CBitmapPixels& shot, const CBitmapPixels& source, int atX, int atY,
                    int left, int top, int right, int bottom) {
  int differences = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint32_t a = shot.at(x, y);
      const std::uint32_t b = source.at(x - atX, y - atY);
      differences += std::abs(red(a) - red(b)) > 2 || std::abs(green(a) - green(b)) > 2 ||
                     std::abs(blue(a) - blue(b)) > 2;
    }
  }
  return differences;
}

class ProductEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!noWindow().empty()) GTEST_SKIP() << noWindow();
  }
};

TEST_F(ProductEditor, IdlingWhileAudioRunsShowsThePicture) {
  const std::string shot = host().workPath("editor.bmp");
  std::remove(shot.c_str());
  const HostOutput out = host().run(Module::recording,
                                    {"open", "rate=44100", "block=512", "resume", "editor-open",
                                     "editor-idle=120,60,audio", "editor-shot=" + shot,
                                     "editor-close"});
  ASSERT_EQ(out.values("editor.window"), std::vector<std::string>{"300x400"}) << out.dump();
  ASSERT_EQ(out.values("editor.open"), std::vector<std::string>{"1"}) << out.dump();
  const CBitmapPixels image = readShot(shot);
  ASSERT_EQ(image.width, 300);
  ASSERT_EQ(image.height, 400);
  // The photograph, away from the meters, the logo and the buttons.
  EXPECT_LT(areaDifferences(image, embeddedImage(1), 10, 0, 10, 360, 290, 375), 20);
  // The three stage buttons with their stages on, and the bypass off.
  EXPECT_LT(areaDifferences(image, embeddedImage(2), 3, 0, 4, 2, 100, 18), 10);
  EXPECT_LT(areaDifferences(image, embeddedImage(4), 103, 0, 104, 2, 200, 18), 10);
  EXPECT_LT(areaDifferences(image, embeddedImage(6), 203, 0, 204, 2, 298, 18), 10);
  EXPECT_LT(areaDifferences(image, embeddedImage(9), 3, 380, 4, 382, 100, 398), 10);
  // The host plays a quiet sine: the input bars stand low, the levelled
  // output's high, and above each the editor's dark background shows.
  const std::uint32_t bar = 0xff00007fu;
  EXPECT_EQ(image.at(2, 340), bar);
  EXPECT_EQ(image.at(7, 340), bar);
  EXPECT_NE(image.at(2, 100), bar);
  EXPECT_EQ(image.at(292, 340), bar);
  EXPECT_EQ(image.at(297, 340), bar);
}

TEST_F(ProductEditor, AHeldClickOnPreCompressionSwitchesItOff) {
  const std::string shot = host().workPath("clicked.bmp");
  std::remove(shot.c_str());
  const HostOutput out = host().run(
      Module::recording, {"open", "rate=44100", "resume", "editor-open", "editor-idle=10,60",
                          "get=0", "editor-press=50,10", "editor-idle=5,60", "get=0",
                          "editor-release=50,10", "editor-idle=5,60", "editor-shot=" + shot,
                          "get=1"});
  EXPECT_EQ(out.values("param.0.value"), (std::vector<std::string>{"0", "1"})) << out.dump();
  EXPECT_EQ(out.values("param.1.value"), std::vector<std::string>{"0"});
  const CBitmapPixels image = readShot(shot);
  ASSERT_EQ(image.width, 300);
  EXPECT_LT(areaDifferences(image, embeddedImage(3), 3, 0, 4, 2, 100, 18), 10);
}
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!noWindow().empty()) {
    std::printf("skipped: %s\n", noWindow().c_str());
    return kSkipped;
  }
  return RUN_ALL_TESTS();
}
