// The product's editor in a real window: vsthost.exe loads quentarophonics.dll
// under Wine, opens the editor, idles it while audio runs, takes screenshots
// and clicks a button as a user would, with the button held across paints.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/picture/picture_host.h"

namespace {
constexpr int kSkipped = 77;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool exists(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

std::string quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct Run {
  std::string wine = environment("PQ_WINE");
  std::string host = environment("PQ_VSTHOST");
  std::string product = environment("PQ_PRODUCT");
  std::string work = environment("PQ_WORKDIR");

  std::string missing() const {
    for (const std::string* path : {&wine, &host, &product})
      if (!exists(*path)) return "not there: " + (path->empty() ? "(unset)" : *path);
    if (environment("DISPLAY").empty()) return "no X display (run under xvfb-run)";
    if (work.empty()) return "PQ_WORKDIR is not set";
    return "";
  }
  std::string path(const std::string& name) const { return work + "/" + name; }

  // The host's "key: value" lines.
  std::vector<std::string> operator()(const std::vector<std::string>& actions) const {
    std::string command = quoted(wine) + " " + quoted(host) + " " + quoted(product);
    for (const auto& action : actions) command += " " + quoted(action);
    command += " 2>" + quoted(path("stderr.txt"));
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      std::string line(buffer);
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      lines.push_back(line);
    }
    pclose(pipe);
    return lines;
  }
};

const Run& run() {
  static const Run r;
  return r;
}

std::vector<std::string> valuesOf(const std::vector<std::string>& lines, const std::string& key) {
  std::vector<std::string> found;
  for (const auto& line : lines)
    if (line.rfind(key + ": ", 0) == 0) found.push_back(line.substr(key.size() + 2));
  return found;
}

// The 24-bit bottom-up BMP that vsthost writes, as ARGB pixels.
CBitmapPixels readBmp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
  CBitmapPixels image;
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return image;
  const auto read32 = [&](std::size_t at) {
    return static_cast<int>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                            bytes[at + 3] << 24);
  };
  const int width = read32(18);
  const int height = read32(22);
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (width <= 0 || height <= 0 || bytes.size() < 54 + row * static_cast<std::size_t>(height))
    return image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = 54 + (height - 1 - y) * row + static_cast<std::size_t>(x) * 3;
      image.argb.push_back(0xff000000u | bytes[at + 2] << 16 | bytes[at + 1] << 8 | bytes[at]);
    }
  }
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
    if (!run().missing().empty()) GTEST_SKIP() << run().missing();
    mkdir(run().work.c_str(), 0755);
  }
};

TEST_F(ProductEditor, IdlingWhileAudioRunsShowsThePicture) {
  const std::string shot = run().path("editor.bmp");
  std::remove(shot.c_str());
  const auto out = run()({"open", "rate=44100", "block=512", "resume", "editor-open",
                          "editor-idle=120,60,audio", "editor-shot=" + shot, "editor-close"});
  ASSERT_EQ(valuesOf(out, "editor.window"), std::vector<std::string>{"300x400"});
  ASSERT_EQ(valuesOf(out, "editor.open"), std::vector<std::string>{"1"});
  const CBitmapPixels image = readBmp(shot);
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
  const std::string shot = run().path("clicked.bmp");
  std::remove(shot.c_str());
  const auto out = run()({"open", "rate=44100", "resume", "editor-open", "editor-idle=10,60",
                          "get=0", "editor-press=50,10", "editor-idle=5,60", "get=0",
                          "editor-release=50,10", "editor-idle=5,60", "editor-shot=" + shot,
                          "get=1"});
  EXPECT_EQ(valuesOf(out, "param.0.value"), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(valuesOf(out, "param.1.value"), std::vector<std::string>{"0"});
  const CBitmapPixels image = readBmp(shot);
  ASSERT_EQ(image.width, 300);
  EXPECT_LT(areaDifferences(image, embeddedImage(3), 3, 0, 4, 2, 100, 18), 10);
}
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!run().missing().empty()) {
    std::printf("skipped: %s\n", run().missing().c_str());
    return kSkipped;
  }
  return RUN_ALL_TESTS();
}
