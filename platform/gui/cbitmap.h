// An image the kit keeps as its own 32-bit ARGB copy, decoded from an embedded
// resource (type "DATA" in the module of hInstance) or from an image file.
#pragma once

#include "platform/gui/backend_use.h"
#include "platform/gui/cbaseobject.h"
#include "platform/gui/cbitmappixels.h"
#include "platform/gui/ccolor.h"
#include "platform/gui/cpoint.h"
#include "platform/gui/crect.h"
#include "platform/gui/cresourcedescription.h"

class CDrawContext;

class CBitmap : public CBaseObject {
 public:
  // Looks the resource up and decodes it; a missing resource or one that does
  // not decode leaves a bitmap of 0 by 0.
  explicit CBitmap(const CResourceDescription& desc);
  // Keeps the decoded pixels.
  explicit CBitmap(CBitmapPixels pixels);
  ~CBitmap() override;

  // Decodes an image file; null when it is missing or does not decode. The
  // path is 8-bit text of the system's code page; '\' and '/' both separate.
  static CBitmap* createFromFile(const char* path);

  CCoord getWidth() const { return pixels.width; }
  CCoord getHeight() const { return pixels.height; }
  bool isLoaded() const { return !pixels.empty(); }
  const CBitmapPixels& getPixels() const { return pixels; }

  // Pixels of this colour (red, green, blue compared; alpha ignored) are left
  // out by drawTransparent.
  void setTransparentColor(const CColor& color) { transparentColor = color; }
  const CColor& getTransparentColor() const { return transparentColor; }
  // Set, drawing takes every pixel as opaque, whatever its alpha.
  void setNoAlpha(bool state) { noAlpha = state; }
  bool getNoAlpha() const { return noAlpha; }

  // Copies the part of the bitmap that starts at srcOffset into dest, at full
  // opacity (the bitmap's own alpha blends). Nothing outside the bitmap is
  // drawn. A null context draws nothing.
  void draw(CDrawContext* context, const CRect& dest, const CPoint& srcOffset = CPoint());
  // As draw, leaving out the pixels of the transparent colour.
  void drawTransparent(CDrawContext* context, const CRect& dest,
                       const CPoint& srcOffset = CPoint());
  // As draw, with every pixel's alpha scaled by opacity (0 none, 255 full).
  void drawAlphaBlend(CDrawContext* context, const CRect& dest, const CPoint& srcOffset = CPoint(),
                      std::uint8_t opacity = 255);

 private:
  void drawWith(CDrawContext* context, const CRect& dest, const CPoint& srcOffset,
                std::uint8_t opacity, bool keyed);

  // First, so that the backend runs while the pixels decode, and a
  // construction that fails halfway leaves the count as it was.
  gui_backend::CBackendUse backendUse;
  CBitmapPixels pixels;
  CColor transparentColor = kTransparentCColor;
  bool noAlpha = false;
};
