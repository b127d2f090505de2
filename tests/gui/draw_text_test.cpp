// Text through cairo and fontconfig: measured, placed and clipped.
#include <gtest/gtest.h>

#include "platform/gui/cfontdesc.h"
#include "tests/gui/headless_canvas.h"

namespace {

// Draws and measures text on a HeadlessCanvas and judges it mostly by the box around the changed
// pixels, since exact glyph shapes depend on the face that fontconfig finds. A paint callback
// picks its font before it measures or draws, mostly through useCourier, and inkBox reads the
// canvas after the paint. Fonts of no size and malformed strings are tried in the same paint as
// good drawing, to show that they do not break what follows.
constexpr CColor kBlack{0, 0, 0, 255};
constexpr CColor kRed{255, 0, 0, 255};

// Bounding box of the pixels that are not the background.
CRect inkBox(const HeadlessCanvas& canvas, int width, int height) {
  // The box starts empty and relies on unite ignoring an empty side; otherwise (0, 0) would be
  // part of the result. A blank canvas gives back an empty box. Right and bottom are exclusive,
  // one past the last ink.
  CRect box;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (canvas.at(x, y) != HeadlessCanvas::kBackground) box.unite(CRect(x, y, x + 1, y + 1));
  return box;
}

void useCourier(CDrawContext& context, CCoord size) {
  auto* face = new CFontDesc("Courier New");
  context.setFont(face, size, kNormalFace);
  // Given up right after setFont: the drawing that follows counts on the context keeping its own
  // reference.
  face->forget();
  context.setFontColor(kBlack);
}

TEST(DrawText, StringIsClippedToItsRectangle) {
  HeadlessCanvas canvas(200, 60);
  canvas.paint([](CDrawContext& context) {
    useCourier(context, 24);
    context.drawString("WWWWWWWWWWWWWWWW", CRect(20, 10, 60, 30), false, kLeftText);
  });
  const CRect ink = inkBox(canvas, 200, 60);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left, 20);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.right, 60);
  EXPECT_LE(ink.bottom, 30);
  // The bounds above also hold for text cut short; reaching 60 exactly shows the string was
  // clipped, not dropped or shortened.
  EXPECT_EQ(ink.right, 60);  // the text runs on to the clip's edge
}

TEST(DrawText, ZeroByZeroRectangleShowsNothing) {
  HeadlessCanvas canvas(60, 40);
  canvas.paint([](CDrawContext& context) {
    useCourier(context, 14);
    context.setFillColor(kRed);
    context.drawString("ERROR", CRect(10, 10, 10, 10), true, kCenterText);
    context.drawStringUTF8("ERROR", CRect(30, 20, 30, 20), kCenterText, true);
  });
  EXPECT_EQ(canvas.countChanged(), 0);
}

TEST(DrawText, AlignmentPlacesTheTextInsideItsRectangle) {
  struct Case {
    int32 align;
    double expectedLeft;  // of the ink, allowing for the glyphs' side bearings
  };
  HeadlessCanvas canvas(300, 40);
  double width = 0;
  canvas.paint([&](CDrawContext& context) {
    useCourier(context, 16);
    width = context.getStringWidth("MMMM");
  });
  ASSERT_GT(width, 20);
  // The width is measured in an earlier paint because the expected edges need it: a width of 38
  // would give 0, (300 - 38) / 2 = 131 and 300 - 38 = 262.
  for (const Case c : {Case{kLeftText, 0}, Case{kCenterText, (300 - width) / 2},
                       Case{kRightText, 300 - width}}) {
    // One canvas serves the three cases, so this depends on paint starting from a blank
    // background; ink left over from the left-aligned case would hold ink.left near 0.
    canvas.paint([&](CDrawContext& context) {
      useCourier(context, 16);
      context.drawString("MMMM", CRect(0, 0, 300, 40), false, c.align);
    });
    const CRect ink = inkBox(canvas, 300, 40);
    EXPECT_NEAR(ink.left, c.expectedLeft, 3) << c.align;
    EXPECT_NEAR(ink.top + ink.getHeight() / 2, 20, 4) << c.align;  // centred vertically
  }
}

TEST(DrawText, CourierNewIsAMonospacedFaceAndWidthsGrowWithSize) {
  HeadlessCanvas canvas(10, 10);
  canvas.paint([](CDrawContext& context) {
    useCourier(context, 12);
    const double narrow = context.getStringWidth("iiii");
    const double wide = context.getStringWidth("WWWW");
    EXPECT_GT(narrow, 0);
    EXPECT_DOUBLE_EQ(narrow, wide);
    EXPECT_EQ(context.getStringWidth(""), 0);
    EXPECT_EQ(context.getStringWidth(nullptr), 0);
    useCourier(context, 24);
    EXPECT_NEAR(context.getStringWidth("iiii"), 2 * narrow, 1);
  });
}

