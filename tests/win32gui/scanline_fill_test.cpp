// The whole-pixel runs the Win32 draw context fills in place of GDI+'s own
// polygon filling.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform/gui/win32/scanline_fill.h"

namespace {

using Gdiplus::PointF;
using Pixels = std::set<std::pair<int, int>>;

const CPixelArea kWide{-100, -100, 100, 100};

// Expands runs into single pixels, with right exclusive. The set swallows duplicates, so a test
// that cares about overlap has to compare the summed widths as well.
Pixels pixelsOf(const std::vector<CPixelArea>& runs) {
  Pixels pixels;
  for (const CPixelArea& run : runs) {
    EXPECT_EQ(run.height(), 1);
    for (int x = run.left; x < run.right; ++x) pixels.insert({x, run.top});
  }
  return pixels;
}

// Every pixel whose centre the predicate puts inside, over the clip.
template <typename Inside>
Pixels expected(const CPixelArea& area, Inside inside) {
  Pixels pixels;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (inside(x + 0.5, y + 0.5)) pixels.insert({x, y});
  return pixels;
}

std::vector<PointF> box(float l, float t, float r, float b) {
  return {PointF(l, t), PointF(r, t), PointF(r, b), PointF(l, b)};
}

// Edges are half-open: a centre exactly on the left or top edge counts, one on the right or bottom
// does not. The box from 0.5 to 1.5 therefore covers just pixel (0, 0), and the second case covers
// columns 2 to 6 and rows 4 to 7.
TEST(CoveredRuns, ARectangleCoversThePixelsWhoseCentresItHolds) {
  struct Case {
    float l, t, r, b;
  };
  for (const Case c :
       {Case{3, 5, 12, 21}, {2.4f, 3.6f, 7.5f, 8.49f}, {0.5f, 0.5f, 1.5f, 1.5f}, {-3, -2, 4, 1}}) {
    const Pixels got = pixelsOf(coveredRuns({box(c.l, c.t, c.r, c.b)}, kWide));
    EXPECT_EQ(got,
              expected(kWide, [&](double x,
                                  double y) { return x >= c.l && x < c.r && y >= c.t && y < c.b; }))
        << c.l << " " << c.t << " " << c.r << " " << c.b;
  }
}

// Centres exactly on the slanted edge stay out: pixel (4, 5) has 4.5 + 5.5 = 10. Row 0 keeps
// columns 0 to 8.
TEST(CoveredRuns, ATriangleFollowsItsSlantedEdge) {
  const std::vector<PointF> triangle{PointF(0, 0), PointF(10, 0), PointF(0, 10)};
  EXPECT_EQ(pixelsOf(coveredRuns({triangle}, kWide)),
            expected(kWide, [](double x, double y) { return y >= 0 && x >= 0 && x + y < 10; }));
}

// Both boxes wind the same way, so the hole appears only under an even-odd rule; counting windings
// would fill it. The ring holds 80 - 48 = 32 pixels.
TEST(CoveredRuns, APolygonInsideAnotherLeavesARingThatBlendsOnce) {
  const std::vector<CPixelArea> runs = coveredRuns({box(0, 0, 10, 8), box(1, 1, 9, 7)}, kWide);
  const Pixels got = pixelsOf(runs);
  std::size_t covered = 0;
  for (const CPixelArea& run : runs) covered += static_cast<std::size_t>(run.width());
  EXPECT_EQ(covered, got.size());  // no pixel twice
  EXPECT_EQ(got, expected(kWide, [](double x, double y) {
              const bool outer = x >= 0 && x < 10 && y >= 0 && y < 8;
              const bool inner = x > 1 && x < 9 && y > 1 && y < 7;
              return outer && !inner;
            }));
}

// The box surrounds the clip, so all 4 x 2 clip pixels must come back and nothing beyond them.
TEST(CoveredRuns, NothingLeavesTheClip) {
  const CPixelArea clip{2, 3, 6, 5};
  EXPECT_EQ(pixelsOf(coveredRuns({box(-50, -50, 50, 50)}, clip)),
            expected(clip, [](double, double) { return true; }));
  EXPECT_TRUE(coveredRuns({box(-50, -50, 50, 50)}, CPixelArea{}).empty());
}

// Two corners enclose no area, and one non-finite coordinate voids the whole polygon rather than
// just the edges it touches.
TEST(CoveredRuns, BadCornersAndTooFewOfThemCoverNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(coveredRuns({{PointF(0, 0), PointF(5, 5)}}, kWide).empty());
  EXPECT_TRUE(coveredRuns({}, kWide).empty());
  for (const auto& polygon : {box(nan, 0, 5, 5), box(0, nan, 5, 5), box(0, 0, inf, 5)})
    EXPECT_TRUE(coveredRuns({polygon}, kWide).empty());
}

}  // namespace
