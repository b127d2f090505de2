// Small types and constants shared by every part of the GUI kit.
#pragma once

#include <cstdint>

// Global, as the kit's classes and enums are: these are the kit's own names
// for the integers in its signatures.
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using CCoord = double;

// Draw styles of rectangles, ellipses and arcs.
enum CDrawStyle : int32 {
  kDrawStroked = 0,
  kDrawFilled = 1,
  kDrawFilledAndStroked = 2,
};

// Horizontal placement of text inside its rectangle.
enum CHoriTxtAlign : int32 {
  kLeftText = 0,
  kCenterText = 1,
  kRightText = 2,
};

// Draw modes: kAntiAliasing smooths edges; every other value draws pixel-exact.
enum CDrawMode : int32 {
  kCopyMode = 0,
  kAntiAliasing = 3,
};

enum CMouseEventResult : int32 {
  kMouseEventHandled = 1,
  kMouseEventNotHandled = 2,
};

// Bits of the button state handed to the mouse handlers of a view.
enum CButton : int32 {
  kLButton = 1 << 1,
  kMButton = 1 << 2,
  kRButton = 1 << 3,
  kShift = 1 << 4,
  kControl = 1 << 5,
  kAlt = 1 << 6,
  kButton4 = 1 << 8,
  kButton5 = 1 << 9,
  kDoubleClick = 1 << 10,
};

// Style bits of a font description.
enum CTxtFace : int32 {
  kNormalFace = 0,
  kBoldFace = 1 << 0,
  kItalicFace = 1 << 1,
  kUnderlineFace = 1 << 2,
};
