// The draw context of the Win32 backend: draws with GDI+ on a graphics object
// (the frame's off-screen buffer during a paint), with the kit's pixel rules.
#pragma once

#include <memory>
#include <vector>

#include "platform/gui/cdrawcontext.h"
#include "platform/gui/scanline_fill.h"
#include "platform/gui/win32/gdiplus_font.h"
#include "platform/gui/win32/gdiplus_objects.h"

class CGdiplusDrawContext : public CDrawContext {
 public:
  // graphics is not owned and must outlive the context; clip is the paint's area.
  CGdiplusDrawContext(Gdiplus::GpGraphics* graphics, const CRect& clip);
  ~CGdiplusDrawContext() override;

 protected:
  void fillRect(const CRect& rect) override;
  void strokeRect(const CRect& rect) override;
  void fillEllipse(const CRect& rect) override;
  void strokeEllipse(const CRect& rect) override;
  void fillArc(const CRect& rect, double startDegrees, double sweepDegrees) override;
  void strokeArc(const CRect& rect, double startDegrees, double sweepDegrees) override;
  void strokeLine(const CPoint& from, const CPoint& to) override;
  void setPixel(int32 x, int32 y, const CColor& color) override;
  void blendPixels(const CBitmapPixels& pixels, const CPoint& topLeft) override;
  double measureText(const char* text, CTextEncoding encoding) override;
  CFontMetrics fontMetrics() override;
  void showText(const char* text, CTextEncoding encoding, const CPoint& origin, const CRect& clip,
                bool antialias) override;

 private:
  // Clips GDI+ to the paint's clip (narrowed by extra, if given) and sets the
  // smoothing of the draw mode; false when nothing may be drawn.
  bool prepare(const CRect* extra = nullptr);
  // Whole-pixel rectangles, as pixelsOf() gives them.
  CRect clipPixels() const;
  void fillPixels(const CRect& area, const CColor& color);
  void fillPolygon(const CPolygon& points, const CColor& color);
  // Filled by the even-odd rule: a polygon inside another leaves a ring.
  void fillPolygons(const CPolygons& polygons, const CColor& color);
  void fillRuns(const std::vector<CRect>& runs, Gdiplus::GpSolidFill* brush);
  const CGdiplusFont& currentFont();

  Gdiplus::GpGraphics* graphics;
  std::unique_ptr<CGdiplusFont> font;
};
