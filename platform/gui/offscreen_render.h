// Painting a frame without a window, for tests and tools. Each backend paints
// through the draw context its own frames use (GDI+ into the off-screen
// buffer a window's paint blits, cairo into an image surface), so a test sees
// the pixels a window would show.
#pragma once

#include "platform/gui/cbitmappixels.h"

class CFrame;

// Paints the whole frame into a new image of its size (plain ARGB).
CBitmapPixels renderToImage(CFrame& frame);
// Paints only what is invalid into image (kept from an earlier render, of the
// frame's size) as a window's paint would; false when nothing was pending or
// the image has another size.
bool renderInvalid(CFrame& frame, CBitmapPixels& image);

// Frees what the drawing libraries cache for the whole process (cairo's and
// fontconfig's font caches). Only for the end of a test program or tool that
// owns the process: the leak checker counts those caches otherwise. Never
// from a plug-in, whose host may use them as well.
void releaseProcessFontCaches();
