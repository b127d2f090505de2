#include "platform/gui/win32/gdiplus_draw_context.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/win32/arc_points.h"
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

bool isFinite(const CPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

bool isFinite(const CRect& rect) {
  return std::isfinite(rect.left) && std::isfinite(rect.top) && std::isfinite(rect.right) &&
         std::isfinite(rect.bottom);
}

CPoint pixelCentre(const CPoint& point) {
  return CPoint(std::floor(point.x) + 0.5, std::floor(point.y) + 0.5);
}

// The outline of a 1-pixel line from a to b with square ends, as a polygon:
// filled by the pixel-centre rule it covers the pixels the cairo backend's
// stroke covers. A line of no length is a square, as cairo draws it.
std::vector<PointF> lineOutline(const CPoint& a, const CPoint& b) {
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
  return {PointF(toReal(a.x - hx + hy), toReal(a.y - hy - hx)),
          PointF(toReal(b.x + hx + hy), toReal(b.y + hy - hx)),
          PointF(toReal(b.x + hx - hy), toReal(b.y + hy + hx)),
          PointF(toReal(a.x - hx - hy), toReal(a.y - hy + hx))};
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

CPixelArea CGdiplusDrawContext::clipPixels() const { return pixelsOf(getClipRect()); }

bool CGdiplusDrawContext::prepare(const CRect* extra) {
  CPixelArea clip = clipPixels();
  if (extra) clip = clip.intersect(pixelsOf(*extra));
  if (clip.empty()) return false;
  DllExports::GdipSetClipRectI(graphics, clip.left, clip.top, clip.width(), clip.height(),
                               CombineModeReplace);
  DllExports::GdipSetSmoothingMode(graphics,
                                   isAntiAliased() ? SmoothingModeAntiAlias : SmoothingModeNone);
  return true;
}

void CGdiplusDrawContext::fillPixels(const CPixelArea& area, const CColor& color) {
  const CPixelArea part = area.intersect(clipPixels());
  if (part.empty() || !prepare()) return;
  gpo::Brush brush = gpo::solidBrush(color);
  if (!brush) return;
  DllExports::GdipSetSmoothingMode(graphics, SmoothingModeNone);
  DllExports::GdipFillRectangleI(graphics, brush.get(), part.left, part.top, part.width(),
                                 part.height());
}

void CGdiplusDrawContext::fillPolygon(const std::vector<PointF>& points, const CColor& color) {
  fillPolygons({points}, color);
}

void CGdiplusDrawContext::fillPolygons(const CPolygons& polygons, const CColor& color) {
  if (!prepare()) return;
  gpo::Brush brush = gpo::solidBrush(color);
  if (!brush) return;
  if (!isAntiAliased()) {
    fillRuns(coveredRuns(polygons, clipPixels()), brush.get());
    return;
  }
  GpPath* path = nullptr;
  if (DllExports::GdipCreatePath(FillModeAlternate, &path) != Ok) return;
  const gpo::Path owned(path);
  for (const std::vector<PointF>& points : polygons)
    if (points.size() >= 3) DllExports::GdipAddPathPolygon(path, points.data(), pointCount(points));
  DllExports::GdipFillPath(graphics, brush.get(), path);
}

void CGdiplusDrawContext::fillRuns(const std::vector<CPixelArea>& runs, GpSolidFill* brush) {
  if (runs.empty()) return;
  std::vector<GpRect> rects;
  rects.reserve(runs.size());
  for (const CPixelArea& run : runs)
    rects.emplace_back(run.left, run.top, run.width(), run.height());
  DllExports::GdipSetSmoothingMode(graphics, SmoothingModeNone);
  DllExports::GdipFillRectanglesI(graphics, brush, rects.data(), static_cast<INT>(rects.size()));
}

void CGdiplusDrawContext::fillRect(const CRect& rect) {
  if (!isAntiAliased()) {
    fillPixels(pixelsOf(rect), getFillColor());
    return;
  }
  if (!isFinite(rect)) return;
  fillPolygon({pointOf(CPoint(rect.left, rect.top)), pointOf(CPoint(rect.right, rect.top)),
               pointOf(CPoint(rect.right, rect.bottom)), pointOf(CPoint(rect.left, rect.bottom))},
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
      return std::vector<PointF>{pointOf(CPoint(r.left, r.top)), pointOf(CPoint(r.right, r.top)),
                                 pointOf(CPoint(r.right, r.bottom)),
                                 pointOf(CPoint(r.left, r.bottom))};
    };
    if (inner.isEmpty())
      fillPolygon(corners(rect), color);
    else
      fillPolygons({corners(rect), corners(inner)}, color);
    return;
  }
  const CPixelArea area = pixelsOf(rect);
  if (area.empty()) return;
  if (area.width() <= 2 || area.height() <= 2) {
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
  fillPixels({x, y, x + 1, y + 1}, color);
}

void CGdiplusDrawContext::blendPixels(const CBitmapPixels& pixels, const CPoint& topLeft) {
  if (pixels.empty() || !isFinite(topLeft)) return;
  const auto left =
      static_cast<int32>(std::clamp(std::floor(topLeft.x), -kFarCoordinate, kFarCoordinate));
  const auto top =
      static_cast<int32>(std::clamp(std::floor(topLeft.y), -kFarCoordinate, kFarCoordinate));
  if (clipPixels().intersect({left, top, left + pixels.width, top + pixels.height}).empty() ||
      !prepare())
    return;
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
