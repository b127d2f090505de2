// The drawing services inside real drawings on the kit's frame: each test
// replaces the drawing section with a short script and reads the pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "adapter/cplux.h"
#include "adapter/plux.h"
#include "platform/gui/cdrawcontext.h"
#include "tests/picture/picture_host.h"
#include "tests/picture/scripted_effect.h"

namespace {
constexpr std::uint32_t kBlack = 0xff000000u;
constexpr std::uint32_t kWhite = 0xffffffffu;

class DrawingServices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(host.aeffect, nullptr);
    effect = dynamic_cast<ScriptedEffect*>(host.effect);
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(host.openEditor());
  }
  // A drawing on opaque black: the prologue, the editor's font, then body.
  const CBitmapPixels& draw(const std::function<void(ScriptedEffect&)>& body) {
    effect->script = [&body](ScriptedEffect& e) {
      e.drawPrologue();
      e.drawRectTo(300, 400);
      e.penX = e.penY = 0;
      e.selectFont(0, "Courier New", 13);
      body(e);
    };
    host.paint();
    effect->script = nullptr;
    return host.image;
  }
  static void white(ScriptedEffect& e) {
    e.drawing.colorRed = e.drawing.colorGreen = e.drawing.colorBlue = e.drawing.colorAlpha = 1.0;
  }
  // Pixels that are not black, and the box around them.
  struct Marks {
    int count = 0;
    int left = 300, top = 400, right = -1, bottom = -1;
  };
  Marks marks() const {
    Marks m;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 300; ++x)
        if (host.at(x, y) != kBlack) {
          ++m.count;
          m.left = std::min(m.left, x);
          m.top = std::min(m.top, y);
          m.right = std::max(m.right, x);
          m.bottom = std::max(m.bottom, y);
        }
    return m;
  }

  PictureHost host;
  ScriptedEffect* effect = nullptr;
};

TEST_F(DrawingServices, ColourChannelsBecomeClampedBytes) {
  const struct {
    double value;
    int byte;
  } cases[] = {{0.5, 127}, {1.0, 255}, {1.2, 255}, {-0.1, 0}, {0.0, 0}, {0.1, 25}};
  draw([&](ScriptedEffect& e) {
    double x = 0;
    for (const auto& c : cases) {
      e.drawing.colorRed = c.value;
      e.drawing.colorGreen = 1.0 - c.value;
      e.drawing.colorBlue = 0.0;
      e.drawing.colorAlpha = 1.0;
      e.fillRect(x, 0, 10, 10);
      x += 10;
    }
  });
  int x = 5;
  for (const auto& c : cases) {
    EXPECT_EQ(red(host.at(x, 5)), c.byte) << c.value;
    x += 10;
  }
}

TEST_F(DrawingServices, AFillWithANegativeHeightRisesFromItsFlooredCorner) {
  draw([](ScriptedEffect& e) {
    white(e);
    e.fillRect(0.7, 10.2, 5, -3);
  });
  const Marks m = marks();
  EXPECT_EQ(m.count, 5 * 3);
  EXPECT_EQ(m.left, 0);
  EXPECT_EQ(m.top, 7);
  EXPECT_EQ(m.right, 4);
  EXPECT_EQ(m.bottom, 9);
  EXPECT_DOUBLE_EQ(effect->penX, 5.7);
  EXPECT_DOUBLE_EQ(effect->penY, 7.2);
}

TEST_F(DrawingServices, AFillOfNoHeightDrawsNothing) {
  draw([](ScriptedEffect& e) {
    white(e);
    e.fillRect(20, 351, 5, 0);
  });
  EXPECT_EQ(marks().count, 0);
}

TEST_F(DrawingServices, TextOverTwoLinesStartsBothAtThePen) {
  double widthA = 0;
  double widthB = 0;
  draw([&](ScriptedEffect& e) {
    white(e);
    widthA = Plux_GetStringWidth(e.pPlux, "a");
    widthB = Plux_GetStringWidth(e.pPlux, "bb");
    e.penX = 20;
    e.penY = 30;
    e.drawText("a\nbb");
  });
  ASSERT_GT(widthA, 0);
  const double line = effect->textHeight;
  EXPECT_DOUBLE_EQ(effect->penX, 20 + widthB);
  EXPECT_DOUBLE_EQ(effect->penY, 30 + line);
  const Marks m = marks();
  ASSERT_GT(m.count, 0);
  EXPECT_GE(m.left, 20);
  EXPECT_GE(m.top, 30);
  EXPECT_LT(m.right, 20 + widthB);
  EXPECT_LT(m.bottom, 30 + 2 * line + 2);
  // Something of the first line, and the second one lower down and wider.
  int firstLine = 0;
  int secondLineRight = 0;
  for (int y = 30; y < 30 + line; ++y)
    for (int x = 20; x < 20 + widthA; ++x) firstLine += host.at(x, y) != kBlack;
  for (int y = static_cast<int>(30 + line); y < 400; ++y)
    for (int x = 0; x < 300; ++x)
      if (host.at(x, y) != kBlack) secondLineRight = std::max(secondLineRight, x);
  EXPECT_GT(firstLine, 0);
  EXPECT_GE(secondLineRight, 20 + widthA);
}

