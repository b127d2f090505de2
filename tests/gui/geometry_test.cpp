// The kit's portable geometry: whole-pixel areas, ellipses and arcs as
// polygons, and the runs of pixels a polygon covers. A backend fills these
// runs in place of its library's own polygon filling, so they carry the
// pixel-centre rule the other backend follows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <utility>

#include "platform/gui/arc_points.h"
#include "platform/gui/pixel_area.h"
#include "platform/gui/scanline_fill.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Checks which whole pixels the geometry functions assign to rectangles, polygons, ellipses and
// arcs. The shared rule is that a pixel belongs to a shape when its centre, at x + 0.5 and y +
// 0.5, lies inside. pixelsIn turns the runs from coveredRuns into a set, and expected builds the
// set a predicate asks for, so a fill is compared with a plain formula. The later tests take
// outlines from ellipsePoints and the arc functions and check them against the ellipse equation,
// known points or one another.
const CRect kWide{-100, -100, 100, 100};
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

Pixels pixelsIn(const std::vector<CRect>& runs) {
  Pixels pixels;
  for (const CRect& run : runs) {
    // Runs are expected one pixel high and starting on a whole column, which the loop below needs
    // to name pixels correctly. The set swallows repeats, so a pixel covered twice has to be
    // looked for separately, as the ring test does.
    EXPECT_EQ(run.getHeight(), 1);
    EXPECT_EQ(run.left, std::floor(run.left));
    for (int x = static_cast<int>(run.left); x < run.right; ++x)
      pixels.insert({x, static_cast<int>(run.top)});
  }
  return pixels;
}

// Every pixel whose centre the predicate puts inside, over the area.
template <typename Inside>
Pixels expected(const CRect& area, Inside inside) {
  Pixels pixels;
  for (int y = static_cast<int>(area.top); y < area.bottom; ++y)
    for (int x = static_cast<int>(area.left); x < area.right; ++x)
      if (inside(x + 0.5, y + 0.5)) pixels.insert({x, y});
  return pixels;
}

CPolygon box(double l, double t, double r, double b) {
  return {CPoint(l, t), CPoint(r, t), CPoint(r, b), CPoint(l, b)};
}

TEST(PixelsOf, EdgesSnapToThePixelsWhoseCentresTheRectangleHolds) {
  struct Case {
    CRect rect, pixels;
  };
  // The expected edges are ceil(edge - 0.5) on all four sides: 0.51 gives 1 and 2.49 gives 2,
  // while -3.6 gives -4 and -1.4 gives -1. One formula for both ends lets neighbours that share an
  // edge meet without gap or overlap.
  for (const Case& c : {
           Case{{0, 0, 10, 5}, {0, 0, 10, 5}},
           {{0.5, 0.5, 2.5, 2.5}, {0, 0, 2, 2}},         // a centre on the left edge is in
           {{0.51, 0.49, 2.49, 2.51}, {1, 0, 2, 3}},     // centres just past an edge
           {{-3.6, -0.5, -1.4, 0.5}, {-4, -1, -1, 0}},
           {{2.6, 2.6, 2.9, 2.9}, {}},                   // holds no centre
           {{5, 5, 3, 8}, {}},                           // turned over
           {{kNan, 0, 5, 5}, {}},
           {{0, 0, 5, kNan}, {}},
       })
    EXPECT_EQ(pixelsOf(c.rect), c.pixels)
        << c.rect.left << " " << c.rect.top << " " << c.rect.right << " " << c.rect.bottom;
}

TEST(PixelsOf, FarEdgesStayWhereAnIntegerHoldsThem) {
  const CRect area = pixelsOf(CRect(-kInf, -1e300, 1e300, kInf));
  ASSERT_FALSE(area.isEmpty());
  for (const double edge : {area.left, area.top, area.right, area.bottom}) {
    // Infinite edges are cut off instead of refused as NaN is. The bound 2^28 lies well below the
    // limit of a 32-bit int, so sums and differences of two edges still fit.
    EXPECT_LE(std::fabs(edge), 1 << 28);
    EXPECT_EQ(edge, std::floor(edge));
  }
}

TEST(PixelCentre, IsTheCentreOfThePixelHoldingThePoint) {
  EXPECT_EQ(pixelCentre(CPoint(3, 4)), CPoint(3.5, 4.5));
  EXPECT_EQ(pixelCentre(CPoint(3.99, 4.01)), CPoint(3.5, 4.5));
  // The pixel comes from rounding down, not towards zero: -0.25 lies in the pixel from -1 to 0,
  // and truncation would give 0.5.
  EXPECT_EQ(pixelCentre(CPoint(-0.25, -1)), CPoint(-0.5, -0.5));
}

