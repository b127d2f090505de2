/*
 * Turns ellipses, arcs, slices and bands into lists of polygon corners. Each public function first
 * has ellipseOf reduce the rectangle to a centre and radii, and returns an empty list if that
 * fails; appendArc then adds points at equal angle steps. The band is put together from two such
 * arcs.
 */
#include "platform/gui/arc_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// How far a chord may stray from the curve, in pixels: well under what the
// pixel-centre rule can tell apart.
constexpr double kTolerance = 0.05;
constexpr int kMostSegments = 2048;
// Beyond this an ellipse is not something an editor draws.
constexpr double kLargestRadius = 1 << 20;

struct CEllipseShape {
  double cx, cy, rx, ry;
};

// False when the inset leaves no radius or the size is beyond the limit; a NaN fails these
// comparisons too.
bool ellipseOf(const CRect& rect, double inset, CEllipseShape& out) {
  out = {rect.left + rect.getWidth() / 2, rect.top + rect.getHeight() / 2,
         rect.getWidth() / 2 - inset, rect.getHeight() / 2 - inset};
  return out.rx > 0 && out.ry > 0 && out.rx < kLargestRadius && out.ry < kLargestRadius;
}

int segmentsFor(const CEllipseShape& e, double sweepRadians) {
  const double radius = std::max(e.rx, e.ry);
  // A chord over this angle strays radius * (1 - cos(step / 2)) from a circle, solved here for the
  // tolerance. Radius 10 gives a step of about 0.2, so a full turn takes 32 segments. Tiny radii
  // get a fixed step, as acos needs an argument of at least -1.
  const double step = radius > kTolerance ? 2 * std::acos(1 - kTolerance / radius) : 1.0;
  const double count = std::ceil(sweepRadians / step);
  return static_cast<int>(std::clamp(count, 4.0, static_cast<double>(kMostSegments)));
}

void appendArc(const CEllipseShape& e, double startDegrees, double sweepDegrees,
               std::vector<CPoint>& points) {
  const double start = startDegrees * std::numbers::pi / 180;
  const double sweep = sweepDegrees * std::numbers::pi / 180;
  const int segments = segmentsFor(e, sweep);
  // Both ends are included, so there is one point more than there are segments.
  for (int i = 0; i <= segments; ++i) {
    const double t = start + sweep * i / segments;
    points.emplace_back(e.cx + e.rx * std::cos(t), e.cy + e.ry * std::sin(t));
  }
}

}  // namespace

std::vector<CPoint> ellipsePoints(const CRect& rect, double inset) {
  std::vector<CPoint> points;
  CEllipseShape e{};
  if (!ellipseOf(rect, inset, e)) return points;
  appendArc(e, 0, 360, points);
  points.pop_back();  // the last point repeats the first
  return points;
}

std::vector<CPoint> arcPoints(const CRect& rect, double inset, double startDegrees,
                              double sweepDegrees) {
  std::vector<CPoint> points;
  CEllipseShape e{};
  // Written as a negation so that a NaN sweep is turned away along with zero and negative ones.
  if (!ellipseOf(rect, inset, e) || !(sweepDegrees > 0)) return points;
  appendArc(e, startDegrees, std::min(sweepDegrees, 360.0), points);
  return points;
}

std::vector<CPoint> pieSlicePoints(const CRect& rect, double startDegrees, double sweepDegrees) {
  std::vector<CPoint> points;
  CEllipseShape e{};
  if (!ellipseOf(rect, 0, e) || !(sweepDegrees > 0)) return points;
  points.emplace_back(e.cx, e.cy);
  appendArc(e, startDegrees, std::min(sweepDegrees, 360.0), points);
  return points;
}

std::vector<CPoint> arcBandPoints(const CRect& rect, double startDegrees, double sweepDegrees) {
  std::vector<CPoint> inner = arcPoints(rect, 1, startDegrees, sweepDegrees);
  // Also reached when the sweep is not positive; the slice is then empty as well.
  if (inner.empty()) return pieSlicePoints(rect, startDegrees, sweepDegrees);
  std::vector<CPoint> points = arcPoints(rect, 0, startDegrees, sweepDegrees);
  // The outer arc runs forward and the inner one back, so the closed outline goes round the band
  // instead of crossing itself.
  points.insert(points.end(), inner.rbegin(), inner.rend());
  return points;
}
