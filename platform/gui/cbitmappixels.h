// Decoded pixels: row after row, no padding, each 0xAARRGGBB with the colour
// not multiplied by alpha (the layout of GDI+'s PixelFormat32bppARGB).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gui/guitypes.h"

struct CBitmapPixels {
  int32 width = 0;
  int32 height = 0;
  std::vector<std::uint32_t> argb;

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint32_t at(int32 x, int32 y) const {
    return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
  }
};
