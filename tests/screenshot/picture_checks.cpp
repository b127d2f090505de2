#include "tests/screenshot/picture_checks.h"

namespace {

constexpr std::uint32_t kFill = 0xc81e28;
constexpr std::uint32_t kOutline = 0x14dc3c;
constexpr std::uint32_t kPale = 0xf0f0f0;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kReversed = 0x5a5afa;
constexpr std::uint32_t kLine = 0xfac800;
constexpr std::uint32_t kBack = kPatternBackground;

// tests/win32gui/data/test_pattern.png at (x, y), where it is opaque.
std::uint32_t bitmapPixel(int x, int y) {
  return (std::uint32_t(40 * x) << 16) | (std::uint32_t(60 * y) << 8) | 200u;
}

}  // namespace

std::vector<FixedPixel> fixedPixels() {
  std::vector<FixedPixel> pixels = {
      // Filled: x in [10, 50), y in [10, 30).
      {10, 10, kFill},
      {49, 29, kFill},
      {50, 29, kBack},
      {49, 30, kBack},
      {9, 10, kBack},
      {10, 9, kBack},
      // Outlined: the ring one pixel inside (60, 10, 90, 40).
      {60, 10, kOutline},
      {89, 39, kOutline},
      {89, 10, kOutline},
      {60, 39, kOutline},
      {75, 10, kOutline},
      {75, 11, kBack},
      {61, 11, kBack},
      {88, 38, kBack},
      {90, 39, kBack},
      {59, 10, kBack},
      {75, 40, kBack},
      // Filled, then outlined.
      {100, 10, kBlack},
      {129, 39, kBlack},
      {101, 11, kPale},
      {128, 38, kPale},
      {130, 20, kBack},
      // Corners given right to left and bottom to top.
      {140, 50, kReversed},
      {149, 59, kReversed},
      {150, 59, kBack},
      {139, 55, kBack},
      {145, 60, kBack},
      // One pixel wide, both ends drawn.
      {10, 50, kLine},
      {45, 50, kLine},
      {80, 50, kLine},
      {9, 50, kBack},
      {81, 50, kBack},
      {45, 49, kBack},
      {45, 51, kBack},
      {5, 60, kLine},
      {5, 100, kLine},
      {5, 59, kBack},
      {5, 101, kBack},
      {4, 80, kBack},
      {6, 80, kBack},
      // Beside the bitmaps.
      {106, 60, kBack},
      {113, 60, kBack},
      {110, 62, kBack},
      {105, 63, kBack},
  };
  // At 45 degrees a one-pixel line is its diagonal alone, both ends included.
  for (int i = 0; i <= 20; ++i) pixels.push_back({20 + i, 95 + i, kLine});
  for (int i = 0; i < 20; ++i) {
    pixels.push_back({21 + i, 95 + i, kBack});
    pixels.push_back({20 + i, 96 + i, kBack});
  }
  pixels.push_back({19, 94, kBack});
  pixels.push_back({41, 116, kBack});
  // The whole bitmap at (100, 60) but its two see-through pixels at the end.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      if (y < 3 || x < 4) pixels.push_back({100 + x, 60 + y, bitmapPixel(x, y)});
  // Three by two of it from (2, 1), at (110, 60).
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) pixels.push_back({110 + x, 60 + y, bitmapPixel(2 + x, 1 + y)});
  return pixels;
}

int inkInside(const Picture& picture, const Box& box) {
  int ink = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) ink += picture.at(x, y) != kPatternBackground;
  return ink;
}

int strayInk(const Picture& picture, const Box& surround, const Box* box) {
  int stray = 0;
  for (int y = surround.top; y < surround.bottom; ++y)
    for (int x = surround.left; x < surround.right; ++x)
      if (!(box && box->holds(x, y))) stray += picture.at(x, y) != kPatternBackground;
  return stray;
}