TEST_F(DrawingServices, NumbersAreDrawnAsTheTextOfTheirPrecision) {
  const struct {
    double n;
    double digits;
    const char* text;
  } cases[] = {
      {20180721, 0, "20180721"}, {1.25, 1.99995, "1.25"}, {1.25, 0.9998, "1"},
      {1.25, -1, "1.250000"},    {-0.5, 1, "-0.5"},
  };
  for (const auto& c : cases) {
    double numberPen = 0;
    const CBitmapPixels number = draw([&](ScriptedEffect& e) {
      white(e);
      e.penX = 10;
      e.penY = 10;
      e.drawNumber(c.n, c.digits);
      numberPen = e.penX;
    });
    double textPen = 0;
    const CBitmapPixels text = draw([&](ScriptedEffect& e) {
      white(e);
      e.penX = 10;
      e.penY = 10;
      e.drawText(c.text);
      textPen = e.penX;
    });
    EXPECT_EQ(number.argb, text.argb) << c.text;
    EXPECT_EQ(numberPen, textPen) << c.text;
  }
}

// The text is cut, not formatted to two billion digits.
TEST_F(DrawingServices, AHugePrecisionIsCutToTheTextBuffer) {
  draw([](ScriptedEffect& e) {
    white(e);
    e.drawNumber(1.5, 2e9);
    e.penX = 0;
    e.penY = 20;
    e.drawNumber(std::numeric_limits<double>::max(), 0);
  });
  const Marks m = marks();
  EXPECT_LE(m.top, 5);
  EXPECT_GE(m.bottom, 25);
}

TEST_F(DrawingServices, TheEditorsFontIsAskedAtSize11WithItsLineHeight) {
  std::int32_t fontSize = 0;
  draw([&](ScriptedEffect& e) { fontSize = Plux_GetFontSize(e.pPlux); });
  EXPECT_EQ(fontSize, 11);
  EXPECT_EQ(effect->textHeight, 12.999999999999998);
  const FontSlot& slot = effect->fontSlots.at(0);
  EXPECT_EQ(slot.face, "Courier New");
  EXPECT_DOUBLE_EQ(slot.size, 11.05);
  EXPECT_EQ(slot.flags, 0);
}

TEST_F(DrawingServices, AnImageWithoutAPictureLeavesNothingAndThePenInPlace) {
  draw([](ScriptedEffect& e) {
    e.penX = 40;
    e.penY = 50;
    e.drawImage(57, 1, 0);
  });
  EXPECT_EQ(marks().count, 0);
  EXPECT_EQ(effect->penX, 40.0);
  EXPECT_EQ(effect->penY, 50.0);
}

TEST_F(DrawingServices, AnImageIsDrawnAtThePenAtItsOwnSize) {
  draw([](ScriptedEffect& e) {
    e.penX = 10;
    e.penY = 20;
    e.drawImage(0, 3, 90);
  });
  const CBitmapPixels& logo = embeddedImage(0);
  for (int y = 0; y < 99; ++y)
    ASSERT_EQ(rowDifferences(host.image, logo, 10, 20, 20 + y, 10, 109), 0) << y;
  EXPECT_EQ(host.at(109, 50), kBlack);
  EXPECT_EQ(host.at(50, 119), kBlack);
}

TEST_F(DrawingServices, AClearColourFillsTheEditorBeforeTheColourTurnsBlack) {
  const struct {
    double clearColor;
    std::uint32_t pixel;
  } cases[] = {{255, 0xffff0000u}, {65280, 0xff00ff00u}, {0x123456, 0xff563412u}, {0, kWhite}};
  for (const auto& c : cases) {
    effect->drawing.clearColor = c.clearColor;
    effect->script = [](ScriptedEffect& e) {
      white(e);
      e.drawRectTo(300, 400);
      e.drawPrologue();
    };
    host.paint();
    EXPECT_EQ(host.at(0, 0), c.pixel) << c.clearColor;
    EXPECT_EQ(host.at(299, 399), c.pixel) << c.clearColor;
    EXPECT_EQ(effect->drawing.colorRed, 0.0);
    EXPECT_EQ(effect->drawing.colorAlpha, 1.0);
    EXPECT_EQ(effect->penX, 0.0);
  }
}

// Anti-aliasing shows as pixels between the line's colour and the black.
// Wine's GDI+ draws lines aliased whatever the smoothing mode, so there only
// the aliased cases can be told apart by pixels; what the line asked the draw
// context for tells them apart everywhere.
TEST_F(DrawingServices, LinesAreAntiAliasedFromHalfAndEndWithThePenAtTheirEnd) {
  bool smoothingAsked = false;
  const auto shadesOfLine = [this, &smoothingAsked](double antiAlias) {
    draw([&](ScriptedEffect& e) {
      white(e);
      e.penX = 200;
      e.penY = 200;
      e.drawLine(10, 10, 110, 47, antiAlias);
      smoothingAsked = e.pPlux->drawContext->isAntiAliased();
    });
    int between = 0;
    for (const std::uint32_t p : host.image.argb) between += p != kBlack && p != kWhite;
    return between;
  };
  const bool platformSmooths = shadesOfLine(1.0) > 0;
  if (!platformSmooths) std::printf("note: lines are never anti-aliased on this platform\n");
  const struct {
    double antiAlias;
    bool smooth;
  } cases[] = {{0.5, true}, {1, true}, {std::nan(""), true}, {0.49, false}, {0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(shadesOfLine(c.antiAlias) > 0, c.smooth && platformSmooths) << c.antiAlias;
    EXPECT_EQ(smoothingAsked, c.smooth) << c.antiAlias;
    EXPECT_EQ(effect->penX, 110.0);
    EXPECT_EQ(effect->penY, 47.0);
  }
}

TEST_F(DrawingServices, LineToStartsAtThePenAndMovesIt) {
  draw([](ScriptedEffect& e) {
    white(e);
    e.penX = 20;
    e.penY = 30;
    e.lineTo(80, 30);
  });
  EXPECT_EQ(host.at(20, 30), kWhite);
  EXPECT_EQ(host.at(79, 30), kWhite);
  EXPECT_EQ(host.at(50, 31), kBlack);
  EXPECT_EQ(effect->penX, 80.0);
}
}  // namespace
