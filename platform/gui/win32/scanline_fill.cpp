#include "platform/gui/win32/scanline_fill.h"

#include <algorithm>
#include <cmath>

namespace {

using Gdiplus::PointF;

struct Bounds {
  double top, bottom;
};

Bounds verticalBounds(const CPolygons& polygons) {
  Bounds bounds{HUGE_VAL, -HUGE_VAL};
  for (const std::vector<PointF>& polygon : polygons)
    for (const PointF& point : polygon) {
      if (!std::isfinite(point.Y)) continue;
      bounds.top = std::min<double>(bounds.top, point.Y);
      bounds.bottom = std::max<double>(bounds.bottom, point.Y);
    }
  return bounds;
}

// Where the edges cross the horizontal line at y. An edge counts when one end
// lies above the line and the other on or below it, so a corner exactly on
// the line counts once.
void crossings(const CPolygons& polygons, double y, std::vector<double>& out) {
  out.clear();
  for (const std::vector<PointF>& polygon : polygons) {
    if (polygon.size() < 3) continue;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const PointF& p = polygon[i];
      const PointF& q = polygon[(i + 1) % polygon.size()];
      if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(q.X) ||
          !std::isfinite(q.Y) || (p.Y <= y) == (q.Y <= y))
        continue;
      const double t = (y - p.Y) / (static_cast<double>(q.Y) - p.Y);
      out.push_back(p.X + t * (static_cast<double>(q.X) - p.X));
    }
  }
  std::sort(out.begin(), out.end());
}

// The first pixel whose centre lies at or after x, kept within the clip.
int32 firstPixelFrom(double x, const CPixelArea& clip) {
  const double pixel = std::ceil(x - 0.5);
  return static_cast<int32>(std::clamp<double>(pixel, clip.left, clip.right));
}

}  // namespace

std::vector<CPixelArea> coveredRuns(const CPolygons& polygons, const CPixelArea& clip) {
  std::vector<CPixelArea> runs;
  if (clip.empty()) return runs;
  const Bounds bounds = verticalBounds(polygons);
  if (!(bounds.top <= bounds.bottom)) return runs;
  const auto firstRow =
      static_cast<int32>(std::clamp<double>(std::ceil(bounds.top - 0.5), clip.top, clip.bottom));
  const auto endRow =
      static_cast<int32>(std::clamp<double>(std::ceil(bounds.bottom - 0.5), clip.top, clip.bottom));
  std::vector<double> xs;
  for (int32 y = firstRow; y < endRow; ++y) {
    crossings(polygons, y + 0.5, xs);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int32 left = firstPixelFrom(xs[i], clip);
      const int32 right = firstPixelFrom(xs[i + 1], clip);
      if (left < right) runs.push_back({left, y, right, y + 1});
    }
  }
  return runs;
}
