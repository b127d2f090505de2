// Reading back the screenshots vsthost writes: uncompressed 24-bit BMP files,
// bottom row first. Every test that looks at a screenshot reads it here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, top row first

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// Empty when the file is not a 24-bit BMP or holds fewer rows than it says.
Picture readBmp(const std::string& path);
