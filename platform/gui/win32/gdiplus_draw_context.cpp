#include "platform/gui/win32/gdiplus_draw_context.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/arc_points.h"
#include "platform/gui/pixel_area.h"
#include "platform/gui/win32/text_win32.h"

namespace {

using namespace Gdiplus;
namespace gpo = gdiplus_objects;

// Points far outside any window would lose all precision as GDI+ floats.
constexpr double kFarCoordinate = 1 << 24;

REAL toReal(double value) {
  return static_cast<REAL>(std::clamp(value, -kFarCoordinate, kFarCoordinate));
}

PointF pointOf(const CPoint& point) { return PointF(toReal(point.x), toReal(point.y)); }

// The point as GDI+ is handed it. The pixel-exact fill works on these rounded
// corners too, so that both draw modes trace one outline.
CPoint asHandedOver(const CPoint& point) { return CPoint(toReal(point.x), toReal(point.y)); }

CPolygons asHandedOver(const CPolygons& polygons) {
  CPolygons rounded;
  rounded.reserve(polygons.size());
  for (const CPolygon& polygon : polygons) {
    CPolygon& points = rounded.emplace_back();
    points.reserve(polygon.size());
    for (const CPoint& point : polygon) points.push_back(asHandedOver(point));
  }
  return rounded;
}

std::vector<PointF> pointsOf(const CPolygon& polygon) {
  std::vector<PointF> points;
  points.reserve(polygon.size());
  for (const CPoint& point : polygon) points.push_back(pointOf(point));
  return points;
}

// Whole-pixel rectangles within the far edges pixelsOf() keeps to, so the
// conversion to INT is exact.
GpRect pixelRect(const CRect& area) {
  return GpRect(static_cast<INT>(area.left), static_cast<INT>(area.top),
                static_cast<INT>(area.getWidth()), static_cast<INT>(area.getHeight()));
}

bool isFinite(const CPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

bool isFinite(const CRect& rect) {
  return std::isfinite(rect.left) && std::isfinite(rect.top) && std::isfinite(rect.right) &&
         std::isfinite(rect.bottom);
}

// The outline of a 1-pixel line from a to b with square ends, as a polygon:
// filled by the pixel-centre rule it covers the pixels the cairo backend's
// stroke covers. A line of no length is a square, as cairo draws it.
CPolygon lineOutline(const CPoint& a, const CPoint& b) {
  double dx = b.x - a.x;
  double dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length > 0) {
    dx /= length;
    dy /= length;
  } else {
    dx = 1;
    dy = 0;
  }
  const double hx = dx / 2;
  const double hy = dy / 2;
  return {CPoint(a.x - hx + hy, a.y - hy - hx), CPoint(b.x + hx + hy, b.y + hy - hx),
          CPoint(b.x + hx - hy, b.y + hy + hx), CPoint(a.x - hx - hy, a.y - hy + hx)};
}

std::wstring wideText(const char* text, CTextEncoding encoding) {
  return encoding == CTextEncoding::kAnsi ? ansiToWide(text) : utf8ToWide(text);
}

int pointCount(const std::vector<PointF>& points) { return static_cast<int>(points.size()); }

}  // namespace

CGdiplusDrawContext::CGdiplusDrawContext(GpGraphics* graphics_, const CRect& clip)
    : CDrawContext(clip), graphics(graphics_) {
  // Pixel (x, y) spans (x, y) to (x + 1, y + 1) in the kit's coordinates; this
  // mode makes GDI+ agree, where its default puts pixel centres on integers.
  DllExports::GdipSetPixelOffsetMode(graphics, PixelOffsetModeHalf);
  DllExports::GdipSetCompositingMode(graphics, CompositingModeSourceOver);
  DllExports::GdipSetInterpolationMode(graphics, InterpolationModeNearestNeighbor);
}

CGdiplusDrawContext::~CGdiplusDrawContext() = default;

CRect CGdiplusDrawContext::clipPixels() const { return pixelsOf(getClipRect()); }

