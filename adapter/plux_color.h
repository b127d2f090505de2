// Colours cross the flat interface as four integers; only their low bytes count.
#pragma once

#include <cstdint>

#include "platform/gui/ccolor.h"

inline constexpr std::uint8_t colorByte(std::int32_t component) {
  return static_cast<std::uint8_t>(component & 0xff);
}

inline constexpr CColor packColor(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a) {
  return CColor{colorByte(r), colorByte(g), colorByte(b), colorByte(a)};
}

// Writes each component through its pointer; a missing pointer is skipped.
inline void unpackColor(const CColor& color, std::int32_t* r, std::int32_t* g, std::int32_t* b,
                        std::int32_t* a) {
  if (r) *r = color.red;
  if (g) *g = color.green;
  if (b) *b = color.blue;
  if (a) *a = color.alpha;
}
