// Between the kit's plain ARGB pixels and cairo's image surfaces, whose colour
// is premultiplied by alpha and whose rows may be padded.
#pragma once

#include <cairo.h>

#include "platform/gui/cbitmappixels.h"

// A new ARGB32 surface holding pixels; null when cairo cannot make one.
cairo_surface_t* surfaceFromPixels(const CBitmapPixels& pixels);
// Copies an ARGB32 or RGB24 image surface; false (out empty) for any other
// format or an empty surface.
bool pixelsFromSurface(cairo_surface_t* surface, CBitmapPixels& out);
