// The editor picture on pixels: the product's drawing section painted on the
// kit's windowless frame, opened and driven as a host drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/gui/guitypes.h"
#include "tests/picture/picture_host.h"

namespace {
constexpr std::uint32_t kBarColour = 0xff00007fu;  // (0, 0, 0.5) opaque
constexpr int kQuietRow = 365;  // below the meters, above the bypass button

class EditorPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(host.aeffect, nullptr);
    ASSERT_TRUE(host.openEditor());
  }
  // The frame's own colour, which shows where the picture paints nothing.
  std::uint32_t background() const { return host.at(5, kQuietRow); }
  void paintTimes(int drawings) {
    for (int i = 0; i < drawings; ++i) host.paint();
  }

  PictureHost host;
};

// A channel of under covered by colour at opacity alpha (0..255), within one
// step of rounding.
void expectBlend(std::uint32_t actual, std::uint32_t under, std::uint32_t colour, int alpha,
                 const char* where) {
  const auto mix = [alpha](int u, int c) { return (u * (255 - alpha) + c * alpha) / 255.0; };
  EXPECT_NEAR(red(actual), mix(red(under), red(colour)), 1.0) << where;
  EXPECT_NEAR(green(actual), mix(green(under), green(colour)), 1.0) << where;
  EXPECT_NEAR(blue(actual), mix(blue(under), blue(colour)), 1.0) << where;
}

TEST_F(EditorPicture, ThePhotographCoversXTenTo290) {
  host.paint();
  const CBitmapPixels& photograph = embeddedImage(1);
  ASSERT_EQ(photograph.width, 280);
  ASSERT_EQ(photograph.height, 400);
  EXPECT_EQ(rowDifferences(host.image, photograph, 10, 0, kQuietRow, 10, 290), 0);
  ASSERT_NE(rgb(photograph.at(0, kQuietRow)), rgb(background()));
  ASSERT_NE(rgb(photograph.at(279, kQuietRow)), rgb(background()));
  EXPECT_EQ(host.at(9, kQuietRow), background());
  EXPECT_EQ(host.at(290, kQuietRow), background());
}

TEST_F(EditorPicture, TheFirstDrawingVeilsTheLogoAtFullOpacity) {
  host.paint();
  EXPECT_DOUBLE_EQ(host.effect->picture.veilAlpha, 0.4);
  const CBitmapPixels& logo = embeddedImage(0);
  ASSERT_EQ(logo.width, 99);
  for (const auto& [x, y] : {std::pair{0, 0}, {49, 49}, {98, 98}, {20, 70}})
    expectBlend(host.at(97 + x, 105 + y), logo.at(x, y), 0, 102, "logo");
  // The veil is one pixel wider and taller than the logo.
  expectBlend(host.at(196, 150), embeddedImage(1).at(186, 150), 0, 102, "veil's last column");
  EXPECT_EQ(rgb(host.at(197, 150)), rgb(embeddedImage(1).at(187, 150)));
}

TEST_F(EditorPicture, HalfATurnLaterTheLogoShowsUnveiled) {
  paintTimes(46);
  const CBitmapPixels& logo = embeddedImage(0);
  EXPECT_EQ(rowDifferences(host.image, logo, 97, 105, 150, 97, 196), 0);
}

TEST_F(EditorPicture, ThePhaseWrapsOnThe90thDrawing) {
  paintTimes(89);
  EXPECT_NEAR(host.effect->picture.veilPhase, 89 * 0.07, 1e-9);
  host.paint();
  EXPECT_NEAR(host.effect->picture.veilPhase, 90 * 0.07 - 2 * 3.141592653589793, 1e-9);
}

struct BarPoint {
  int x;
  int y;
};
constexpr BarPoint kBarInsides[] = {{2, 51}, {2, 349}, {7, 200}, {292, 51}, {297, 349}, {297, 200}};

TEST_F(EditorPicture, BeforeAnyAudioTheFourBarsAreFull) {
  host.paint();
  for (const BarPoint p : kBarInsides) EXPECT_EQ(host.at(p.x, p.y), kBarColour) << p.x << "," << p.y;
  for (const int x : {2, 7, 292, 297}) {
    EXPECT_EQ(host.at(x, 45), background()) << x;
    EXPECT_EQ(host.at(x, 351), background()) << x;
  }
}

