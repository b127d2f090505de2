#include "platform/gui/pixel_area.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any window; keeps the conversion to int defined.
constexpr double kFarEdge = 1 << 28;

// The first pixel whose centre lies at or after edge.
CCoord pixelEdge(double edge) { return std::clamp(std::ceil(edge - 0.5), -kFarEdge, kFarEdge); }

}  // namespace

CRect pixelsOf(const CRect& rect) {
  if (std::isnan(rect.left) || std::isnan(rect.top) || std::isnan(rect.right) ||
      std::isnan(rect.bottom))
    return {};
  const CRect area(pixelEdge(rect.left), pixelEdge(rect.top), pixelEdge(rect.right),
                   pixelEdge(rect.bottom));
  if (area.isEmpty()) return {};
  return area;
}

CPoint pixelCentre(const CPoint& point) {
  return CPoint(std::floor(point.x) + 0.5, std::floor(point.y) + 0.5);
}
