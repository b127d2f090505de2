// The pixels a set of polygons covers by the kit's pixel-centre rule, worked
// out here rather than by the drawing library: Wine's GDI+ rounds the corners
// of a polygon to whole pixels before filling it, which moves slanted lines
// and curves by up to a pixel. What comes back are whole-pixel runs, which
// any library fills exactly.
#pragma once

#include <vector>

#include "platform/gui/cpoint.h"
#include "platform/gui/crect.h"

using CPolygon = std::vector<CPoint>;
using CPolygons = std::vector<CPolygon>;

// Runs one pixel high, left to right and top to bottom, of the pixels whose
// centres lie inside the polygons by the even-odd rule, cut to the pixels of
// clip. Runs never overlap, so a colour with alpha blends once on each pixel.
std::vector<CRect> coveredRuns(const CPolygons& polygons, const CRect& clip);
