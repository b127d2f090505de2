#include "platform/gui/scanline_fill.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/pixel_area.h"

namespace {

struct Bounds {
  double top, bottom;
};

bool isFinite(const CPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

Bounds verticalBounds(const CPolygons& polygons) {
  Bounds bounds{HUGE_VAL, -HUGE_VAL};
  for (const CPolygon& polygon : polygons)
    for (const CPoint& point : polygon) {
      if (!std::isfinite(point.y)) continue;
      bounds.top = std::min(bounds.top, point.y);
      bounds.bottom = std::max(bounds.bottom, point.y);
    }
  return bounds;
}

// Where the edges cross the horizontal line at y. An edge counts when one end
// lies above the line and the other on or below it, so a corner exactly on
// the line counts once.
void crossings(const CPolygons& polygons, double y, std::vector<double>& out) {
  out.clear();
  for (const CPolygon& polygon : polygons) {
    if (polygon.size() < 3) continue;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const CPoint& p = polygon[i];
      const CPoint& q = polygon[(i + 1) % polygon.size()];
      if (!isFinite(p) || !isFinite(q) || (p.y <= y) == (q.y <= y)) continue;
      const double t = (y - p.y) / (q.y - p.y);
      out.push_back(p.x + t * (q.x - p.x));
    }
  }
  std::sort(out.begin(), out.end());
}

// The first pixel whose centre lies at or after x, kept within the clip.
double firstPixelFrom(double x, const CRect& clip) {
  return std::clamp(std::ceil(x - 0.5), clip.left, clip.right);
}

}  // namespace

std::vector<CRect> coveredRuns(const CPolygons& polygons, const CRect& clip) {
  std::vector<CRect> runs;
  const CRect area = pixelsOf(clip);
  if (area.isEmpty()) return runs;
  const Bounds bounds = verticalBounds(polygons);
  if (!(bounds.top <= bounds.bottom)) return runs;
  const auto firstRow =
      static_cast<int32>(std::clamp(std::ceil(bounds.top - 0.5), area.top, area.bottom));
  const auto endRow =
      static_cast<int32>(std::clamp(std::ceil(bounds.bottom - 0.5), area.top, area.bottom));
  std::vector<double> xs;
  for (int32 y = firstRow; y < endRow; ++y) {
    crossings(polygons, y + 0.5, xs);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      const double left = firstPixelFrom(xs[i], area);
      const double right = firstPixelFrom(xs[i + 1], area);
      if (left < right) runs.emplace_back(left, y, right, y + 1);
    }
  }
  return runs;
}
