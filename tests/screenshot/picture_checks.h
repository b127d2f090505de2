// The pixels of the pattern that the kit's rules fix, checked on the host's
// screenshot and on the cairo picture alike. Colours are 0xRRGGBB.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/bmp_pixels.h"

struct FixedPixel {
  int x, y;
  std::uint32_t rgb;
};

inline constexpr std::uint32_t kPatternBackground = 0x102030;

// Fill edges, outline rings, lines and the bitmap's opaque colours.
std::vector<FixedPixel> fixedPixels();

struct Box {
  int left, top, right, bottom;  // right and bottom outside
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The text's rectangle, and an area around it (and around the 0 by 0 text)
// where nothing but the background may show.
inline constexpr Box kTextBox{10, 70, 90, 90};
inline constexpr Box kTextSurround{7, 66, 95, 95};
inline constexpr Box kEmptyTextSurround{92, 88, 135, 118};

int inkInside(const Picture& picture, const Box& box);
// Pixels of surround outside box (or all of surround when box is null) that
// are not the background.
int strayInk(const Picture& picture, const Box& surround, const Box* box);
