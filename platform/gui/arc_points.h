// Ellipses and arcs as polygons. GDI+ measures an arc's angles on the ellipse
// itself, cairo on the circle it scales into the ellipse; building the points
// ourselves keeps both backends on the same curve.
#pragma once

#include <vector>

#include "platform/gui/cpoint.h"
#include "platform/gui/crect.h"

// The ellipse inscribed in rect, shrunk by inset on every side; empty when
// nothing is left.
std::vector<CPoint> ellipsePoints(const CRect& rect, double inset);
// From startDegrees clockwise over sweepDegrees (0 at three o'clock).
std::vector<CPoint> arcPoints(const CRect& rect, double inset, double startDegrees,
                              double sweepDegrees);
// The band one pixel wide just inside the arc's ellipse, over the arc's
// angles; the pie slice when the ellipse is too small to leave a hole.
std::vector<CPoint> arcBandPoints(const CRect& rect, double startDegrees, double sweepDegrees);
// The arc closed through the centre.
std::vector<CPoint> pieSlicePoints(const CRect& rect, double startDegrees, double sweepDegrees);
