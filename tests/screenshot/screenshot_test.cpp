// The editor on screen: vsthost.exe opens the pattern plug-in's editor in a
// real window under Wine, saves a screenshot and clicks into it; the same
// picture rendered headless through cairo must agree with it wherever the
// kit's pixel rules fix a pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "adapter/cplux.h"
#include "platform/gui/aeffguieditor.h"
#include "platform/gui/cframe.h"
#include "platform/gui/offscreen_render.h"
#include "tests/screenshot/pattern_picture.h"
#include "tests/screenshot/picture_checks.h"
#include "tests/support/host_runner.h"
#include "tests/support/recording_host.h"

namespace {

// Why the Wine run cannot happen here; empty when it can.
std::string noWineRun() {
  // Returns the first unmet condition. Tests ask this before calling wineRun(), which would
  // otherwise start a host that cannot work and keep the failed result for the tests after it.
  const HostRunner& host = HostRunner::get();
  if (!host.underWine()) return "PQ_WINE is not set";
  if (!host.missing().empty()) return host.missing();
  if (environmentValue("PQ_MODULE_PATTERN").empty()) return "PQ_MODULE_PATTERN is not set";
  if (environmentValue("DISPLAY").empty()) return "no X display (run under xvfb-run)";
  return "";
}

// What one host run leaves behind: its exit code and printed values, and the screenshot. The
// picture can be empty, so tests check that before reading pixels.
struct WineRun {
  HostOutput out;
  Picture shot;
};

// The host runs once, at the first call, and the tests share the result. A failed run is kept as
// well and is not tried again.
const WineRun& wineRun() {
  static const WineRun run = [] {
    const HostRunner& host = HostRunner::get();
    const std::string shot = host.workPath("pattern.bmp");
    // A picture left from an earlier run could otherwise pass for this one if the host saved none.
    std::remove(shot.c_str());
    WineRun result;
    // The order of the commands matters. The editor idles before the shot so that it can paint,
    // and again after the click so that the events can arrive. The values are read before anything
    // is closed. The indices 0 to 8 are those of PatternParameter, ending with kDraws.
    result.out =
        host.run({}, environmentValue("PQ_MODULE_PATTERN"),
                 {"open", "resume", "editor-open", "editor-idle=10,60", "editor-shot=" + shot,
                  "editor-click=37,45", "editor-idle=3,60", "get=0", "get=1", "get=2", "get=3",
                  "get=4", "get=5", "get=6", "get=7", "get=8", "editor-close", "close"});
    result.shot = readBmp(shot);
    return result;
  }();
  return run;
}

// The plug-in's editor opened without a window and painted by the cairo backend.
Picture cairoPicture() {
  // Stays empty when the plug-in, its editor or its frame is missing; the size check in
  // expectFixedPixels then reports it.
  Picture picture;
  RecordingHost host;
  CPlux* plux = createPatternPlugin(RecordingHost::callback);
  if (!plux) return picture;
  AEffect* effect = Plux_GetAEffect(plux);
  // Opened directly: the Linux module offers its editor to no host.
  auto* editor = static_cast<AEffGUIEditor*>(plux->getEditor());
  if (editor) editor->open(nullptr);
  if (editor && editor->getFrame()) {
    const CBitmapPixels image = renderToImage(*editor->getFrame());
    picture.width = image.width;
    picture.height = image.height;
    // Drops the alpha byte, so 0xff102030 becomes 0x102030 and compares with the 0xRRGGBB
    // constants.
    for (const std::uint32_t argb : image.argb) picture.rgb.push_back(argb & 0xffffff);
  }
  // The pixels are copied out by now. The editor is closed before the effect, and none of the
  // pointers is used after effClose.
  effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0);
  effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
  return picture;
}

void expectFixedPixels(const Picture& picture, const char* which) {
  // A failed ASSERT leaves only this helper, so no pixel is looked up in a picture of the wrong
  // size, but the calling test goes on and has to check for an empty picture itself.
  ASSERT_EQ(picture.width, kPatternWidth) << which;
  ASSERT_EQ(picture.height, kPatternHeight) << which;
  for (const FixedPixel& p : fixedPixels())
    EXPECT_EQ(picture.at(p.x, p.y), p.rgb) << which << " at " << p.x << "," << p.y;
}