TEST(DrawText, OpaqueTextFillsItsRectangleFirst) {
  HeadlessCanvas canvas(60, 30);
  canvas.paint([](CDrawContext& context) {
    useCourier(context, 12);
    context.setFillColor(kRed);
    context.drawString("A", CRect(5, 5, 50, 25), true, kCenterText);
  });
  // These are the first and last pixels of the half-open rectangle, far from the centred letter,
  // so red there comes from the background fill.
  EXPECT_EQ(canvas.at(5, 5), 0xffff0000u);
  EXPECT_EQ(canvas.at(49, 24), 0xffff0000u);
  EXPECT_EQ(canvas.at(50, 24), HeadlessCanvas::kBackground);
}

TEST(DrawText, TextAtAPointStartsOnItsBaseline) {
  HeadlessCanvas canvas(100, 50);
  canvas.paint([](CDrawContext& context) {
    useCourier(context, 20);
    context.drawStringUTF8("H", CPoint(30, 35), false);
  });
  const CRect ink = inkBox(canvas, 100, 50);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.bottom, 35, 1);
  EXPECT_GE(ink.left, 30);
  EXPECT_LT(ink.left, 36);
}

// Sizes and styles reach the context as they come: a size that is not above 0
// shows and measures nothing, and the text after it draws as usual.
TEST(DrawText, FontsOfNoSizeDrawNothingAndLeaveTheContextDrawing) {
  struct Case {
    CCoord size;
    int32 style;
  };
  for (const Case c : {Case{0, kNormalFace}, Case{-12, kNormalFace}, Case{-12, -1},
                       Case{-0.5, kBoldFace}, Case{12, -1}}) {
    HeadlessCanvas canvas(80, 30);
    // A width of -1 is impossible, so a measurement that did not run cannot pass for the expected
    // 0.
    double width = -1;
    canvas.paint([&](CDrawContext& context) {
      auto* face = new CFontDesc("Courier New");
      context.setFont(face, c.size, c.style);
      face->forget();
      context.setFontColor(kBlack);
      EXPECT_EQ(context.getFontSize(), c.size);
      EXPECT_EQ(context.getFont()->getStyle(), c.style);
      width = context.getStringWidth("WW");
      context.drawString("WW", CRect(0, 0, 40, 30), false, kLeftText);
      context.drawStringUTF8("WW", CPoint(2, 20), true);
    });
    if (c.size > 0) {
      EXPECT_GT(width, 0) << c.size << " " << c.style;
      EXPECT_GT(canvas.countChanged(), 0) << c.size << " " << c.style;
      continue;
    }
    EXPECT_EQ(width, 0) << c.size;
    EXPECT_EQ(canvas.countChanged(), 0) << c.size;
    canvas.paint([&](CDrawContext& context) {
      auto* face = new CFontDesc("Courier New");
      context.setFont(face, c.size, c.style);
      // The font of no size comes first and a normal one follows in the same paint. Ink that
      // starts at 40 or beyond can come from the second string alone.
      context.drawString("WW", CRect(0, 0, 40, 30), false, kLeftText);
      context.setFont(face, 14, kNormalFace);
      face->forget();
      context.setFontColor(kBlack);
      context.drawString("WW", CRect(40, 0, 80, 30), false, kLeftText);
    });
    const CRect ink = inkBox(canvas, 80, 30);
    EXPECT_FALSE(ink.isEmpty()) << c.size;
    EXPECT_GE(ink.left, 40) << c.size;
  }
}

TEST(DrawText, BadTextOrAFontOfNoSizeDoNotStopLaterDrawing) {
  HeadlessCanvas canvas(40, 20);
  canvas.paint([](CDrawContext& context) {
    useCourier(context, 0);
    context.drawString("zero", CRect(0, 0, 40, 20));
    EXPECT_EQ(context.getStringWidth("zero"), 0);
    useCourier(context, 10);
    // The bytes ff and fe do not occur in UTF-8, and c3 lacks its second byte. cairo puts a
    // context into an error state over such text and then ignores further drawing, which the red
    // pixel at the end would reveal.
    context.drawStringUTF8("\xff\xfe bad \xc3", CRect(0, 0, 40, 20), kLeftText, true);
    context.drawString("\x80\x9f\xe9", CRect(0, 0, 40, 20));  // 8-bit, not UTF-8
    context.setFillColor(kRed);
    context.drawRect(CRect(39, 19, 40, 20), kDrawFilled);
  });
  EXPECT_EQ(canvas.at(39, 19), 0xffff0000u);
}

}  // namespace
