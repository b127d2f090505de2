// The surface views draw on during a paint. The portable part keeps the state
// (draw mode, colours, font, pen, clip) and the rules every backend shares;
// a backend (cairo, GDI+) derives from it and puts the pixels down.
//
// Pixel rules, the same on every backend. Coordinates are frame pixels; pixel
// (x, y) is the unit square from (x, y) to (x + 1, y + 1). With the draw mode
// not kAntiAliasing, a pixel is drawn when its centre lies inside the shape:
// - A rectangle's corners are put in order first. Filled, it covers exactly
//   x in [left, right), y in [top, bottom): (right - left) by (bottom - top)
//   pixels. Its outline is the one-pixel ring just inside that area: columns
//   left and right - 1, rows top and bottom - 1; a rectangle of width or height
//   up to 2 is all outline. Style 2 fills, then outlines.
// - A line is one pixel wide and runs from the centre of the pen's pixel to the
//   centre of the end pixel; both end pixels are drawn (square ends). The pen
//   then stands on the end point.
// - An ellipse fills the ellipse inscribed in the rectangle; its outline lies on
//   the ring just inside it, like a rectangle's.
// - An arc belongs to the ellipse of its rectangle. Angles are degrees, 0 at
//   three o'clock, growing clockwise on screen; it runs from the start angle
//   clockwise to the end angle (an end equal to the start is a full turn).
//   Filled, it is the pie slice to the centre.
// - Text drawn in a rectangle is clipped to that rectangle (and to the paint's
//   clip); a rectangle of 0 by 0 shows nothing. It is placed by the alignment
//   horizontally and centred vertically: the baseline sits at
//   top + (height + ascent - descent) / 2. Opaque text first fills the
//   rectangle with the fill colour.
// - Text at a point starts there, the point on the baseline.
// - Colour alpha blends over what is there (source over); 255 replaces.
// - Everything stays inside the clip rectangle of the paint.
// With kAntiAliasing, edges are smoothed, and the same shapes at integer
// coordinates still cover the same pixels.
#pragma once

#include <cstdint>

#include "platform/gui/cbaseobject.h"
#include "platform/gui/cbitmappixels.h"
#include "platform/gui/ccolor.h"
#include "platform/gui/cpoint.h"
#include "platform/gui/crect.h"
#include "platform/gui/guitypes.h"

class CFontDesc;

// How a backend is asked to treat a text's bytes.
enum class CTextEncoding {
  kAnsi,  // 8-bit text of the system's code page (Latin-1 where there is none)
  kUtf8,
};

struct CFontMetrics {
  CCoord ascent = 0;
  CCoord descent = 0;
};

class CDrawContext : public CBaseObject {
 public:
  // clip is the area the paint may touch; its initial default font is
  // "Arial" at 12 pixels.
  explicit CDrawContext(const CRect& clip);
  ~CDrawContext() override;

  // ---- state ----
  void setDrawMode(int32 mode) { drawMode = mode; }
  int32 getDrawMode() const { return drawMode; }
  bool isAntiAliased() const { return drawMode == kAntiAliasing; }

  void setFontColor(const CColor& color) { fontColor = color; }
  const CColor& getFontColor() const { return fontColor; }
  void setFillColor(const CColor& color) { fillColor = color; }
  const CColor& getFillColor() const { return fillColor; }
  void setFrameColor(const CColor& color) { frameColor = color; }
  const CColor& getFrameColor() const { return frameColor; }

  // Uses font at the given size and style, whatever they are; when either
  // differs from the description's, a derived description with them is used.
  // A size that is not above 0 draws and measures no text. A null font
  // changes nothing.
  void setFont(CFontDesc* font, CCoord size, int32 style);
  // Uses font as it is described.
  void setFont(CFontDesc* font);
  // Never null.
  CFontDesc* getFont() const { return font; }
  CCoord getFontSize() const;

  void setClipRect(const CRect& clip);
  const CRect& getClipRect() const { return clipRect; }

  // ---- drawing ----
  void moveTo(const CPoint& point) { penLocation = point; }
  void lineTo(const CPoint& point);
  const CPoint& getPenLocation() const { return penLocation; }

  void drawRect(const CRect& rect, int32 style = kDrawStroked);
  void drawEllipse(const CRect& rect, int32 style = kDrawStroked);
  void drawArc(const CRect& rect, float startAngle, float endAngle, int32 style = kDrawStroked);
  void drawPoint(const CPoint& point, const CColor& color);
  // This platform does not read pixels back: the answer is opaque black.
  CColor getPoint(const CPoint& point) const;

  double getStringWidth(const char* text);
  // 8-bit text clipped to rect.
  void drawString(const char* text, const CRect& rect, bool opaque = false,
                  int32 align = kCenterText);
  void drawStringUTF8(const char* text, const CPoint& where, bool antialias = true);
  void drawStringUTF8(const char* text, const CRect& rect, int32 align = kCenterText,
                      bool antialias = true);

  // Blends pixels (0xAARRGGBB, not premultiplied) with their top left corner
  // at the integer point topLeft. CBitmap prepares them; the clip applies.
  void drawPixels(const CBitmapPixels& pixels, const CPoint& topLeft) {
    blendPixels(pixels, topLeft);
  }

 protected:
  // Backend primitives. Rectangles come with their corners in order; the
  // current colours, draw mode and clip are read from the getters.
  virtual void fillRect(const CRect& rect) = 0;
  virtual void strokeRect(const CRect& rect) = 0;
  virtual void fillEllipse(const CRect& rect) = 0;
  virtual void strokeEllipse(const CRect& rect) = 0;
  // sweep in (0, 360], clockwise.
  virtual void fillArc(const CRect& rect, double startDegrees, double sweepDegrees) = 0;
  virtual void strokeArc(const CRect& rect, double startDegrees, double sweepDegrees) = 0;
  virtual void strokeLine(const CPoint& from, const CPoint& to) = 0;
  virtual void setPixel(int32 x, int32 y, const CColor& color) = 0;
  virtual void blendPixels(const CBitmapPixels& pixels, const CPoint& topLeft) = 0;
  // Width and metrics in the current font; 0 for an empty text.
  virtual double measureText(const char* text, CTextEncoding encoding) = 0;
  virtual CFontMetrics fontMetrics() = 0;
  // Draws text in the font colour with the baseline's start at origin,
  // clipped to clip (already narrowed to the paint's clip, never empty).
  virtual void showText(const char* text, CTextEncoding encoding, const CPoint& origin,
                        const CRect& clip, bool antialias) = 0;

 private:
  void drawText(const char* text, CTextEncoding encoding, const CRect& rect, int32 align,
                bool antialias);

  int32 drawMode = kCopyMode;
  CColor fontColor = kWhiteCColor;
  CColor fillColor = kBlackCColor;
  CColor frameColor = kBlackCColor;
  CFontDesc* font;
  CPoint penLocation;
  CRect clipRect;
};
