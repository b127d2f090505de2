// Pixels of rectangles, lines, points and colours through the cairo context.
#include <gtest/gtest.h>

#include <limits>

#include "tests/gui/headless_canvas.h"

namespace {

// Draws shapes through a CDrawContext on a HeadlessCanvas and checks the pixels they touch. The
// rule under test is half-open: a rectangle owns the pixels from its left and top up to, but not
// including, its right and bottom, and its outline lies inside that area. Where the result is
// exact, expectPixels compares the whole canvas with a predicate, so a stray pixel elsewhere fails
// too; the ellipse and the arc are checked by bounds and sample points, since their edges may be
// blended.
constexpr CColor kRed{255, 0, 0, 255};
constexpr CColor kBlue{0, 0, 255, 255};
constexpr std::uint32_t kRedPixel = 0xffff0000;
constexpr std::uint32_t kBluePixel = 0xff0000ff;
constexpr std::uint32_t kWhitePixel = HeadlessCanvas::kBackground;

struct Corners {
  double l, t, r, b;
};

// Every pixel of the canvas is expected one of two colours: inside(x, y)
// decides which.
template <typename Inside>
void expectPixels(const HeadlessCanvas& canvas, int width, int height, std::uint32_t in,
                  Inside inside) {
  // ASSERT returns from this helper at the first wrong pixel, which keeps one misplaced edge from
  // printing hundreds of failures; the calling test still goes on.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(canvas.at(x, y), inside(x, y) ? in : kWhitePixel) << "pixel " << x << "," << y;
}

// The parameter is the draw mode. Both modes share the expected pixels, so antialiasing must not
// blur edges that lie on whole coordinates.
class DrawRect : public ::testing::TestWithParam<int32> {};

TEST_P(DrawRect, FillCoversExactlyItsPixelsWhicheverOrderTheCornersCome) {
  HeadlessCanvas canvas(40, 30);
  // The same rectangle, x in [3, 12), y in [5, 21), given four ways.
  for (const Corners c : {Corners{3, 5, 12, 21}, Corners{12, 21, 3, 5}, Corners{3, 21, 12, 5},
                          Corners{12, 5, 3, 21}}) {
    canvas.paint([&](CDrawContext& context) {
      context.setDrawMode(GetParam());
      context.setFillColor(kRed);
      context.drawRect(CRect(c.l, c.t, c.r, c.b), kDrawFilled);
    });
    expectPixels(canvas, 40, 30, kRedPixel,
                 [](int x, int y) { return x >= 3 && x < 12 && y >= 5 && y < 21; });
  }
}

TEST_P(DrawRect, OutlineLiesOnTheRingOnePixelInside) {
  HeadlessCanvas canvas(40, 30);
  canvas.paint([&](CDrawContext& context) {
    context.setDrawMode(GetParam());
    context.setFrameColor(kBlue);
    context.drawRect(CRect(12, 21, 3, 5), kDrawStroked);
  });
  expectPixels(canvas, 40, 30, kBluePixel, [](int x, int y) {
    // The right edge 12 and bottom edge 21 are exclusive, so the ring's last column is 11 and its
    // last row 20, although the corners are given swapped.
    const bool inside = x >= 3 && x <= 11 && y >= 5 && y <= 20;
    return inside && (x == 3 || x == 11 || y == 5 || y == 20);
  });
}

TEST_P(DrawRect, FilledAndStrokedFillsThenOutlines) {
  HeadlessCanvas canvas(20, 20);
  canvas.paint([&](CDrawContext& context) {
    context.setDrawMode(GetParam());
    context.setFillColor(kRed);
    context.setFrameColor(kBlue);
    context.drawRect(CRect(2, 2, 8, 10), kDrawFilledAndStroked);
  });
  // Blue at both extreme corners shows the outline drawn over the fill; in the reverse order the
  // fill would cover the ring. The last two points lie just past the exclusive edges.
  EXPECT_EQ(canvas.at(2, 2), kBluePixel);
  EXPECT_EQ(canvas.at(7, 9), kBluePixel);
  EXPECT_EQ(canvas.at(3, 3), kRedPixel);
  EXPECT_EQ(canvas.at(6, 8), kRedPixel);
  EXPECT_EQ(canvas.at(8, 9), kWhitePixel);
  EXPECT_EQ(canvas.at(7, 10), kWhitePixel);
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawRect, ::testing::Values(kCopyMode, kAntiAliasing));

TEST(DrawShapes, NarrowRectanglesAreAllOutline) {
  HeadlessCanvas canvas(10, 10);
  canvas.paint([](CDrawContext& context) {
    context.setFrameColor(kBlue);
    context.drawRect(CRect(1, 1, 3, 6));  // two columns wide
    context.drawRect(CRect(5, 1, 6, 2));  // a single pixel
  });
  expectPixels(canvas, 10, 10, kBluePixel, [](int x, int y) {
    return (x >= 1 && x < 3 && y >= 1 && y < 6) || (x == 5 && y == 1);
  });
}

TEST(DrawShapes, EmptyRectanglesDrawNothing) {
  HeadlessCanvas canvas(10, 10);
  canvas.paint([](CDrawContext& context) {
    context.setFillColor(kRed);
    context.setFrameColor(kRed);
    // Zero width, zero height, then both: an outline traced around such a shape could still leave
    // a line or a dot, so these are stroked as well as filled.
    context.drawRect(CRect(4, 4, 4, 9), kDrawFilledAndStroked);
    context.drawRect(CRect(1, 3, 8, 3), kDrawFilledAndStroked);
    context.drawEllipse(CRect(2, 2, 2, 2), kDrawFilledAndStroked);
  });
  EXPECT_EQ(canvas.countChanged(), 0);
}

TEST(DrawShapes, LinesAreOnePixelWideAndIncludeBothEnds) {
  HeadlessCanvas canvas(20, 20);
  canvas.paint([](CDrawContext& context) {
    context.setFrameColor(kBlue);
    context.moveTo(CPoint(2, 5));
    context.lineTo(CPoint(10, 5));
    context.lineTo(CPoint(10, 12));
  });
  EXPECT_EQ(canvas.at(2, 5), kBluePixel);
  EXPECT_EQ(canvas.at(10, 5), kBluePixel);
  EXPECT_EQ(canvas.at(10, 12), kBluePixel);
  EXPECT_EQ(canvas.at(1, 5), kWhitePixel);
  EXPECT_EQ(canvas.at(6, 4), kWhitePixel);
  EXPECT_EQ(canvas.at(6, 6), kWhitePixel);
  EXPECT_EQ(canvas.at(10, 13), kWhitePixel);
  // Columns 2 to 10 give 9 pixels. The second lineTo starts where the first one ended and adds
  // rows 6 to 12, 7 more, because the corner (10, 5) is shared.
  EXPECT_EQ(canvas.countChanged(), 9 + 7);
}

TEST(DrawShapes, AlphaBlendsOverWhatIsThere) {
  HeadlessCanvas canvas(10, 10);
  canvas.paint([](CDrawContext& context) {
    context.setFillColor(CColor{0, 0, 0, 128});
    context.drawRect(CRect(0, 0, 5, 5), kDrawFilled);
    context.drawPoint(CPoint(7.9, 7.2), CColor{255, 0, 0, 0});  // fully transparent
    context.drawPoint(CPoint(8.5, 8.5), kRed);
  });
  const std::uint32_t grey = canvas.at(2, 2);
  EXPECT_EQ(grey >> 24, 0xffu);
  // Black at alpha 128 over white leaves 255 - 128 = 127, give or take rounding.
  EXPECT_NEAR(static_cast<int>((grey >> 16) & 0xff), 127, 1);
  EXPECT_EQ((grey >> 16) & 0xff, grey & 0xff);
  EXPECT_EQ(canvas.at(7, 7), kWhitePixel);
  EXPECT_EQ(canvas.at(8, 8), kRedPixel);
}

TEST(DrawShapes, NothingLeavesTheClipOfThePaint) {
  HeadlessCanvas canvas(30, 30);
  canvas.paint([](CDrawContext& context) {
    context.setClipRect(CRect(10, 10, 20, 20));
    context.setFillColor(kRed);
    context.setFrameColor(kRed);
    context.drawRect(CRect(0, 0, 30, 30), kDrawFilled);
    // The ellipse has its centre at (15, 15) and radius 25, so it covers the clip and its outline
    // passes outside it. The shapes share one colour, which lets the expected result be the plain
    // 10 by 10 square of the clip.
    context.drawEllipse(CRect(-10, -10, 40, 40), kDrawFilledAndStroked);
    context.moveTo(CPoint(0, 0));
    context.lineTo(CPoint(29, 29));
    context.drawPoint(CPoint(25, 25), kRed);
  });
  expectPixels(canvas, 30, 30, kRedPixel,
               [](int x, int y) { return x >= 10 && x < 20 && y >= 10 && y < 20; });
}

TEST(DrawShapes, EllipseAndArcStayInsideTheirRectangle) {
  HeadlessCanvas canvas(40, 40);
  canvas.paint([](CDrawContext& context) {
    context.setFillColor(kRed);
    context.setFrameColor(kBlue);
    context.drawEllipse(CRect(4, 4, 20, 14), kDrawFilledAndStroked);
    // From three o'clock clockwise to six o'clock: the lower right quarter.
    context.drawArc(CRect(20, 20, 40, 40), 0.0f, 90.0f, kDrawFilled);
  });
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (canvas.at(x, y) != kWhitePixel) {
        const bool inEllipse = x >= 4 && x < 20 && y >= 4 && y < 14;
        // The arc's rectangle has its centre at (30, 30), and angles grow clockwise because y
        // points down, so 0 to 90 degrees fills the quarter from 30 to 39 both ways.
        const bool inQuarter = x >= 30 && x < 40 && y >= 30 && y < 40;
        ASSERT_TRUE(inEllipse || inQuarter) << x << "," << y;
      }
  EXPECT_EQ(canvas.at(12, 9), kRedPixel);     // centre of the ellipse
  EXPECT_NE(canvas.at(12, 4), kWhitePixel);   // top of its outline
  EXPECT_EQ(canvas.at(4, 4), kWhitePixel);    // corner of its rectangle
  EXPECT_NE(canvas.at(33, 33), kWhitePixel);  // inside the slice
  EXPECT_EQ(canvas.at(25, 25), kWhitePixel);  // the upper left quarter stays empty
}

TEST(DrawShapes, BadCoordinatesDrawNothingAndLeaveTheContextWorking) {
  HeadlessCanvas canvas(10, 10);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  canvas.paint([&](CDrawContext& context) {
    context.setFillColor(kRed);
    context.setFrameColor(kRed);
    context.drawRect(CRect(nan, 0, 5, 5), kDrawFilledAndStroked);
    context.drawEllipse(CRect(0, 0, inf, 5), kDrawFilledAndStroked);
    context.drawArc(CRect(0, 0, 5, 5), std::numeric_limits<float>::quiet_NaN(), 90.0f, 1);
    context.moveTo(CPoint(nan, 1));
    context.lineTo(CPoint(1, inf));
    context.drawPoint(CPoint(1e300, -1e300), kRed);
    // A cairo context that has entered an error state ignores later drawing. This last, valid
    // pixel shows that none of the bad calls above brought it there.
    context.drawRect(CRect(8, 8, 9, 9), kDrawFilled);
  });
  EXPECT_EQ(canvas.countChanged(), 1);
  EXPECT_EQ(canvas.at(8, 8), kRedPixel);
}

}  // namespace