bool CGdiplusDrawContext::prepare(const CRect* extra) {
  CRect clip = clipPixels();
  if (extra) clip.bound(pixelsOf(*extra));
  if (clip.isEmpty()) return false;
  const GpRect area = pixelRect(clip);
  DllExports::GdipSetClipRectI(graphics, area.X, area.Y, area.Width, area.Height,
                               CombineModeReplace);
  DllExports::GdipSetSmoothingMode(graphics,
                                   isAntiAliased() ? SmoothingModeAntiAlias : SmoothingModeNone);
  return true;
}

void CGdiplusDrawContext::fillPixels(const CRect& area, const CColor& color) {
  CRect part = area;
  if (part.bound(clipPixels()).isEmpty() || !prepare()) return;
  gpo::Brush brush = gpo::solidBrush(color);
  if (!brush) return;
  const GpRect pixels = pixelRect(part);
  DllExports::GdipSetSmoothingMode(graphics, SmoothingModeNone);
  DllExports::GdipFillRectangleI(graphics, brush.get(), pixels.X, pixels.Y, pixels.Width,
                                 pixels.Height);
}

void CGdiplusDrawContext::fillPolygon(const CPolygon& points, const CColor& color) {
  fillPolygons({points}, color);
}

void CGdiplusDrawContext::fillPolygons(const CPolygons& polygons, const CColor& color) {
  if (!prepare()) return;
  gpo::Brush brush = gpo::solidBrush(color);
  if (!brush) return;
  if (!isAntiAliased()) {
    fillRuns(coveredRuns(asHandedOver(polygons), clipPixels()), brush.get());
    return;
  }
  GpPath* path = nullptr;
  if (DllExports::GdipCreatePath(FillModeAlternate, &path) != Ok) return;
  const gpo::Path owned(path);
  for (const CPolygon& polygon : polygons) {
    if (polygon.size() < 3) continue;
    const std::vector<PointF> points = pointsOf(polygon);
    DllExports::GdipAddPathPolygon(path, points.data(), pointCount(points));
  }
  DllExports::GdipFillPath(graphics, brush.get(), path);
}

void CGdiplusDrawContext::fillRuns(const std::vector<CRect>& runs, GpSolidFill* brush) {
  if (runs.empty()) return;
  std::vector<GpRect> rects;
  rects.reserve(runs.size());
  for (const CRect& run : runs) rects.push_back(pixelRect(run));
  DllExports::GdipSetSmoothingMode(graphics, SmoothingModeNone);
  DllExports::GdipFillRectanglesI(graphics, brush, rects.data(), static_cast<INT>(rects.size()));
}

void CGdiplusDrawContext::fillRect(const CRect& rect) {
  if (!isAntiAliased()) {
    fillPixels(pixelsOf(rect), getFillColor());
    return;
  }
  if (!isFinite(rect)) return;
  fillPolygon({CPoint(rect.left, rect.top), CPoint(rect.right, rect.top),
               CPoint(rect.right, rect.bottom), CPoint(rect.left, rect.bottom)},
              getFillColor());
}

// The ring is four strips that do not overlap, so a colour with alpha blends
// once on every pixel of it.
void CGdiplusDrawContext::strokeRect(const CRect& rect) {
  const CColor color = getFrameColor();
  if (isAntiAliased()) {
    if (!isFinite(rect)) return;
    CRect inner = rect;
    inner.inset(1, 1);
    const auto corners = [](const CRect& r) {
      return CPolygon{CPoint(r.left, r.top), CPoint(r.right, r.top), CPoint(r.right, r.bottom),
                      CPoint(r.left, r.bottom)};
    };
    if (inner.isEmpty())
      fillPolygon(corners(rect), color);
    else
      fillPolygons({corners(rect), corners(inner)}, color);
    return;
  }
  const CRect area = pixelsOf(rect);
  if (area.isEmpty()) return;
  if (area.getWidth() <= 2 || area.getHeight() <= 2) {
    fillPixels(area, color);
    return;
  }
  fillPixels({area.left, area.top, area.right, area.top + 1}, color);
  fillPixels({area.left, area.bottom - 1, area.right, area.bottom}, color);
  fillPixels({area.left, area.top + 1, area.left + 1, area.bottom - 1}, color);
  fillPixels({area.right - 1, area.top + 1, area.right, area.bottom - 1}, color);
}

void CGdiplusDrawContext::fillEllipse(const CRect& rect) {
  if (!isFinite(rect)) return;
  fillPolygon(ellipsePoints(rect, 0), getFillColor());
}

