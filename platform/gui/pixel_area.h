// Whole-pixel areas under the kit's pixel-centre rule: pixel (x, y) belongs to
// a rectangle when its centre (x + 0.5, y + 0.5) lies in [left, right) by
// [top, bottom). A backend that rasterises fractional edges by its own rules
// snaps first, so that every fill lands on exactly the pixels the other
// backend covers.
#pragma once

#include "platform/gui/cpoint.h"
#include "platform/gui/crect.h"

// The pixels whose centres lie in rect, as a rectangle with whole-number edges
// that convert to int32 without loss; empty when a corner is not a number.
CRect pixelsOf(const CRect& rect);
// The centre of the pixel that holds point.
CPoint pixelCentre(const CPoint& point);