TEST(CoveredRuns, ARectangleCoversThePixelsWhoseCentresItHolds) {
  for (const CRect& c : {CRect(3, 5, 12, 21), CRect(2.4, 3.6, 7.5, 8.49),
                         CRect(0.5, 0.5, 1.5, 1.5), CRect(-3, -2, 4, 1)}) {
    const Pixels got = pixelsIn(coveredRuns({box(c.left, c.top, c.right, c.bottom)}, kWide));
    EXPECT_EQ(got, expected(kWide, [&](double x, double y) { return c.pointInside(CPoint(x, y)); }))
        << c.left << " " << c.top << " " << c.right << " " << c.bottom;
    // The fill must agree with pixelsOf as well as with the point test. For (2.4, 3.6, 7.5, 8.49)
    // both give columns 2 to 6 and rows 4 to 7, since the centre 7.5 on the right edge is out.
    EXPECT_EQ(got, expected(pixelsOf(c), [](double, double) { return true; }));
  }
}

TEST(CoveredRuns, ATriangleFollowsItsSlantedEdge) {
  const CPolygon triangle{CPoint(0, 0), CPoint(10, 0), CPoint(0, 10)};
  // A centre on the slanted edge is out: in row 0 the centre (9.5, 0.5) sums to 10, so the row
  // ends at column 8.
  EXPECT_EQ(pixelsIn(coveredRuns({triangle}, kWide)),
            expected(kWide, [](double x, double y) { return y >= 0 && x >= 0 && x + y < 10; }));
}

TEST(CoveredRuns, APolygonInsideAnotherLeavesARingThatBlendsOnce) {
  // Both boxes run the same way round, so the hole shows that overlap is settled by parity, inside
  // two polygons counting as outside. 80 - 48 = 32 pixels remain.
  const std::vector<CRect> runs = coveredRuns({box(0, 0, 10, 8), box(1, 1, 9, 7)}, kWide);
  const Pixels got = pixelsIn(runs);
  double covered = 0;
  for (const CRect& run : runs) covered += run.getWidth();
  EXPECT_EQ(covered, got.size());  // no pixel twice
  EXPECT_EQ(got, expected(kWide, [](double x, double y) {
              const bool outer = x >= 0 && x < 10 && y >= 0 && y < 8;
              const bool inner = x > 1 && x < 9 && y > 1 && y < 7;
              return outer && !inner;
            }));
}

TEST(CoveredRuns, NothingLeavesTheClip) {
  for (const CRect& clip : {CRect(2, 3, 6, 5), CRect(1.6, 2.5, 6.4, 4.5)}) {
    const CRect area = pixelsOf(clip);
    EXPECT_EQ(pixelsIn(coveredRuns({box(-50, -50, 50, 50)}, clip)),
              expected(area, [](double, double) { return true; }));
  }
  EXPECT_TRUE(coveredRuns({box(-50, -50, 50, 50)}, CRect()).empty());
  EXPECT_TRUE(coveredRuns({box(-50, -50, 50, 50)}, CRect(0, 0, kNan, 5)).empty());
}

TEST(CoveredRuns, BadCornersAndTooFewOfThemCoverNothing) {
  EXPECT_TRUE(coveredRuns({{CPoint(0, 0), CPoint(5, 5)}}, kWide).empty());
  EXPECT_TRUE(coveredRuns({}, kWide).empty());
  for (const CPolygon& polygon : {box(kNan, 0, 5, 5), box(0, kNan, 5, 5), box(0, 0, kInf, 5)})
    EXPECT_TRUE(coveredRuns({polygon}, kWide).empty());
}

// Where a point lies against the ellipse inscribed in rect: 1 on it, below 1 inside.
double ellipseMeasure(const CRect& rect, double x, double y) {
  // The offset from the centre is scaled by the half axes and squared. In a 40 by 20 rectangle at
  // the origin, (40, 10) gives 1 + 0 = 1. A rectangle without width or height would divide by
  // zero.
  const double rx = rect.getWidth() / 2;
  const double ry = rect.getHeight() / 2;
  const double dx = (x - rect.left - rx) / rx;
  const double dy = (y - rect.top - ry) / ry;
  return dx * dx + dy * dy;
}

TEST(EllipsePoints, LieOnTheEllipseAndFillItsPixelsByTheCentreRule) {
  for (const CRect& rect : {CRect(0, 0, 21, 21), CRect(3.5, 2, 40, 17.25), CRect(-6, -6, 2, 30)}) {
    const CPolygon points = ellipsePoints(rect, 0);
    ASSERT_GE(points.size(), 4u);
    for (std::size_t i = 0; i < points.size(); ++i) {  // closed once, by the fill
      const CPoint& next = points[(i + 1) % points.size()];
      EXPECT_GT(std::hypot(next.x - points[i].x, next.y - points[i].y), 1e-3) << i;
    }
    for (const CPoint& p : points) EXPECT_NEAR(ellipseMeasure(rect, p.x, p.y), 1, 1e-9);
    // Chords cut inside the curve by a twentieth of a pixel at most, so only
    // centres that close to the curve may come out either way.
    const Pixels got = pixelsIn(coveredRuns({points}, kWide));
    // Near the curve a shift of d changes the measure by about 2d / r at most, r being the shorter
    // half axis. With d = 0.05 and a shorter side s, that is 0.2 / s, so skipping 0.5 / s leaves
    // room to spare.
    const double margin = 0.5 / std::min(rect.getWidth(), rect.getHeight());
    for (int y = -100; y < 100; ++y)
      for (int x = -100; x < 100; ++x) {
        const double m = ellipseMeasure(rect, x + 0.5, y + 0.5);
        if (std::fabs(m - 1) <= margin) continue;
        EXPECT_EQ(got.count({x, y}) == 1, m < 1) << x << "," << y;
      }
  }
}

