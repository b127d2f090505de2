// The product's editor in a real window of the host (the Windows host under
// Wine has one), opened and closed the way careless hosts do it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tests/support/bmp_pixels.h"
#include "tests/product/product_runs.h"

namespace {

using product::host;

std::string noWindow() {
  if (!host().underWine()) return "the Linux host has no editor window";
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "no X display (run under xvfb-run)";
  return "";
}

// The Linux module draws into no window of its host: it offers no editor, and
// a host that asks anyway gets 0, so it falls back to its own controls.
TEST(ProductEditor, TheLinuxModuleOffersNoEditorAndOpensNone) {
  if (host().underWine()) GTEST_SKIP() << "the Windows module has its editor window";
  HostOutput out =
      host().run(Module::recording, {"open", "resume", "info", "editor-open", "editor-close"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("flags.names"), "CanReplacing,ProgramChunks,CanDoubleReplacing");
  EXPECT_EQ(out.value("editor.open"), "0");
  EXPECT_EQ(out.values("editor"), std::vector<std::string>(2, "unsupported"));
  EXPECT_FALSE(out.has("editor.close"));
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
  const Picture picture = readBmp(shot);
  EXPECT_EQ(picture.width, 300);
  EXPECT_EQ(picture.height, 400);
  const std::set<std::uint32_t> colours(picture.rgb.begin(), picture.rgb.end());
  // A photograph, a logo and buttons: far more than the host's one background colour.
  EXPECT_GT(colours.size(), 100u);
  EXPECT_EQ(colours.count(0x204060u), 0u);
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
