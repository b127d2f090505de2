// The draw context of the cairo backend: draws into a cairo surface (an ARGB32
// image surface for the headless frame).
#pragma once

#include <cairo.h>

#include "platform/gui/cdrawcontext.h"

class CCairoDrawContext : public CDrawContext {
 public:
  // Draws on surface (which it keeps a reference of), clipped to clip.
  CCairoDrawContext(cairo_surface_t* surface, const CRect& clip);
  ~CCairoDrawContext() override;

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
  // Saves the cairo state, clips to the paint's clip (and extra, if given) and
  // sets the anti-aliasing of the draw mode; the destructor restores.
  class Scope {
   public:
    Scope(CCairoDrawContext& owner, const CRect* extra = nullptr);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    cairo_t* cr;
  };

  void setSource(const CColor& color);
  void ellipsePath(const CRect& rect, double inset);
  // False when the current font cannot draw (size 0 or less).
  bool selectFont();

  cairo_t* cr;
};