TEST_F(EditorPicture, AfterSilenceTheBarsAreEmpty) {
  host.processSilence(64);
  host.paint();
  for (const BarPoint p : kBarInsides) EXPECT_EQ(host.at(p.x, p.y), background()) << p.x << "," << p.y;
}

TEST_F(EditorPicture, ALevelAboveFullScaleRisesAboveTheFrame) {
  host.effect->chain.inputLevelLeft = 1.0;
  host.effect->chain.outputLevelRight = 1.0;
  host.paint();
  EXPECT_EQ(host.at(2, 43), kBarColour);
  EXPECT_EQ(host.at(2, 42), background());
  EXPECT_EQ(host.at(297, 43), kBarColour);
  EXPECT_EQ(host.at(297, 42), background());
  EXPECT_EQ(host.at(7, 45), background());  // the other channels stay at 0
}

struct ButtonImage {
  std::int32_t slider;
  double value;
  std::int32_t image;
};

// Each button's image lies 3 pixels right of its box; rows away from the
// border and the version text are compared.
void expectButton(const PictureHost& host, const ButtonImage& c) {
  const int top = c.slider == kBypassSlider ? 380 : 0;
  const int left = 3 + 100 * (c.slider == kBypassSlider ? 0 : c.slider - 1);
  const int right = c.slider == kBypassSlider ? 100 : std::min(left + 100, 299);
  const CBitmapPixels& image = embeddedImage(c.image);
  ASSERT_EQ(image.width, 100);
  EXPECT_EQ(rowDifferences(host.image, image, left, top, top + 10, left, right), 0)
      << "slider " << c.slider << " at " << c.value << " should show image " << c.image;
}

TEST_F(EditorPicture, EachButtonShowsTheImageOfItsSlidersValue) {
  const ButtonImage cases[][4] = {
      {{1, 0.0, 2}, {2, 0.0, 4}, {3, 0.0, 6}, {4, 0.0, 9}},
      {{1, 1.0, 3}, {2, 1.0, 5}, {3, 1.0, 7}, {4, 1.0, 8}},
      {{1, 0.5, 3}, {2, 2.0, 5}, {3, -1.0, 7}, {4, 0.5, 8}},
      {{1, 0.000001, 2}, {2, 0.000001, 4}, {3, 0.000001, 6}, {4, 0.000001, 9}},
  };
  for (const auto& row : cases) {
    for (const ButtonImage& c : row) host.effect->sliderValue(c.slider) = c.value;
    host.paint();
    for (const ButtonImage& c : row) expectButton(host, c);
  }
  for (const int even : {2, 4, 6, 8})
    ASSERT_GT(rowDifferences(embeddedImage(even), embeddedImage(even + 1), 0, 0, 10, 0, 100), 0);
}

// The version text is the only thing in the picture that these variables
// change, so what changes with them shows where it stands.
TEST_F(EditorPicture, TheVersionTextStandsFromX102Y385) {
  const CBitmapPixels shown = host.paint();
  host.effect->picture.veilPhase = 0.0;  // the same veil as the first drawing
  host.effect->strings[10001] = "";
  host.effect->versionNumber = 7.0;
  const CBitmapPixels changed = host.paint();
  int differences = 0;
  int leftmost = 300;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 300; ++x) {
      if (shown.at(x, y) == changed.at(x, y)) continue;
      ++differences;
      leftmost = std::min(leftmost, x);
      EXPECT_TRUE(x >= 102 && y >= 385 && y < 399) << x << "," << y;
    }
  }
  EXPECT_GT(differences, 20);
  EXPECT_LE(leftmost, 104);
}

TEST_F(EditorPicture, TheBorderLiesOnTheOuterRowsAndColumns) {
  host.paint();
  const std::uint32_t blue = 0x0000ffu;
  const CBitmapPixels& photograph = embeddedImage(1);
  expectBlend(host.at(0, kQuietRow), background(), blue, 127, "left");
  expectBlend(host.at(299, kQuietRow), background(), blue, 127, "right");
  expectBlend(host.at(150, 399), photograph.at(140, 399), blue, 127, "bottom");
  expectBlend(host.at(150, 0), embeddedImage(4).at(47, 0), blue, 127, "top");
  EXPECT_EQ(host.at(1, kQuietRow), background());
  EXPECT_EQ(host.at(298, kQuietRow), background());
  EXPECT_EQ(rgb(host.at(150, 398)), rgb(photograph.at(140, 398)));
  EXPECT_EQ(rgb(host.at(150, 1)), rgb(embeddedImage(4).at(47, 1)));
}
}  // namespace