TEST(EllipsePoints, AnInsetShrinksEverySideAndNothingIsLeftOfATooSmallOne) {
  const CRect rect(10, 20, 30, 30);
  for (const CPoint& p : ellipsePoints(rect, 2))
    EXPECT_NEAR(ellipseMeasure(CRect(12, 22, 28, 28), p.x, p.y), 1, 1e-9);
  EXPECT_TRUE(ellipsePoints(rect, 5).empty());
  EXPECT_TRUE(ellipsePoints(CRect(0, 0, 0, 10), 0).empty());
  EXPECT_TRUE(ellipsePoints(CRect(0, 0, kNan, 10), 0).empty());
  EXPECT_TRUE(ellipsePoints(CRect(0, 0, 1 << 22, 10), 0).empty());  // not an editor's ellipse
}

TEST(ArcPoints, RunClockwiseFromThreeOClockOverTheSweep) {
  const CRect rect(0, 0, 40, 20);  // centre (20, 10)
  const CPolygon quarter = arcPoints(rect, 0, 0, 90);
  ASSERT_GE(quarter.size(), 5u);
  EXPECT_NEAR(quarter.front().x, 40, 1e-9);
  EXPECT_NEAR(quarter.front().y, 10, 1e-9);
  EXPECT_NEAR(quarter.back().x, 20, 1e-9);  // six o'clock: y grows downwards
  EXPECT_NEAR(quarter.back().y, 20, 1e-9);
  for (const CPoint& p : quarter) {
    EXPECT_GE(p.x, 20 - 1e-9);
    EXPECT_GE(p.y, 10 - 1e-9);
  }
  const CPolygon upper = arcPoints(rect, 1, 180, 90);
  ASSERT_FALSE(upper.empty());
  // Starting at 180 degrees with an inset of 1, the arc runs from the left side, x = 1, to the
  // top, y = 1, reached at 270.
  EXPECT_NEAR(upper.front().x, 1, 1e-9);
  EXPECT_NEAR(upper.back().y, 1, 1e-9);
}

TEST(ArcPoints, ASweepBeyondAFullTurnStopsThereAndNoneOrABadOneDrawsNothing) {
  const CRect rect(0, 0, 30, 30);
  EXPECT_EQ(arcPoints(rect, 0, 45, 720), arcPoints(rect, 0, 45, 360));
  // A negative sweep is not taken as anticlockwise; it gives nothing, as 0 and NaN do.
  for (const double sweep : {0.0, -90.0, kNan}) {
    EXPECT_TRUE(arcPoints(rect, 0, 0, sweep).empty()) << sweep;
    EXPECT_TRUE(pieSlicePoints(rect, 0, sweep).empty()) << sweep;
    EXPECT_TRUE(arcBandPoints(rect, 0, sweep).empty()) << sweep;
  }
}

TEST(PieSlicePoints, CloseTheArcThroughTheCentre) {
  const CRect rect(0, 0, 30, 30);
  const CPolygon slice = pieSlicePoints(rect, 30, 100);
  const CPolygon arc = arcPoints(rect, 0, 30, 100);
  ASSERT_EQ(slice.size(), arc.size() + 1);
  EXPECT_EQ(slice.front(), CPoint(15, 15));
  EXPECT_EQ(CPolygon(slice.begin() + 1, slice.end()), arc);
}

TEST(ArcBandPoints, GoOutAlongTheArcAndBackAlongTheOnePixelSmallerOne) {
  const CRect rect(0, 0, 30, 20);
  const CPolygon band = arcBandPoints(rect, 0, 180);
  CPolygon outer = arcPoints(rect, 0, 0, 180);
  const CPolygon inner = arcPoints(rect, 1, 0, 180);
  // The inner arc is appended backwards, so the outline goes round the band without crossing
  // itself.
  outer.insert(outer.end(), inner.rbegin(), inner.rend());
  EXPECT_EQ(band, outer);
  // Too small to leave a hole: the slice instead.
  const CRect tiny(0, 0, 2, 2);
  // A one-pixel inset on both sides uses up the 2 by 2 rectangle, leaving no inner arc to return
  // along.
  EXPECT_EQ(arcBandPoints(tiny, 0, 90), pieSlicePoints(tiny, 0, 90));
}

}  // namespace
