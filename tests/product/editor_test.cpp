// The product's editor in a real window of the host (the Windows host under
// Wine has one), opened and closed the way careless hosts do it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/product/product_runs.h"

namespace {

using product::host;

std::string noWindow() {
  if (!host().underWine()) return "the Linux host has no editor window";
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "no X display (run under xvfb-run)";
  return "";
}

// Width, height and the distinct colours of the 24-bit BMP vsthost writes.
struct Picture {
  int width = 0;
  int height = 0;
  std::set<unsigned> colours;
};

Picture readPicture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> b{std::istreambuf_iterator<char>(file), {}};
  Picture picture;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return picture;
  auto read32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24; };
  picture.width = read32(18);
  picture.height = read32(22);
  std::size_t row = (static_cast<std::size_t>(picture.width) * 3 + 3) & ~std::size_t{3};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      std::size_t at = 54 + y * row + static_cast<std::size_t>(x) * 3;
      if (at + 2 < b.size()) picture.colours.insert(b[at + 2] << 16 | b[at + 1] << 8 | b[at]);
    }
  }
  return picture;
}

TEST(ProductEditor, TheLinuxHostSaysUnsupported) {
  if (host().underWine()) GTEST_SKIP() << "the Windows host has a window";
  HostOutput out = host().run(Module::recording, {"open", "resume", "editor-open", "editor-close"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.values("editor"), std::vector<std::string>(2, "unsupported"));
}

TEST(ProductEditor, OpensAtItsSizeAndPaintsWhileAudioRuns) {
  if (!noWindow().empty()) GTEST_SKIP() << noWindow();
  std::string shot = host().workPath("editor.bmp");
  std::remove(shot.c_str());
  HostOutput out = host().run(Module::recording,
                              {"open", "rate=44100", "block=512", "resume", "editor-open",
                               "editor-idle=20,60,audio", "editor-shot=" + shot, "editor-close"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("editor.window"), "300x400");
  EXPECT_EQ(out.value("editor.open"), "1");
  Picture picture = readPicture(shot);
  EXPECT_EQ(picture.width, 300);
  EXPECT_EQ(picture.height, 400);
  // A photograph, a logo and buttons: far more than the host's one background colour.
  EXPECT_GT(picture.colours.size(), 100u);
  EXPECT_EQ(picture.colours.count(0x204060u), 0u);
}

TEST(ProductEditor, UnpairedOpenAndCloseCallsAreSurvived) {
  if (!noWindow().empty()) GTEST_SKIP() << noWindow();
  const std::vector<std::vector<std::string>> sequences = {
      {"editor-open", "editor-open", "editor-idle=5,15", "editor-close", "editor-close"},
      {"editor-close", "editor-open", "editor-idle=3,60", "editor-close"},
      {"editor-open", "editor-idle=5,60,audio", "close"},
      {"editor-open", "editor-close", "editor-close", "editor-open", "editor-idle=3,15"},
  };
  for (const auto& actions : sequences) {
    HostOutput out = host().run(Module::recording, product::joined({"open", "resume"}, actions));
    std::string label;
    for (const auto& a : actions) label += a + " ";
    EXPECT_EQ(out.exitCode, 0) << label << "\n" << out.dump();
    EXPECT_EQ(out.value("close"), "1") << label;
    EXPECT_EQ(out.value("error"), "") << label;
  }
}

}  // namespace
