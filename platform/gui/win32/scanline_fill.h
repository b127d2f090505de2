// The pixels a set of polygons covers by the kit's pixel-centre rule, worked
// out here rather than by GDI+: Wine's GDI+ rounds the corners of a polygon to
// whole pixels before filling it, which moves slanted lines and curves by up
// to a pixel. What comes back are whole-pixel runs, which GDI+ fills exactly.
#pragma once

#include <windows.h>
#include <gdiplus.h>

#include <vector>

#include "platform/gui/win32/pixel_area.h"

using CPolygons = std::vector<std::vector<Gdiplus::PointF>>;

// Runs one pixel high, left to right and top to bottom, of the pixels whose
// centres lie inside the polygons by the even-odd rule, cut to clip. Runs
// never overlap, so a colour with alpha blends once on each pixel.
std::vector<CPixelArea> coveredRuns(const CPolygons& polygons, const CPixelArea& clip);
