// Whole-pixel areas under the kit's pixel-centre rule: pixel (x, y) belongs to
// a rectangle when its centre (x + 0.5, y + 0.5) lies in [left, right) by
// [top, bottom). GDI+ rasterises fractional edges by its own rules; snapping
// first makes every fill land on exactly the pixels the cairo backend covers.
#pragma once

#include "platform/gui/crect.h"
#include "platform/gui/guitypes.h"

struct CPixelArea {
  int32 left = 0;
  int32 top = 0;
  int32 right = 0;
  int32 bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  int32 width() const { return right - left; }
  int32 height() const { return bottom - top; }
  CPixelArea intersect(const CPixelArea& other) const;
};

// Empty when a corner is not a number.
CPixelArea pixelsOf(const CRect& rect);
