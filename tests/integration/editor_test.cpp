// The editor in a real window of the host: only the Windows host has one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/bmp_pixels.h"
#include "tests/support/host_runner.h"

namespace {

const HostRunner& host() { return HostRunner::get(); }

bool haveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// Why a window cannot be opened here; empty when it can.
std::string noWindow() {
  if (!host().underWine()) return "the Linux host has no editor window";
  if (!haveDisplay()) return "no X display (run under xvfb-run)";
  return "";
}

// The Linux host has no window; asked without one, the Linux module, which
// offers no editor, opens none.
TEST(Editor, TheLinuxHostSaysUnsupportedAndTheModuleOpensNothing) {
  if (host().underWine()) GTEST_SKIP() << "the Windows host has a window";
  HostOutput out = host().run(Module::recording,
                              {"open", "editor-open", "editor-idle=3", "editor-close"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.values("editor"), std::vector<std::string>(3, "unsupported"));
  EXPECT_EQ(out.value("editor.open"), "0");
  EXPECT_FALSE(out.has("editor.close"));
}

TEST(Editor, OpensInAWindowOfItsSizeAndIsPictured) {
  if (!noWindow().empty()) GTEST_SKIP() << noWindow();
  std::string shot = host().workPath("editor.bmp");
  std::remove(shot.c_str());
  HostOutput out = host().run(Module::recording,
                              {"open", "resume", "editor-open", "editor-idle=10,60,audio",
                               "editor-shot=" + shot, "editor-close"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("editor.window"), "200x100");
  EXPECT_EQ(out.value("editor.open"), "1");
  Picture picture = readBmp(shot);
  ASSERT_EQ(picture.width, 200);
  ASSERT_EQ(picture.height, 100);
  // The module paints its whole editor one colour; the host's own background is
  // 0x204060, so a corner of that colour means the editor did not cover the window.
  for (auto [x, y] : {std::pair{0, 0}, {10, 10}, {199, 99}, {100, 50}})
    EXPECT_EQ(picture.at(x, y), 0xc82828u) << x << "," << y;
}

TEST(Editor, UnpairedOpenAndCloseCallsAreSurvived) {
  if (!noWindow().empty()) GTEST_SKIP() << noWindow();
  const std::vector<std::vector<std::string>> sequences = {
      {"editor-close", "editor-open", "editor-close"},
      {"editor-open", "editor-open", "editor-idle=5,15", "editor-close", "editor-close"},
      {"editor-open", "editor-idle=3,15", "close"},
      {"editor-open", "editor-close", "editor-close", "editor-open"},
  };
  for (const auto& actions : sequences) {
    std::vector<std::string> all = {"open", "resume"};
    all.insert(all.end(), actions.begin(), actions.end());
    HostOutput out = host().run(Module::recording, all);
    EXPECT_EQ(out.exitCode, 0) << out.dump();
    EXPECT_EQ(out.value("close"), "1") << out.dump();
  }
}

TEST(Editor, IdleReachesTheEditorAndAClickReachesItsWindow) {
  if (!noWindow().empty()) GTEST_SKIP() << noWindow();
  HostOutput out = host().run(Module::recording,
                              {"open", "resume", "editor-open", "editor-idle=5,60",
                               "editor-click=20,30", "editor-idle=2,60", "get=20", "get=21"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("editor.click"), "20,30");
  EXPECT_EQ(out.value("param.20.value"), "1");
  EXPECT_EQ(out.value("param.21.value"), "7");
}

}  // namespace
