// Painting a frame without its window, through the same GDI+ draw context and
// off-screen buffer a window's paint uses: for tests and tools. The functions
// match the cairo backend's headless ones.
#pragma once

#include "platform/gui/cbitmappixels.h"

class CFrame;

// Paints the whole frame into a new image of its size (plain ARGB).
CBitmapPixels renderToImage(CFrame& frame);
// Paints only what is invalid into image (kept from an earlier render, of the
// frame's size); false when nothing was pending or the image has another size.
bool renderInvalid(CFrame& frame, CBitmapPixels& image);