// Outlines are rings filled between the shape and the shape one pixel
// smaller: the area cairo's centred 1-pixel stroke covers. GDI+ pens are left
// alone, since Wine draws thin ones with GDI's rounded line positions.
void CGdiplusDrawContext::strokeEllipse(const CRect& rect) {
  if (!isFinite(rect)) return;
  fillPolygons({ellipsePoints(rect, 0), ellipsePoints(rect, 1)}, getFrameColor());
}

void CGdiplusDrawContext::fillArc(const CRect& rect, double startDegrees, double sweepDegrees) {
  if (!isFinite(rect)) return;
  fillPolygon(pieSlicePoints(rect, startDegrees, sweepDegrees), getFillColor());
}

void CGdiplusDrawContext::strokeArc(const CRect& rect, double startDegrees, double sweepDegrees) {
  if (!isFinite(rect)) return;
  fillPolygon(arcBandPoints(rect, startDegrees, sweepDegrees), getFrameColor());
}

void CGdiplusDrawContext::strokeLine(const CPoint& from, const CPoint& to) {
  if (!isFinite(from) || !isFinite(to)) return;
  const bool exact = !isAntiAliased();
  const CPoint a = exact ? pixelCentre(from) : CPoint(from.x + 0.5, from.y + 0.5);
  const CPoint b = exact ? pixelCentre(to) : CPoint(to.x + 0.5, to.y + 0.5);
  fillPolygon(lineOutline(a, b), getFrameColor());
}

void CGdiplusDrawContext::setPixel(int32 x, int32 y, const CColor& color) {
  fillPixels(CRect(x, y, x + 1.0, y + 1.0), color);
}

void CGdiplusDrawContext::blendPixels(const CBitmapPixels& pixels, const CPoint& topLeft) {
  if (pixels.empty() || !isFinite(topLeft)) return;
  const auto left =
      static_cast<int32>(std::clamp(std::floor(topLeft.x), -kFarCoordinate, kFarCoordinate));
  const auto top =
      static_cast<int32>(std::clamp(std::floor(topLeft.y), -kFarCoordinate, kFarCoordinate));
  CRect area(left, top, left + pixels.width, top + pixels.height);
  if (area.bound(clipPixels()).isEmpty() || !prepare()) return;
  // GDI+ wants a writable buffer even to read from; the copy keeps the
  // bitmap's own pixels untouched whatever it does.
  std::vector<std::uint32_t> copy(pixels.argb);
  GpBitmap* image = nullptr;
  if (DllExports::GdipCreateBitmapFromScan0(pixels.width, pixels.height, pixels.width * 4,
                                            PixelFormat32bppARGB,
                                            reinterpret_cast<BYTE*>(copy.data()), &image) != Ok)
    return;
  const gpo::Image owned(image);
  DllExports::GdipSetSmoothingMode(graphics, SmoothingModeNone);
  DllExports::GdipDrawImageRectRectI(graphics, image, left, top, pixels.width, pixels.height, 0, 0,
                                     pixels.width, pixels.height, UnitPixel, nullptr, nullptr,
                                     nullptr);
}

const CGdiplusFont& CGdiplusDrawContext::currentFont() {
  if (!font || !font->describes(*getFont())) font = std::make_unique<CGdiplusFont>(*getFont());
  return *font;
}

double CGdiplusDrawContext::measureText(const char* text, CTextEncoding encoding) {
  return currentFont().measure(graphics, wideText(text, encoding));
}

CFontMetrics CGdiplusDrawContext::fontMetrics() { return currentFont().metrics(); }

void CGdiplusDrawContext::showText(const char* text, CTextEncoding encoding, const CPoint& origin,
                                   const CRect& clip, bool antialias) {
  if (!isFinite(origin)) return;
  const CGdiplusFont& chosen = currentFont();
  if (!chosen.usable() || !prepare(&clip)) return;
  DllExports::GdipSetTextRenderingHint(graphics, antialias
                                                     ? TextRenderingHintAntiAliasGridFit
                                                     : TextRenderingHintSingleBitPerPixelGridFit);
  chosen.draw(graphics, wideText(text, encoding), origin, getFontColor());
}