// Glyph pixels depend on the font and its renderer, so none is fixed. The box of 80 by 20 needs
// more than 20 pixels of ink, and the area around it must be pure background.
void expectTextInItsBoxOnly(const Picture& picture, const char* which) {
  EXPECT_GT(inkInside(picture, kTextBox), 20) << which;
  EXPECT_EQ(strayInk(picture, kTextSurround, &kTextBox), 0) << which;
  EXPECT_EQ(strayInk(picture, kEmptyTextSurround, nullptr), 0) << which;
}

TEST(Screenshot, TheCairoPictureHasThePixelsTheRulesFix) {
  const Picture picture = cairoPicture();
  expectFixedPixels(picture, "cairo");
  if (!picture.empty()) expectTextInItsBoxOnly(picture, "cairo");
}

TEST(Screenshot, TheEditorWindowUnderWineShowsThePattern) {
  // The skip returns from the test, so Wine is not started.
  if (!noWineRun().empty()) GTEST_SKIP() << noWineRun();
  const WineRun& run = wineRun();
  // Without a clean exit the values and the picture below mean nothing, so the test stops here and
  // prints the host's output.
  ASSERT_EQ(run.out.exitCode, 0) << run.out.dump();
  EXPECT_EQ(run.out.value("editor.window"), "160x120");
  EXPECT_EQ(run.out.value("editor.open"), "1");
  expectFixedPixels(run.shot, "screenshot");
  if (!run.shot.empty()) expectTextInItsBoxOnly(run.shot, "screenshot");
  // Value 8 is kDraws. How often a window repaints is not fixed, hence at least one. A missing
  // value reads as 0 and fails as well.
  EXPECT_GE(std::atof(run.out.value("param.8.value").c_str()), 1.0) << "no paint reached onDraw";
}

TEST(Screenshot, BothBackendsAgreeWhereTheRulesFixThePixels) {
  if (!noWineRun().empty()) GTEST_SKIP() << noWineRun();
  const Picture shot = wineRun().shot;
  const Picture rendered = cairoPicture();
  // An empty screenshot would have no pixels to compare; with equal sizes as well, each fixed
  // point lies inside both pictures or outside both.
  ASSERT_FALSE(shot.empty());
  ASSERT_EQ(shot.width, rendered.width);
  ASSERT_EQ(shot.height, rendered.height);
  for (const FixedPixel& p : fixedPixels())
    EXPECT_EQ(shot.at(p.x, p.y), rendered.at(p.x, p.y)) << p.x << "," << p.y;
  // The bitmap's half-transparent red: blended alike, give or take rounding.
  const auto channel = [](std::uint32_t rgb, int shift) { return int((rgb >> shift) & 0xff); };
  // The shifts pick red, green and blue in turn. Point (104, 63) is pixel (4, 3) of the bitmap,
  // which fixedPixels() leaves out because its colour comes from blending. Each channel may differ
  // by up to 2.
  for (const int shift : {16, 8, 0})
    EXPECT_NEAR(channel(shot.at(104, 63), shift), channel(rendered.at(104, 63), shift), 2);
}

TEST(Screenshot, AClickReachesMouseDownAndItsReleaseMouseUp) {
  if (!noWineRun().empty()) GTEST_SKIP() << noWineRun();
  const HostOutput& out = wineRun().out;
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("editor.click"), "37,45");
  // Builds the name the host prints a value under: kUpX is 5, so it looks up param.5.value.
  const auto parameter = [&](PatternParameter index) {
    return out.value("param." + std::to_string(index) + ".value");
  };
  // Values come back as text and are compared as text. The shared run clicks once, so each count
  // must be exactly 1.
  EXPECT_EQ(parameter(kDownCount), "1") << out.dump();
  EXPECT_EQ(parameter(kDownX), "37");
  EXPECT_EQ(parameter(kDownY), "45");
  EXPECT_EQ(parameter(kDownButtons), "2");  // the left button's bit
  EXPECT_EQ(parameter(kUpCount), "1");
  EXPECT_EQ(parameter(kUpX), "37");
  EXPECT_EQ(parameter(kUpY), "45");
  // The release reports the button that was let go, with the same bit as the press, not an empty
  // mask.
  EXPECT_EQ(parameter(kUpButtons), "2");
}

}  // namespace
