#include "platform/gui/win32/pixel_area.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any window; keeps the conversion to int defined.
constexpr double kFarEdge = 1 << 28;

// The first pixel whose centre lies at or after edge.
int32 pixelEdge(double edge) {
  return static_cast<int32>(std::clamp(std::ceil(edge - 0.5), -kFarEdge, kFarEdge));
}

}  // namespace

CPixelArea CPixelArea::intersect(const CPixelArea& other) const {
  CPixelArea result{std::max(left, other.left), std::max(top, other.top),
                    std::min(right, other.right), std::min(bottom, other.bottom)};
  if (result.empty()) return {};
  return result;
}

CPixelArea pixelsOf(const CRect& rect) {
  if (std::isnan(rect.left) || std::isnan(rect.top) || std::isnan(rect.right) ||
      std::isnan(rect.bottom))
    return {};
  CPixelArea area{pixelEdge(rect.left), pixelEdge(rect.top), pixelEdge(rect.right),
                  pixelEdge(rect.bottom)};
  if (area.empty()) return {};
  return area;
}
